// The recipes, on the game's own definitions and without a window.
#include "views/smith/smithy.h"

#include <map>
#include <set>

#include "engine/numbers.h"
#include "smith_cases.h"
#include "support/scripted_random.h"

namespace velor {
namespace {

using namespace item;
using enum SmithMode;

constexpr float kWinningDraw = 0;
constexpr float kLosingDraw = 0.999f;

class Recipes : public SmithJourney {
protected:
    void SetUp() override { ASSERT_TRUE(startRich()); }

    Smithy& open(SmithMode mode, int selectedLine = 0) {
        smithy_.emplace(player(), random, mode);
        smithy_->selectLine(selectedLine);
        return *smithy_;
    }
    Quote quote(SmithMode mode, const std::vector<Stock>& stock, int selectedLine = 0) {
        open(mode, selectedLine).checkItem(make(stock));
        return smithy_->quote();
    }
    Handiwork run(SmithMode mode, const ItemList& panel, float roll, int selectedLine = 0) {
        random.draws = {roll};
        return open(mode, selectedLine).work(panel);
    }
    bool admits(const ItemPtr& item) { return smithy_->checkValid(*item, *player().itemOpens.find(item->itemId)); }

    static void expectAftermath(const Handiwork& work, const ItemObject& main, const Aftermath& expected) {
        ASSERT_FALSE(work.isAbandoned);
        EXPECT_EQ(work.message, expected.message);
        std::vector<std::pair<int, int>> forBag;
        for (const ItemPtr& item : work.forBag) forBag.emplace_back(item->itemId, item->count);
        EXPECT_EQ(forBag, expected.forBag);

        EXPECT_TRUE(work.takesMain || !work.product);
        const ItemObject left = work.product     ? *work.product
                                : work.takesMain ? ItemObject{}
                                                 : work.changed.value_or(main);
        EXPECT_EQ(left.itemId, expected.id);
        EXPECT_TRUE(work.product || left.soulCode == expected.souls) << left.soulCode;
        EXPECT_EQ(left.noRequirements, main.noRequirements);
        EXPECT_TRUE(expected.level == Aftermath::kAnyLevel || left.upgradeLevel == expected.level) << left.upgradeLevel;
        for (const auto& [number, line] : expected.lines) {
            EXPECT_EQ(std::pair(left.lineCode(number), left.lineValue(number)), std::pair(line.code, line.value))
                << "line " << number;
        }
    }

