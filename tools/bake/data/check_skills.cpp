/*
 * Checks the skill table row by row, and then as the windows in which the skills are laid out.
 * checkSkills runs checkSkill on each row and puts the master skills on a tree of their own;
 * checkClassTree then fills a fresh tree for each hero class. A Tree remembers the cells it has
 * given away, so a clash is reported on the later of the two rows. A class without a first attack
 * has no row to blame, so that goes to the table.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"

namespace velor {
namespace {

// The message in Tree::place spells the range out as 0 to 5, so it has to change along with this
// number.
constexpr int kTreeColumns = 6;
constexpr int kFirstAdvancedLevel = 100;
/// The levels of the basic page's rows. Level 90 shares the last.
constexpr std::array kRowLevels{1, 10, 20, 30, 40, 50, 60, 70};

SkillType typeOf(const TableRow& row) {
    return static_cast<SkillType>(row.integer("type"));
}

/// Code, base and step; zeros when the skill has no such effect.
std::array<int, 3> effectOf(const TableRow& row, int number) {
    const std::vector<int> values = row.integers(fmt::format("effect{}", number));
    // A cell without exactly three numbers counts as no effect here. RecordWriter::effect reports
    // a wrong count when the records are written.
    if (values.size() != 3) return {};
    return {values[0], values[1], values[2]};
}

void checkEffects(const GameTables& tables, const TableRow& row) {
    for (int number = 1; number <= 4; ++number) {
        const auto [code, base, step] = effectOf(row, number);
        if (code == prop::kNone) continue;
        // A code above kPercentBase is looked up by what remains after the subtraction, so both
        // forms of an effect share one text.
        tables.expect(row, DataKind::Text, code > prop::kPercentBase ? code - prop::kPercentBase : code);
        // A curse on the attack is undone by a division.
        const bool cutsAttack = code == prop::kDamagePct || code == prop::kPhysicalDamagePct;
        // Judged at the highest level. With base 10 and step 5, a `max_level` of 17 gives 95 and
        // passes, while 18 gives 100 and fails.
        if (typeOf(row) == SkillType::Curse && cutsAttack && base + step * row.integer("max_level") >= 100) {
            row.fail("a curse must take less than 100 percent of the attack");
        }
    }
}

void checkAttack(const TableRow& row) {
    // The base of effect4 is the number of hits. A skill without an effect4 reads as zeros and is
    // reported too.
    if (effectOf(row, 4)[1] < 1) row.fail("an attack needs hits: the base of effect4");
    if (row.integer("range") < 1) row.fail("an attack needs a range");
    const bool flies = typeOf(row) == SkillType::Flying || typeOf(row) == SkillType::Homing;
    // Speed 5 and time 40 cover 200, so a range of 200 passes and 201 fails.
    if (flies && row.number("speed") * row.number("time") < row.number("range")) {
        row.fail("the shot falls short: speed x time is less than the range");
    }
    if (row.integer("class") == class_code::kMaster)
        row.fail("a master skill cannot be an attack: a pet could roll it");
}

void checkSkill(const GameTables& tables, const TableRow& row) {
    const SkillType type = typeOf(row);
    const int classCode = row.integer("class");
    const bool hasTree =
        std::ranges::any_of(kHeroClasses, [&](HeroClass c) { return class_code::belongsTo(classCode, c); });
    if (!hasTree && classCode != class_code::kMaster && !class_code::isGranted(classCode)) {
        row.fail(fmt::format("nobody learns class code {}", classCode));
    }
    if (row.integer("max_level") < 1) row.fail("`max_level` must be 1 or more");

    const bool isCast =
        isAttack(type) || type == SkillType::Buff || type == SkillType::Curse || type == SkillType::Summon;
    if (isCast && row.integer("mana") < 1) row.fail("a skill that costs no mana is never cast");
    const bool showsIcon = type == SkillType::Buff || (isAutomatic(type) && type != SkillType::TimedAttack);
    if (showsIcon && row.integer("id") >= skill::kSupportIdLimit) row.fail("a buff's id must be below 500");
    if (isAttack(type)) checkAttack(row);
    // A summon keeps the id of its monster in the base of effect1.
    if (type == SkillType::Summon) tables.expect(row, DataKind::Monster, effectOf(row, 1)[1]);
    checkEffects(tables, row);
}

/// The cells of one skill window, as they fill up.
class Tree {
public:
    void place(const TableRow& row) {
        const int level = row.integer("level");
        if (level >= kFirstAdvancedLevel) return placeAdvanced(row, level);

        // Skills of level 70 and 90 compete for the same cells: at column 2 both want {70, 2}.
        const int rowLevel = level == 90 ? kRowLevels.back() : level;
        // A missing column becomes -1 and is refused below, instead of passing for column 0.
        const int column = row.integer("column", -1);
        if (std::ranges::count(kRowLevels, rowLevel) == 0) return row.fail("the tree has no row for this level");
        if (column < 0 || column >= kTreeColumns) return row.fail("`column` is from 0 to 5");
        const auto [cell, isFree] = cells_.try_emplace({rowLevel, column}, row.integer("id"));
        if (!isFree) row.fail(fmt::format("skill {} is on the same tree cell", cell->second));
    }

private:
    void placeAdvanced(const TableRow& row, int level) {
        // Levels 150 and 220 have rows of their own, and the other levels from 100 up share one.
        // These rows are only counted, not placed by column: the seventh skill in a row is
        // reported.
        const int rowLevel = level == 150 || level == 220 ? level : kFirstAdvancedLevel;
        if (++advancedRows_[rowLevel] > kTreeColumns) row.fail("this level's row of the tree is full");
    }

    std::map<std::pair<int, int>, int> cells_;
    std::map<int, int> advancedRows_;
};

void checkClassTree(const GameTables& tables, HeroClass heroClass) {
    Tree tree;
    bool hasFirstAttack = false;
    for (const TableRow& row : tables[DataKind::Skill]) {
        if (!class_code::belongsTo(row.integer("class"), heroClass)) continue;
        tree.place(row);
        hasFirstAttack |= isAttack(typeOf(row)) && row.integer("level") == 1;
    }
    if (hasFirstAttack) return;
    tables.fail(DataKind::Skill, fmt::format("class {} has no attack at level 1", static_cast<int>(heroClass)));
}

}  // namespace

void checkSkills(const GameTables& tables) {
    Tree masterTree;
    for (const TableRow& row : tables[DataKind::Skill]) {
        checkSkill(tables, row);
        if (row.integer("class") == class_code::kMaster) masterTree.place(row);
    }
    for (const HeroClass heroClass : kHeroClasses) checkClassTree(tables, heroClass);
}

}  // namespace velor
