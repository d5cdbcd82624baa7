// The option lines of weapons, jewellery, armour and wings.
#include <algorithm>
#include <initializer_list>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/bonuses/sockets.h"
#include "rules/bonuses/souls.h"
#include "rules/items/item_roll.h"
#include "rules/items/item_tables.h"

namespace velor {
namespace {

constexpr int kStep = 4;
// Given outright at the best grade; other grades reach it through kSkillBonuses.
constexpr int kBestSkillBonus = 5;
constexpr int kBestSkillLevel = 90;  ///< The best grade offers only skills from this level on.
constexpr int kLuckyLines = 6;
constexpr int kCommonOffHandLines = 3;
constexpr int kLastOptionLine = 10;

// Bounds are cumulative on a throw of 0 to 99: bonus 4 wins 0 to 7, 2 wins 8 to 39, 5 wins 40 to
// 42, 3 wins 43 to 69 and 1 the rest.
constexpr Band<int> kSkillBonuses[]{{8, 4}, {40, 2}, {43, kBestSkillBonus}, {70, 3}, {100, 1}};

constexpr int kOneSoulHole = kOpenSoulHole;
// Two open slots in the packing of soulCodeOf(): 6969.
constexpr int kTwoSoulHoles = kOpenSoulHole * 100 + kOpenSoulHole;
// Two holes win the throws 21 to 24 and one hole 46 to 64; the other 77 of 100 give none.
constexpr Band<int> kSoulHoles[]{{21, 0}, {25, kTwoSoulHoles}, {46, 0}, {65, kOneSoulHole}, {100, 0}};

/// Rations the rarest lines: once it has let one through, it stays shut for several more attendances.
bool passRareLineGate(const ItemRoll& roll) {
    CharObject& character = roll.character();
    // Returns before the character is touched, so these rolls neither wait for the gate nor shut
    // it.
    if (roll.isBest() || roll.isFavoured()) return true;
    if (character.itp3 >= character.adsWatched) return false;
    // If `adsWatched` is 20 and the draw is 7, `itp3` becomes 27 and the gate opens again at 28.
    // As passing has this effect, call it only when nothing else can still refuse the line.
    character.itp3 = character.adsWatched + roll.dice.between(7, 11);
    return true;
}

/// Whether the line would crown an item that is unusually good already.
bool isRareLine(const ItemObject& item, ItemKind kind, int number) {
    // Looks at lines already written to the item, so the lines must be rolled in rising order.
    const auto holds = [&](std::initializer_list<int> lines) {
        return std::ranges::all_of(lines, [&](int line) { return item.lineCode(line) != prop::kNone; });
    };
    if (kind == ItemKind::Weapon) return number == 6 && holds({1, 3, 5});
    if (isOneOf(kind, ItemKind::Amulet, ItemKind::Ring)) return number == 6 && holds({1, 2, 3, 4, 5});
    return number == 7 && holds({1, 3, 4, 5});
}

void rollSockets(const ItemRoll& roll) {
    for (int number = kFirstSocketLine; number <= kLastSocketLine; ++number) {
        // Each socket is thrown for by itself, so an item can have a later one without an earlier
        // one.
        if (!roll.isBest() && !roll.dice.happens(number == kFirstSocketLine ? 0.5f : 0.1f)) continue;
        // Only the last socket has to pass the gate, and only after its own throw has won.
        if (number < kLastSocketLine || passRareLineGate(roll)) roll.item.line(number) = {prop::kOpenSocket, 0};
    }
}

OptionLine rollLine(const ItemRoll& roll, const OptionOdds& odds) {
    // kSkill stands for a line still to be chosen: the real code and value come from the skill
    // roll, and `odds.value` is not used.
    if (odds.code == prop::kSkill) return rollClassSkillLine(roll);
    // A value of 20 gives 4, 8, 12, 16 or 20. Stepped odds need a value of at least kStep, or the
    // die would have no sides.
    if (odds.stepped && !roll.isBest()) return {odds.code, roll.dice.upTo(odds.value / kStep) * kStep};
    return {odds.code, odds.value};
}

void rollTableLines(const ItemRoll& roll, ItemKind kind, int lastLine = kLastOptionLine) {
    int number = 0;
    for (const OptionOdds& odds : possibleOptions(kind)) {
        // Counts rows that fail as well, so a row belongs to a fixed line number and a failed one
        // leaves a gap.
        if (++number > lastLine) break;
        if (!roll.isBest() && !roll.dice.happens(odds.chance)) continue;
        // The gate stands last, so ordinary lines do not use it up.
        if (isRareLine(roll.item, kind, number) && !passRareLineGate(roll)) continue;
        roll.item.line(number) = rollLine(roll, odds);
    }
}

void rollSetRing(const ItemRoll& roll) {
    roll.item.line(1) = {prop::kAgility, 5};
    if (roll.isBest()) roll.item.line(2) = {prop::kAllSkills, 1};
}

void rollSummonerOrb(const ItemRoll& roll) {
    const auto addLine = [&](int number, int code, int least, int most) {
        roll.item.line(number) = {code, roll.isBest() ? most : roll.dice.between(least, most)};
    };
    // 0.12 and 0.8 together succeed in about 2.4 of 100 tries, since the second draw must exceed
    // 0.8.
    const auto wins = [&](float first, float second) { return roll.isBest() || roll.dice.passesBoth(first, second); };

    rollTableLines(roll, ItemKind::Shield, kCommonOffHandLines);
    addLine(4, prop::kSummonHp, 10, 9999);
    if (wins(0.12f, 0.8f)) addLine(5, prop::kSummonAttack, 10, 999);
    if (wins(0.12f, 0.8f)) addLine(6, prop::skillLine(skill::kOrbSkillA), 1, 4);
    if (wins(0.1f, 0.85f)) addLine(7, prop::skillLine(skill::kOrbSkillB), 1, 4);
    if (wins(0.1f, 0.9f)) addLine(8, prop::skillLine(skill::kOrbSkillC), 1, 4);
}

void rollMageBook(const ItemRoll& roll) {
    rollTableLines(roll, ItemKind::Shield, kCommonOffHandLines);
    SkillPool pool = roll.skillsWhere(
        [](const SkillObjectOpen& skill) { return class_code::belongsTo(skill.classCode, HeroClass::Mage); });
    // pick() needs at least one candidate.
    if (pool.empty()) return;
    roll.item.line(4) = {prop::skillLine(roll.dice.pick(pool)->id), 1};
    for (int number = 5; number <= kLastOptionLine && !pool.empty(); ++number) {
        // The first failure ends the run, so the skill lines follow each other without a gap.
        if (!roll.isBest() && !roll.dice.passesBoth(0.12f, 0.8f)) break;
        roll.item.line(number) = {prop::skillLine(roll.dice.take(pool)->id), 1};
    }
}

void rollWeapon(const ItemRoll& roll, int classDigits) {
    rollTableLines(roll, ItemKind::Weapon);
    if (!isPhysicalWeapon(classDigits, roll.dice.random())) return;
    // Weapons share one table, so a physical one gets its skill damage renamed afterwards, with
    // the rolled values kept.
    for (OptionLine& line : roll.item.lines) {
        if (line.code == prop::kSkillDamage) line.code = prop::kPhysicalDamage;
        if (line.code == prop::kSkillDamagePct) line.code = prop::kPhysicalDamagePct;
    }
}

void rollOptionLines(const ItemRoll& roll, const ItemObjectOpen& definition) {
    const ItemKind kind = definition.kind;
    // Other kinds leave here; the special items below must be tested before the general table
    // roll.
    if (!isEquipment(kind)) return addExtraEquipmentLines(roll, kind);
    if (kind == ItemKind::Weapon) return rollWeapon(roll, definition.classDigits);
    if (kind == ItemKind::Ring && isOneOf(definition.id, item::kSetRingA, item::kSetRingB)) return rollSetRing(roll);
    if (kind == ItemKind::Shield && definition.id == item::kSummonerOrb) return rollSummonerOrb(roll);
    if (kind == ItemKind::Shield && definition.id == item::kMageBook) return rollMageBook(roll);
    rollTableLines(roll, kind);
}

}  // namespace

OptionLine rollClassSkillLine(const ItemRoll& roll) {
    const SkillPool pool = roll.skillsWhere([&](const SkillObjectOpen& skill) {
        if (!class_code::isClassSkill(skill.classCode)) return false;
        // The best grade keeps to the hero's own class and high skills, while other grades draw
        // from the skills of every class.
        return !roll.isBest() || (skill.requiredLevel >= kBestSkillLevel &&
                                  class_code::belongsTo(skill.classCode, roll.hero().heroClass));
    });
    if (pool.empty()) return {};

    const int code = prop::skillLine(roll.dice.pick(pool)->id);
    if (roll.isBest()) return {code, kBestSkillBonus};
    const int bonus = roll.dice.choose(kSkillBonuses);
    // Without favour, a 5 survives only 40 of 100 times and otherwise becomes 4, so about 1.2 of
    // 100 rolls keep it. The extra draw is taken only in that case.
    const bool lowered = bonus == kBestSkillBonus && !roll.isFavoured() && !roll.dice.happens(0.4f);
    return {code, lowered ? bonus - 1 : bonus};
}

void addUpc(const ItemRoll& roll, const ItemObjectOpen& definition) {
    const bool gear = isGear(definition.kind);
    if (gear && definition.requiredLevel == item_level::kSocketed && definition.kind != ItemKind::Shield) {
        // Sockets go before the option lines and share their gate: a last socket that shuts it
        // also blocks a rare option line on the same item, unless the roll is favoured or of the
        // best grade.
        rollSockets(roll);
    }
    if (gear) roll.item.soulCode = roll.isBest() ? kOneSoulHole : roll.dice.choose(kSoulHoles);

    rollOptionLines(roll, definition);

    const int luck = roll.hero().stat52;
    if (!gear || luck < 1) return;
    for (int number = 1; number <= kLuckyLines; ++number) {
        roll.item.lineValue(number) = checkMayman(roll.dice, luck, roll.item.line(number));
    }
}

}  // namespace velor