    ScriptedRandom random = ScriptedRandom({}, kLaterDraws);

private:
    std::optional<Smithy> smithy_;
};

TEST_F(Recipes, EveryModeSucceedsUpToItsChanceAndFailsAboveIt) {
    std::set<SmithMode> modes;
    for (const SmithCase& test : smithCases()) {
        SCOPED_TRACE(raw(test.mode));
        modes.insert(test.mode);
        const Quote quoted = quote(test.mode, test.panel, test.selectedLine);
        EXPECT_EQ(quoted.chance, test.chance);
        EXPECT_EQ(quoted.cost, test.cost);

        const ItemList panel = make(test.panel);
        const float edge = static_cast<float>(test.chance.value_or(100)) / 100;
        expectAftermath(run(test.mode, panel, edge - 0.001f, test.selectedLine), *panel.front(), test.success);
        ASSERT_EQ(test.failure.has_value(), edge < 1);
        if (test.failure) expectAftermath(run(test.mode, panel, edge + 0.001f), *panel.front(), *test.failure);
    }
    EXPECT_EQ(modes.size(), 31u);
}

TEST_F(Recipes, NoneRunsWithAnItemMissingOrEditedOrWithoutItsProduct) {
    for (const SmithCase& test : smithCases()) {
        SCOPED_TRACE(raw(test.mode));
        const ItemList panel = make(test.panel);
        for (const ItemPtr& item : panel) {
            ItemList rest = panel;
            std::erase(rest, item);
            EXPECT_TRUE(run(test.mode, rest, kWinningDraw, test.selectedLine).isAbandoned) << item->itemId;
        }

        if (!isOneOf(test.success.id, Aftermath::kNothing, panel.front()->itemId)) {
            CheckValue& seal = player().itemOpens.find(test.success.id)->staticCk;
            ++seal;
            EXPECT_TRUE(run(test.mode, panel, kWinningDraw).isAbandoned);
            --seal;
        }
        ++panel.back()->upgradeLevel;
        EXPECT_TRUE(run(test.mode, panel, kWinningDraw, test.selectedLine).isAbandoned);
    }
}

TEST_F(Recipes, AdmitWhatTheyNeedAndNothingOfValueBeside) {
    const struct {
        SmithMode mode;
        std::vector<Stock> panel;
        Stock refused;
    } kCases[]{
        {Upgrade, {{kStarterSword}}, {kPlainArmour}},
        {Upgrade, {}, {.id = kSureStone, .stack = 2}},
        {CraftRelic, {}, {kPlainArmour, 1, 9, 9}},
        {CraftRelic, {}, {kStarterSword, 1, 3, 4}},
        {CraftWings1, {}, {kForgedRelic, 1, 4, 3}},
        {CraftWings2, {}, {kPlainArmour, 1, 9}},
        {CraftRawSocketStone, {}, {kSetHelmet, 1, 3}},
        {SetSocketJewel, {}, {kPlainArmour, 1, 0, 10}},
        {MakeOptionStone, {{kRawOre}}, {kRawOre}},
        {SetOptionStone, {}, {kMasterGloves}},
        {RemoveOptionStone, {}, {kSocketedHelmet, 1, 0, 11}},
        {AddFixedLines, {}, {kSocketedHelmet}},
        {RaiseFourthLine, {}, {kPlainShield}},
        {SetLineGem, {}, {kMageBook, 1, 6}},
        {SetLineGem, {}, {kStarterSword, 1, 5}},
        {OpenSealedBox, {}, {kPlainArmour, 1, 14, 10}},
        {OpenSealedBox, {}, {kPlainArmour, 1, 15, 9}},
        {SplitStack, {}, {kSureStone}},
        {MergeStacks, {{kSureStone}}, {kRiskyStone}},
        {CraftWolf, {{kGuardCompanion}}, {kFierceCompanion}},
        {CraftGoldenWolf, {}, {kPhysicalCatalystA}},
        {CraftBook, {}, {kPhysicalCatalystA}},
        {PunchWings, {{kWings3A}}, {kWings3B}},
        {GraftSouls, {{kSoulOfLife}}, {kSoulOfFire}},
        {RemoveSouls, {}, {kWings3A}},
    };
    for (const auto& test : kCases) {
        quote(test.mode, test.panel);
        EXPECT_FALSE(admits(make({test.refused}).front())) << "mode " << raw(test.mode) << ", item " << test.refused.id;
    }
}

TEST_F(Recipes, AnOfferSaysInWordsWhatAFailureCostsOrWhatSuccessBrings) {
    const std::map<SmithMode, std::string> kNotes{
        {RaiseFourthLine, "On failure you lose Keen Stone"},
        {SetOptionStone, "On failure you lose Runestone"},
        {AddFixedLines, "On failure you lose Master's Flux, Runestone"},
        {CraftWings1, "On failure Forged Relic falls to +"},
        {CraftShield, "Success brings [Aegis of Stars] with random lines"},
    };
    std::set<SmithMode> seen;
    for (const SmithCase& test : smithCases()) {
        const auto note = kNotes.find(test.mode);
        if (note == kNotes.end() || !seen.insert(test.mode).second) continue;
        EXPECT_THAT(quote(test.mode, test.panel, test.selectedLine).note.text, testing::HasSubstr(note->second))
            << "mode " << raw(test.mode);
    }
    EXPECT_EQ(seen.size(), kNotes.size());
}

TEST_F(Recipes, SayWhyTheWorkCannotBeDone) {
    const LinesByNumber sockets{{11, {prop::kDamage, 9}}, {12, {prop::kOpenSocket, 0}}};
    const auto withJewel = [&](int code, int socket) {
        const Stock jewel{.id = kFirstSocketJewel, .lines = {{1, {code, 1}}, {2, {prop::kLevel, socket}}}};
        return std::vector<Stock>{{.id = kSocketedHelmet, .lines = sockets}, jewel, {kForgeStone}, {kCraftStone}};
    };
    const Stock weaponGem{.id = kLineGem, .lines = {{1, {prop::kMaxMp, 9}}, {11, {1, 1}}}};
    const Stock aimlessGem{.id = kLineGem, .lines = {{1, {prop::kMaxMp, 9}}, {11, {11, 1}}}};
    constexpr int kMasterShield = 479;
    const struct {
        SmithMode mode;
        std::vector<Stock> panel;
        const char* why;
        int selectedLine = 0;
    } kCases[]{
        {Upgrade, {{kStarterSword, 1, 15}}, "at maximum"},
        {Upgrade, {{kStarterSword, 1, 9}, {kForgeStone}, {kSureStone}, {kRiskyStone}}, "Warding Knot 0/1"},
        {RaiseFourthLine, {{kStarterSword, 1, 0, 0, {{4, {prop::kDamage, 28}}}}, {kLineStone}}, "at maximum"},
        {CraftWings3, {{kWings2A, 1, 8}}, "Put tier 2 wings of +9 or more here"},
        {CraftWings3, {{kWings2A, 1, 9}, {kSetHelmet, 1, 6}}, "Golden item of +7 or more 0/1"},
        {OpenSealedBox, {{kSetBow}, {kSealedSetBox}, {kPlainArmour, 1, 15, 10}}, "does not fit"},
        {CraftOrb, {{kOptionTalisman, 1, 0, 4}}, "Needs a Talisman of Facets with 5 lines"},
        {CraftShield, {{kPlainShield, 1, 0, 6}, {kSetHelmet, 1, 14}}, "Golden item of +15 or more"},
        {RaiseSkillTalisman,
         {{kSkillTalisman, 1, 0, 3, {{1, {prop::kPower, 200}}}}},
         "Talisman of Arts is at its maximum"},
        {SetSocketJewel, withJewel(prop::kMaxHp, 6), "does not fit"},
        {SetSocketJewel, withJewel(prop::kMaxHp, 1), "Socket 1 already holds a jewel"},
        {SetSocketJewel, withJewel(prop::kDamage, 2), "already holds a jewel of this kind"},
        {RemoveSocketJewel, {{.id = kSocketedHelmet, .lines = sockets}}, "Choose a socket that holds a jewel", 2},
        {SetOptionStone, {{kPlainArmour, 1, 0, 11}, {kOptionStone}}, "Put gear with a free inlay line here"},
        {AddFixedLines, {{kMasterShield}, {kMasterCatalyst}, {kOptionStone}}, "does not fit"},
        {SetLineGem, {{kPlainArmour, 1, 6}, weaponGem}, "does not fit"},
        {SetLineGem, {{kStarterSword, 1, 6, 1}, weaponGem}, "already inlaid"},
        {SetLineGem, {{kStarterSword, 1, 6}, aimlessGem}, "does not fit"},
        {SetLineGem, {{kPlainAmulet, 1, 6, 7}}, "Tusk Necklace is at its maximum"},
        {PunchWings, {{kWings3A, 1, 0, 15}}, "Wings of Daybreak is at its maximum"},
        {GraftSouls, {{kSoulOfLife, 4}}, "4/3"},
        {GraftSouls, {{kSoulOfWar, 3}}, "joins no further"},
        {RemoveSouls, {{.id = kPlainArmour, .souls = 6969}}, "holds no soul"},
        {PunchSoulHole, {{kPlainArmour}, {kForgeStone, 2}}, "2/1"},
        {PunchSoulHole, {{.id = kPlainArmour, .souls = 696969}}, "already has 3"},
        {SplitStack, {{.id = kSureStone, .stack = 2}, {.id = kRiskyStone, .stack = 2}}, "Requires Sure Stone"},
    };
    for (const auto& test : kCases) {
        const Quote quoted = quote(test.mode, test.panel, test.selectedLine);
        std::vector<QuoteRow> rows = quoted.materials;
        rows.insert(rows.end(), {quoted.requirement, quoted.note});
        std::string complaints;
        for (const QuoteRow& row : rows) complaints += row.isShort() ? row.text + '\n' : "";
        EXPECT_THAT(complaints, testing::HasSubstr(test.why)) << "mode " << raw(test.mode);
    }
}

TEST_F(Recipes, ExtrasOnThePanelSteerTheRun) {
    EXPECT_EQ(quote(CraftRelic, {{kStarterSword, 1, 10, 4}, {kSureStone, 2}, {kRiskyStone, 3}}).chance, 69);
    EXPECT_EQ(quote(CraftRelic, {{kStarterSword, 1, 11, 4}, {kSureStone, 5}}).chance, 90);

    const ItemList shield = make({{kPlainShield, 1, 0, 6},
                                  {kSetHelmet, 1, 15},
                                  {kBlueprint},
                                  {kWingFeather},
                                  {kForgeStone},
                                  {kPhysicalCatalystB}});
    EXPECT_EQ(run(CraftShield, shield, kWinningDraw).product->itemId, kCraftedPhysicalShield);

    const ItemList warded =
        make({{kSkillTalisman, 1, 0, 3}, {kPowerShard, 5}, {kForgeStone, 3}, {kSureStone, 3}, {kProtectionCharm}});
    const Handiwork failure = run(RaiseSkillTalisman, warded, kLosingDraw);
    EXPECT_FALSE(failure.isAbandoned || failure.takesMain);

    const ItemList twoWings =
        make({{kWings1A}, {.id = kWings1B, .isFree = true}, {kSetHelmet, 1, 4}, {kForgeStone}, {kWingFeather}});
    const ItemPtr wings = run(CraftWings2, twoWings, kWinningDraw).product;
    EXPECT_EQ(std::tuple(wings->itemId, wings->upgradeLevel, wings->noRequirements), std::tuple(kWings2B, 5, true));

    const auto jewel = [](int code) {
        return Stock{.id = kFirstSocketJewel, .lines = {{1, {code, 1}}, {2, {prop::kLevel, 2}}}};
    };
    const Stock socketed{.id = kSocketedHelmet, .lines = {{11, {prop::kDamage, 9}}, {12, {prop::kOpenSocket, 0}}}};
    const ItemList twoJewels =
        make({socketed, jewel(prop::kDamage), jewel(prop::kMaxHp), {kForgeStone}, {kCraftStone}});
    EXPECT_EQ(run(SetSocketJewel, twoJewels, kWinningDraw).changed->lineCode(12), prop::kMaxHp);
}

TEST_F(Recipes, ATalismanThatCannotTakeTheShardIsNotPutAtRisk) {
    const ItemList panel = make({{kOptionTalisman, 1, 0, 6, {{7, {prop::kOpenLine, 0}}}},
                                 {.id = kOptionShard, .lines = {{1, {prop::kReflect, 5}}}},
                                 {kForgeStone, 3},
                                 {kSureStone, 3}});
    ASSERT_TRUE(open(FillOptionTalisman).checkItem(panel));
    for (const float roll : {kWinningDraw, kLosingDraw}) EXPECT_TRUE(run(FillOptionTalisman, panel, roll).isAbandoned);
}

TEST_F(Recipes, AskForGoldAndForRoomInTheBag) {
    const ItemList upgrade = make({{kStarterSword}, {kSureStone}});
    ASSERT_TRUE(play("gold 150000"));
    EXPECT_TRUE(open(Upgrade).checkItem(upgrade));
    ASSERT_TRUE(play("gold 149999"));
    EXPECT_TRUE(run(Upgrade, upgrade, kWinningDraw).isAbandoned);

    ASSERT_TRUE(play("gold 20000000"));
    std::fill(player().bagCells.begin() + 2, player().bagCells.end(), true);
    EXPECT_TRUE(quote(MergeStacks, {{.id = kSureStone, .copies = 2, .stack = 49}}).isMet());
    EXPECT_FALSE(quote(MergeStacks, {{.id = kSureStone, .copies = 2, .stack = 50}}).isMet());
    const Handiwork souls = run(RemoveSouls, make({{.id = kPlainArmour, .souls = 696905}}), kWinningDraw);
    EXPECT_TRUE(souls.isAbandoned);
    EXPECT_EQ(souls.message, "Free bag cells needed: 3");
    player().bagCells[1] = true;
    EXPECT_FALSE(quote(SplitStack, {{.id = kSureStone, .stack = 2}}).isMet());
}

}  // namespace
}  // namespace velor
