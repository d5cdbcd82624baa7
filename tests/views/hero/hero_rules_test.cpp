/*
 * Checks the rebirth, meridian, skill layout and pet rules by calling them directly, with no
 * window opened. The first two tests walk tables of inputs and expected results. The others share
 * a fixture whose add() must fill both player.skillOpens and skills, because layOutSkills takes
 * both. googletest builds a new fixture for each test, so ids start again from 1.
 */
#include <gmock/gmock.h>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "rules/rebirth.h"
#include "rules/stats/pet_stats.h"
#include "support/scripted_random.h"
#include "views/hero/meridian_training.h"
#include "views/hero/pet_sheet.h"
#include "views/hero/skill_layout.h"

namespace velor {
namespace {

using testing::ElementsAre;

TEST(RebirthTerms, GrowWithTheCountUpToTheirCaps) {
    struct Row {
        int resets, level, tier, gold;
        std::size_t materials;
    };
    // Rows sit on both sides of each change. Level is 50 + 5 * resets up to 300, and gold is
    // 100'000 * (resets + 1) up to 10'000'000: 25 resets give 175 and 2'600'000. The tier rises at
    // 10, 50 and 80.
    for (const Row& row : {Row{0, 50, 0, 100'000, 0}, Row{9, 95, 0, 1'000'000, 0}, Row{10, 100, 1, 1'100'000, 0},
                           Row{24, 170, 1, 2'500'000, 0}, Row{25, 175, 1, 2'600'000, 1}, Row{49, 295, 1, 5'000'000, 1},
                           Row{50, 300, 2, 5'100'000, 2}, Row{79, 300, 2, 8'000'000, 3}, Row{80, 300, 3, 8'100'000, 3},
                           Row{100, 300, 3, 10'000'000, 4}, Row{299, 300, 3, 10'000'000, 4}}) {
        const RebirthTerms terms = rebirthTerms(row.resets);
        EXPECT_EQ(std::tuple(terms.level, terms.masterTier, terms.gold, terms.materials.size()),
                  std::tuple(row.level, row.tier, row.gold, row.materials))
            << row.resets << " resets";
    }
}

TEST(MeridianTraining, HighTiersCanFailAndASuccessWinsOneToThree) {
    struct Row {
        int tier;
        std::initializer_list<float> draws;
        int gain;
    };
    // The first draw decides success: 0.89 passes at tier 5 while 0.91 fails at tier 4, and at
    // tier 9 the edge lies between 0.59 and 0.61. After a pass, 0.14 wins three at once, but 0.16
    // leads to a third draw, where 0.34 gives two and 0.36 gives one.
    for (const Row& row : {Row{3, {0.999f, 0.14f}, 3}, Row{4, {0.91f}, 0}, Row{5, {0.89f, 0.16f, 0.34f}, 2},
                           Row{6, {0.81f}, 0}, Row{7, {0.79f, 0.16f, 0.36f}, 1}, Row{8, {0.71f}, 0},
                           Row{8, {0.69f, 0.0f}, 3}, Row{9, {0.61f}, 0}, Row{9, {0.59f, 0.0f}, 3}}) {
        ScriptedRandom random(row.draws);
        EXPECT_EQ(rollMeridianGain(row.tier, random), row.gain) << "tier " << row.tier;
    }
}

class SkillTables : public testing::Test {
protected:
    /// Defines a skill and learns it.
    int add(int classCode, int requiredLevel = 1, int column = 0) {
        const int id = static_cast<int>(skills.size()) + 1;
        // The stamp is taken from the stored definition, so a test that alters a definition later
        // has to reseal it again.
        reseal(player.skillOpens.put(
            {.id = id, .classCode = classCode, .requiredLevel = requiredLevel, .maxLevel = 20, .treeColumn = column}));
        skills.push_back(std::make_shared<SkillObject>(SkillObject{.skillId = id}));
        return id;
    }
    static void reseal(SkillObjectOpen& definition) { definition.staticCk = getStaticCk(definition); }

    std::vector<Vec2> placesOn(SkillPage page, Vec2 origin = {0, 0}) const {
        std::vector<Vec2> points;
        const auto places = layOutSkills(player, skills, HeroClass::Archer, page, origin);
        for (const SkillPlace& place : places.value()) points.push_back(place.at);
        return points;
    }

    PlayerClass player;
    SkillList skills;
};

TEST_F(SkillTables, EachPageTakesItsOwnSkillsToTheirPlaces) {
    const int archer = static_cast<int>(HeroClass::Archer);
    for (const auto& [level, column] : {std::pair{1, 0}, {10, -1}, {70, 5}, {90, 4}}) add(archer, level, column);
    for (const int level : {220, 120, 150, 100, 150}) add(archer, level);
    add(class_code::kMaster, 10, 1);
    add(class_code::kMaster, 90, 5);
    for (int count = 0; count < 13; ++count) add(-1);

    // Tree columns run from right to left, 41 apart: column 0 is at x 236 and column 5 at 31.
    // Column -1 also lands at 31, and levels 70 and 90 share the top row.
    EXPECT_THAT(placesOn(SkillPage::Tree), ElementsAre(Vec2{236, 390}, Vec2{31, 349}, Vec2{31, 106}, Vec2{72, 106}));
    // Levels 100 and 120 share a row, as do the two of 150. Within a row the order of adding
    // decides, so 120 stands left of 100.
    EXPECT_THAT(placesOn(SkillPage::Tiers),
                ElementsAre(Vec2{31, 195}, Vec2{31, 355}, Vec2{31, 275}, Vec2{72, 355}, Vec2{72, 275}));
    // Master columns run the other way, from left to right. The half unit in the origin must still
    // give whole coordinates.
    EXPECT_THAT(placesOn(SkillPage::Master, {0, 40.5f}), ElementsAre(Vec2{72, 390}, Vec2{236, 147}));
    EXPECT_EQ(placesOn(SkillPage::General).back(), (Vec2{31, 274}));
}

TEST_F(SkillTables, ASkillOfAnotherClassSpoilsOnlyTheClassPages) {
    add(class_code::kKnightBrawler, 150);
    EXPECT_TRUE(layOutSkills(player, skills, HeroClass::Brawler, SkillPage::Tree));
    // A level 150 skill has no place on the tree, yet one of a foreign class makes even that page
    // fail.
    EXPECT_FALSE(layOutSkills(player, skills, HeroClass::Lord, SkillPage::Tree));
    EXPECT_TRUE(layOutSkills(player, skills, HeroClass::Lord, SkillPage::General));
}

TEST_F(SkillTables, APetShowsItsOpenSkillsAndTheNextToOpen) {
    ItemObject pet{.itemId = item::kPet};
    for (int line = pet_line::kMainSkill; line <= pet_line::kLastPassive; ++line) pet.lineCode(line) = add(1);
    const auto unlockLevelsAt = [&](int level) {
        pet.lineCode(pet_line::kLevel) = level;
        std::vector<int> levels;
        for (const PetSkill& skill : petSkills(player, pet)) levels.push_back(skill.unlockLevel);
        return levels;
    };
    EXPECT_THAT(unlockLevelsAt(29), ElementsAre(30));
    EXPECT_THAT(unlockLevelsAt(30), ElementsAre(0, 50));
    // An unlock level of 0 means open. The last two skills both open at 90, but at 89 just one of
    // them is announced.
    EXPECT_THAT(unlockLevelsAt(89), ElementsAre(0, 0, 0, 90));
    EXPECT_THAT(unlockLevelsAt(90), ElementsAre(0, 0, 0, 0, 0));

    // An empty line is not listed, yet it still holds its turn: at 49 the next to open is the
    // empty one, so 70 is not shown until level 50.
    pet.lineCode(pet_line::kFirstPassive) = 0;
    EXPECT_THAT(unlockLevelsAt(49), ElementsAre(0));
    EXPECT_THAT(unlockLevelsAt(50), ElementsAre(0, 70));
}

}  // namespace
}  // namespace velor
