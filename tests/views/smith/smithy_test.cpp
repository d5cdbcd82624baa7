// The recipes, on the game's own definitions and without a window.
#include "views/smith/smithy.h"

#include <set>

#include "engine/numbers.h"
#include "smith_cases.h"
#include "support/scripted_random.h"

namespace velor {
namespace {

using namespace item;
using enum SmithMode;

// A draw wins while it lies below the chance as a fraction. 0 therefore wins at 1 percent or more,
// and 0.999 loses at 99 percent or less but still wins at 100, so the losing draw is of use only
// with recipes that can fail.
constexpr float kWinningDraw = 0;
constexpr float kLosingDraw = 0.999f;

// Fixture that runs the recipes directly, with no window. Each call to open() puts a fresh Smithy
// in the one slot, quote() and run() go through open(), and admits() asks whichever Smithy the
// last of them left behind.
class Recipes : public SmithJourney {
protected:
    void SetUp() override { ASSERT_TRUE(startRich()); }

    // emplace destroys the Smithy of the previous call, so nothing laid or selected for one mode
    // carries over to the next. A reference kept from an earlier call must not be used after
    // another open(), quote() or run(). The line is selected here because both the check and the
    // work depend on it.
    Smithy& open(SmithMode mode, int selectedLine = 0) {
        smithy_.emplace(player(), random, mode);
        smithy_->selectLine(selectedLine);
        return *smithy_;
    }
    // Drops the verdict of checkItem on purpose: the tests read the quote, which also has to
    // explain a panel that falls short. The Smithy stays open on this panel afterwards, and
    // admits() relies on that.
    Quote quote(SmithMode mode, const std::vector<Stock>& stock, int selectedLine = 0) {
        open(mode, selectedLine).checkItem(make(stock));
        return smithy_->quote();
    }
    // The script is replaced on every call, so the first draw of the work is this roll and the
    // following ones fall back to kLaterDraws. checkItem is not called on the new Smithy, which
    // means that an abandoned run in these tests was turned down by work() itself and not by an
    // earlier check.
    Handiwork run(SmithMode mode, const ItemList& panel, float roll, int selectedLine = 0) {
        random.draws = {roll};
        return open(mode, selectedLine).work(panel);
    }
    // Needs a Smithy already opened by quote(), open() or run(), since the optional is
    // dereferenced unasked. The item's id must also have a definition, because the result of find
    // is dereferenced too.
    bool admits(const ItemPtr& item) { return smithy_->checkValid(*item, *player().itemOpens.find(item->itemId)); }

    // Compares the result of a run with an expected aftermath. main is the main item as it lay on
    // the panel and serves as the baseline for whatever the work left alone. The ASSERT leaves
    // only this helper, so after an abandoned run the remaining comparisons are skipped while the
    // calling test goes on.
    static void expectAftermath(const Handiwork& work, const ItemObject& main, const Aftermath& expected) {
        ASSERT_FALSE(work.isAbandoned);
        EXPECT_EQ(work.message, expected.message);
        std::vector<std::pair<int, int>> forBag;
        for (const ItemPtr& item : work.forBag) forBag.emplace_back(item->itemId, item->count);
        EXPECT_EQ(forBag, expected.forBag);

        // A product stands in for the main item, so it may come only when the main item is taken.
        // The reverse is allowed: a failure can take the main item and give nothing.
        EXPECT_TRUE(work.takesMain || !work.product);
        // Works out what lies in the main item's place, and the order of the choices matters. A
        // product wins; without one, a taken main item leaves a blank ItemObject, whose id has to
        // equal kNothing, that is 0; otherwise it is the changed copy, or the main item as it was
        // when nothing changed.
        const ItemObject left = work.product     ? *work.product
                                : work.takesMain ? ItemObject{}
                                                 : work.changed.value_or(main);
        EXPECT_EQ(left.itemId, expected.id);
        // Souls are compared only where the main item stays or is used up. For a product the check
        // passes whatever its souls are, so a recipe whose product should carry souls needs a
        // check of its own.
        EXPECT_TRUE(work.product || left.soulCode == expected.souls) << left.soulCode;
        EXPECT_EQ(left.noRequirements, main.noRequirements);
        // kAnyLevel is -1 and switches the level check off, for cases that leave the level open.
        EXPECT_TRUE(expected.level == Aftermath::kAnyLevel || left.upgradeLevel == expected.level) << left.upgradeLevel;
        // Only the lines named in the case are compared. A line that the work adds or alters
        // without being listed goes unnoticed here.
        for (const auto& [number, line] : expected.lines) {
            EXPECT_EQ(std::pair(left.lineCode(number), left.lineValue(number)), std::pair(line.code, line.value))
                << "line " << number;
        }
    }

    // Once the scripted draws are used up, each further draw is 0.5, which keeps random lines and
    // levels the same from run to run. It is declared ahead of smithy_, which is handed it, and so
    // is destroyed after it.
    ScriptedRandom random = ScriptedRandom({}, kLaterDraws);

private:
    // Empty until the first open(), because a Smithy takes its mode in the constructor and cannot
    // be built before a test picks one.
    std::optional<Smithy> smithy_;
};

// Probes both sides of the chance for each case. A case with a chance of 69 gives an edge of 0.69,
// so a roll of 0.689 has to succeed and one of 0.691 has to fail.
TEST_F(Recipes, EveryModeSucceedsUpToItsChanceAndFailsAboveIt) {
    std::set<SmithMode> modes;
    for (const SmithCase& test : smithCases()) {
        SCOPED_TRACE(raw(test.mode));
        modes.insert(test.mode);
        const Quote quoted = quote(test.mode, test.panel, test.selectedLine);
        EXPECT_EQ(quoted.chance, test.chance);
        EXPECT_EQ(quoted.cost, test.cost);

        // One panel serves both runs, and its first item is the baseline for both comparisons.
        // That works only as long as work() reports its changes in the Handiwork and leaves the
        // items on the panel as they are.
        const ItemList panel = make(test.panel);
        // A case without a chance counts as 100 percent: its edge is 1, its roll is 0.999, and the
        // success must follow.
        const float edge = static_cast<float>(test.chance.value_or(100)) / 100;
        expectAftermath(run(test.mode, panel, edge - 0.001f, test.selectedLine), *panel.front(), test.success);
        // A case must describe a failure exactly when its chance is below 100. This catches a
        // table entry that forgets the failure, or that gives one which can never happen.
        ASSERT_EQ(test.failure.has_value(), edge < 1);
        if (test.failure) expectAftermath(run(test.mode, panel, edge + 0.001f), *panel.front(), *test.failure);
    }
    // Counts distinct modes, not cases, as a mode may have several. A new mode needs a case in the
    // table and a higher number here.
    EXPECT_EQ(modes.size(), 31u);
}

// Each run uses the winning draw, so bad luck cannot be the reason for stopping. The three
// disturbances are a missing item, a product whose definition no longer matches its check value,
// and an item edited after it was sealed.
TEST_F(Recipes, NoneRunsWithAnItemMissingOrEditedOrWithoutItsProduct) {
    for (const SmithCase& test : smithCases()) {
        SCOPED_TRACE(raw(test.mode));
        const ItemList panel = make(test.panel);
        for (const ItemPtr& item : panel) {
            // The copy holds the same pointers, and erase compares pointers, not contents. Of
            // three equal stones exactly one is left out, which tests the exact count as well as
            // the kind. Leaving out a lone main item gives an empty panel.
            ItemList rest = panel;
            std::erase(rest, item);
            EXPECT_TRUE(run(test.mode, rest, kWinningDraw, test.selectedLine).isAbandoned) << item->itemId;
        }

        // Applies only where success leaves something other than the main item. With kNothing
        // there is no definition to look up, and with the main item's own id no new item is made.
        if (!isOneOf(test.success.id, Aftermath::kNothing, panel.front()->itemId)) {
            CheckValue& seal = player().itemOpens.find(test.success.id)->staticCk;
            // The definition belongs to the player's table and is shared by the later cases. The
            // increment therefore has to be undone right after the run, or each later use of this
            // item would meet a broken check value.
            ++seal;
            EXPECT_TRUE(run(test.mode, panel, kWinningDraw).isAbandoned);
            --seal;
        }
        // Comes last because it is not undone: the items were sealed when made, and raising the
        // level by one leaves the seal out of date. On a panel with a single item this edits the
        // main item.
        ++panel.back()->upgradeLevel;
        EXPECT_TRUE(run(test.mode, panel, kWinningDraw, test.selectedLine).isAbandoned);
    }
}

TEST_F(Recipes, AdmitWhatTheyNeedAndNothingOfValueBeside) {
    // Each row opens a mode on a panel and names one item that must be turned away. Many are near
    // misses. A relic asks for a weapon of at least +4 with 4 lines, so a sword at +3 with 4 lines
    // is refused, and so is an armour at +9 with 9 lines. Where the first item decides what may
    // follow, as with merging, the panel already holds it.
    const struct {
        SmithMode mode;
        std::vector<Stock> panel;
        // The unnamed numbers are copies, level and filled lines, in that order: 1, 14, 10 means
        // one item at +14 with ten lines.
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
        // Called for its side effect: it leaves smithy_ open in this mode with the panel checked,
        // and admits() on the next line depends on both.
        quote(test.mode, test.panel);
        EXPECT_FALSE(admits(make({test.refused}).front())) << "mode " << raw(test.mode) << ", item " << test.refused.id;
    }
}

// Every line of the window, for an empty panel and for the panel of the mode's first case.
TEST_F(Recipes, EveryModeComposesItsLines) {
    // Expected texts of one mode. The title and caption need no panel, askedFor is the requirement
    // row of an empty panel, and the last three come from the filled one. There the requirement
    // row changes from what is asked for to the work about to be done.
    struct Lines {
        SmithMode mode;
        std::string title;
        std::string caption;
        std::string askedFor;
        std::string work;
        // Counts read as laid over needed, so "Forge Stone 3/3" means that three are there and
        // three are wanted. The order of the rows is part of the expectation.
        std::vector<std::string> materials;
        std::string note;
    };
    // The rows are looked up by mode, so their order is free. The counts, levels and item names in
    // them follow the first case of that mode, and changing that case means changing its row.
    const Lines kModes[]{
        {Upgrade,
         "Upgrade Item",
         "Upgrade",
         "Requires Item",
         "Upgrade Item +5 -> +6",
         {"Sure Stone 1/1"},
         "failed: Receive +5"},
        {RaiseFourthLine,
         "Upgrade Keen Stone",
         "Upgrade",
         "Requires Weapon, Item",
         "Upgrade Option",
         {"Damage: +26->+28", "Keen Stone 1/1"},
         "failed: Lose Keen Stone"},
        {RaiseSkillTalisman,
         "Upgrade Talisman of Arts",
         "Upgrade",
         "Requires Talisman of Arts",
         "Inlay Talisman of Arts",
         {"Power Shard 5/5", "Forge Stone 3/3", "Sure Stone 3/3"},
         "failed: Lose Talisman of Arts, materials"},
        {CraftRelic,
         "Craft Forged Relic",
         "Craft",
         "Weapon at least +4, 4 lines",
         "Craft [Forged Relic]",
         {"Forge Stone 1/1"},
         "failed: Receive +0"},
        {CraftWings1,
         "Craft Wings 1",
         "Craft",
         "Forged Relic at least +4, 4 lines",
         "Craft [Wings 1]",
         {"Forge Stone 1/1", "Skyfeather 1/1"},
         "failed: Forged Relic +0"},
        {CraftWings2,
         "Craft Wings 2",
         "Craft",
         "Requires Wings Level 1",
         "Craft Wings Level 2",
         {"Forge Stone 1/1", "Skyfeather 1/1", "Golden item at least +4 1/1"},
         "failed: Lose Forge Stone, Skyfeather, Golden item"},
        {CraftWings3,
         "Craft Wings 3",
         "Craft",
         "Wings Level 2 at least +9",
         "Craft Wings Level 3",
         {"Forge Stone 1/1", "Wild Stone 1/1", "Maker's Stone 1/1"},
         "failed: Lose Forge Stone, Wild Stone, Maker's Stone, Skyfeather, Golden item"},
        {OpenSealedBox,
         "Craft Golden item",
         "Craft",
         "Requires Sealed Golden Box",
         "Craft Golden item",
         {"Item +15 10 lines 1/1", "Forge Stone 3/3", "Sure Stone 3/3"},
         "A failure loses everything"},
        {CraftShield,
         "Craft Shield 300",
         "Craft",
         "Requires Shield 6 lines",
         "Plank Buckler",
         {"Morwick's Blueprint 1/1", "Skyfeather 1/1", "Forge Stone 1/1"},
         "succeeded Gain [Aegis of Stars] Random lines"},
        {CraftBook,
         "Craft Star Atlas",
         "Craft",
         "Requires Talisman of Arts 6 lines",
         "Talisman of Arts",
         {"Morwick's Blueprint 1/1", "Skyfeather 1/1", "Forge Stone 1/1"},
         "succeeded Gain [Star Atlas] Random lines"},
        {CraftOrb,
         "Craft Orb of Binding",
         "Craft",
         "Requires Talisman of Facets 5 lines",
         "Talisman of Facets",
         {"Morwick's Blueprint 1/1", "Skyfeather 1/1", "Forge Stone 1/1"},
         "succeeded Gain [Orb of Binding] Random lines"},
        {CraftRawSocketStone,
         "Craft Raw socket stone",
         "Craft",
         "Golden item at least +4",
         "Craft Raw socket stone",
         {"Forge Stone 1/1", "Maker's Stone 1/1", "Runestone 1/1"},
         "failed: Receive +0"},
        {CraftSocketJewel,
         "Craft Socket jewel",
         "Craft",
         "Requires Raw socket stone",
         "Craft Socket jewel",
         {"Forge Stone 1/1", "Maker's Stone 1/1", "Socket Mould 1/1"},
         "failed Receive +0"},
        {MakeOptionStone,
         "Craft Runestone",
         "Craft",
         "Requires Rune Ore",
         "Craft Runestone",
         {},
         "A failure loses everything"},
        {CraftWolf,
         "Craft Wolf",
         "Craft",
         "Requires Dawn Sprite-Dusk Imp",
         "Craft Loyal Mount",
         {"Spirit Bridle 1/1", "Skyfeather 1/1", "Forge Stone 1/1"},
         "Receive Black wolf"},
        {CraftGoldenWolf,
         "Craft Golden Wolf",
         "Craft",
         "Requires Loyal Mount",
         "Craft Loyal Mount",
         {"Spirit Bridle 3/3", "Skyfeather 3/3", "Forge Stone 1/1"},
         "Receive Golden wolf"},
        {CraftWarHorse,
         "Craft War Horse",
         "Craft",
         "Requires Loyal Mount",
         "Craft Loyal Mount",
         {"Spirit Bridle 3/3", "Skyfeather 3/3", "Forge Stone 3/3"},
         "Receive War Horse - Magic"},
        {SetSocketJewel,
         "Inlay Socket",
         "Inlay",
         "Requires Item Socket",
         "Inlay Socket",
         {"Forge Stone 1/1", "Maker's Stone 1/1", "Socket jewel 1/1"},
         "Mosaic socket line 3"},
        {RemoveSocketJewel,
         "Cancel Socket",
         "Cancel",
         "Requires Item already inlaid",
         "Select Socket already inlaid",
         {},
         ""},
        {SetOptionStone,
         "Inlay Runestone",
         "Inlay",
         "Requires Item not inlaid",
         "Inlay Option",
         {"Runestone 1/1"},
         "failed: Lose Runestone"},
        {RemoveOptionStone,
         "Cancel Runestone",
         "Cancel",
         "Requires Item already inlaid",
         "Cancel Inlay Option",
         {},
         ""},
        {AddFixedLines,
         "Inlay Option 280",
         "Inlay",
         "Requires Item 280",
         "Inlay Option 280",
         {"Master's Flux 1/1", "Runestone 1/1"},
         "failed: Lose Master's Flux, Runestone"},
        {SetLineGem,
         "Inlay Mimic Gem",
         "Inlay",
         "Requires Item at least +6",
         "Inlay Mimic Gem",
         {"Mimic Gem 1/1"},
         "failed: Notched Sword +0"},
        {FillOptionTalisman,
         "Inlay Talisman of Facets",
         "Inlay",
         "Requires Talisman of Facets",
         "Inlay Talisman of Facets",
         {"Facet Shard 1/1", "Forge Stone 3/3", "Sure Stone 3/3"},
         "failed: Lose Talisman of Facets, materials"},
        {SplitStack,
         "Split a stack",
         "Split a stack",
         "Requires Split a stack",
         "Split a stack: Sure Stone",
         {"Sure Stone 1/1"},
         "Split a stack: 1 Sure Stone"},
        {MergeStacks,
         "Merge stacks",
         "Merge stacks",
         "Requires Merge stacks",
         "Merge stacks: Sure Stone",
         {},
         "Merge stacks: 60 Sure Stone"},
        {PunchWings,
         "Socket hole punch Wings 3",
         "Punch",
         "Requires Wings 3",
         "Wings of Daybreak",
         {"Dragonbone Drill 5/5", "Skyfeather 1/1", "Forge Stone 1/1"},
         "Socket hole punch for wing 3 line 5"},
        {PunchShield,
         "Socket hole punch Shield 300",
         "Punch",
         "Requires Shield 300",
         "Aegis of Dragons",
         {"Dragonbone Drill 1/1", "Skyfeather 1/1", "Forge Stone 1/1"},
         "Socket hole punch for shield 300 line 1"},
        {GraftSouls,
         "Match higher souls",
         "Upgrade",
         "Put your soul into",
         "Stone Soul",
         {"Stone Soul 3/3"},
         "Receive 1 [War Soul]"},
        {RemoveSouls,
         "Separating souls from equipment",
         "Split",
         "Place equipment with soul inlaid",
         "Wayfarer's Jerkin",
         {},
         "Receive 1 Mist Soul, 1 Fire Soul"},
        {PunchSoulHole,
         "Soul punching for equipment",
         "Punch",
         "Place equipment that requires punching",
         "Wayfarer's Jerkin",
         {"Dragonbone Drill 1/1", "Forge Stone 3/3"},
         "Punch a soul hole. Consumption 1 Dragonbone Drill, 3 Forge Stone"},
    };
    std::set<SmithMode> seen;
    for (const SmithCase& test : smithCases()) {
        // insert reports false for a mode met before, so later cases of the same mode are passed
        // over. Their panels may give other texts than the ones in the table.
        if (!seen.insert(test.mode).second) continue;
        const auto expected = std::ranges::find(kModes, test.mode, &Lines::mode);
        // Has to be an ASSERT: the lines below dereference the iterator, which is the end of the
        // table when a mode has no row.
        ASSERT_NE(expected, std::end(kModes)) << "mode " << raw(test.mode);
        SCOPED_TRACE(raw(test.mode));
        EXPECT_EQ(open(test.mode).title(), expected->title);
        EXPECT_EQ(open(test.mode).caption(), expected->caption);
        EXPECT_EQ(quote(test.mode, {}).requirement.text, expected->askedFor);
        const Quote met = quote(test.mode, test.panel, test.selectedLine);
        EXPECT_EQ(met.requirement.text, expected->work);
        std::vector<std::string> materials;
        for (const QuoteRow& row : met.materials) materials.push_back(row.text);
        EXPECT_EQ(materials, expected->materials);
        EXPECT_EQ(met.note.text, expected->note);
    }
    // Every mode met has found a row by now, so equal counts also rule out a row that no case uses
    // and a mode listed twice.
    EXPECT_EQ(seen.size(), std::size(kModes));
}

// A flawed piece of gear beside a sealed box stops the check before it says anything.
TEST_F(Recipes, ASealedBoxBesideFlawedGearSaysNothing) {
    const Quote quoted = quote(OpenSealedBox, {{kSealedSetBox}, {kPlainArmour, 1, 14, 10}});
    // With all the texts empty, only isMet() tells that the work cannot start. A caller that looks
    // for short rows alone would find nothing amiss.
    EXPECT_FALSE(quoted.isMet());
    EXPECT_EQ(quoted.requirement.text, "");
    EXPECT_EQ(quoted.note.text, "");
    EXPECT_TRUE(quoted.materials.empty());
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
        // Stands last with a default, so that only the row about taking a jewel out has to give
        // it. That row selects 2, the open socket, where there is no jewel to remove.
        int selectedLine = 0;
    } kCases[]{
        {Upgrade, {{kStarterSword, 1, 15}}, "at maximum"},
        {Upgrade, {{kStarterSword, 1, 9}, {kForgeStone}, {kSureStone}, {kRiskyStone}}, "Warding Knot 0/1"},
        {RaiseFourthLine, {{kStarterSword, 1, 0, 0, {{4, {prop::kDamage, 28}}}}, {kLineStone}}, "at maximum"},
        {CraftWings3, {{kWings2A, 1, 8}}, "Wings Level 2 at least +9"},
        {CraftWings3, {{kWings2A, 1, 9}, {kSetHelmet, 1, 6}}, "Golden item at least +7 0/1"},
        {CraftOrb, {{kOptionTalisman, 1, 0, 4}}, "Requires Talisman of Facets 5 lines"},
        {CraftShield, {{kPlainShield, 1, 0, 6}, {kSetHelmet, 1, 14}}, "Golden item at least +15"},
        {RaiseSkillTalisman, {{kSkillTalisman, 1, 0, 3, {{1, {prop::kPower, 200}}}}}, "Talisman of Arts at maximum"},
        {SetSocketJewel, withJewel(prop::kMaxHp, 6), "does not fit"},
        {SetSocketJewel, withJewel(prop::kMaxHp, 1), "Socket 1 already inlaid"},
        {SetSocketJewel, withJewel(prop::kDamage, 2), "Attribute already inlaid"},
        {RemoveSocketJewel, {{.id = kSocketedHelmet, .lines = sockets}}, "Choose Socket already inlaid", 2},
        {SetOptionStone, {{kPlainArmour, 1, 0, 11}, {kOptionStone}}, "Requires Item not inlaid"},
        {AddFixedLines, {{kMasterShield}, {kMasterCatalyst}, {kOptionStone}}, "does not fit"},
        {SetLineGem, {{kPlainArmour, 1, 6}, weaponGem}, "does not fit"},
        {SetLineGem, {{kStarterSword, 1, 6, 1}, weaponGem}, "already inlaid"},
        {SetLineGem, {{kStarterSword, 1, 6}, aimlessGem}, "does not fit"},
        {SetLineGem, {{kPlainAmulet, 1, 6, 7}}, "Tusk Necklace at maximum"},
        {PunchWings, {{kWings3A, 1, 0, 15}}, "Wings of Daybreak at maximum"},
        {GraftSouls, {{kSoulOfLife, 4}}, "4/3"},
        {GraftSouls, {{kSoulOfWar, 3}}, "cannot be grafted"},
        {RemoveSouls, {{.id = kPlainArmour, .souls = 6969}}, "without a soul"},
        {PunchSoulHole, {{kPlainArmour}, {kForgeStone, 2}}, "2/1"},
        {PunchSoulHole, {{.id = kPlainArmour, .souls = 696969}}, "up to 3"},
        {SplitStack, {{.id = kSureStone, .stack = 2}, {.id = kRiskyStone, .stack = 2}}, "Requires Sure Stone"},
    };
    for (const auto& test : kCases) {
        const Quote quoted = quote(test.mode, test.panel, test.selectedLine);
        std::vector<QuoteRow> rows = quoted.materials;
        // A complaint may appear in the requirement, in a material or in the note. Gathering them
        // all frees the table from saying which row carries it.
        rows.insert(rows.end(), {quoted.requirement, quoted.note});
        std::string complaints;
        // Only rows marked as short count, so the right words in a row that claims to be satisfied
        // do not pass. Too many counts as short as well: four souls where three are needed give
        // "4/3".
        for (const QuoteRow& row : rows) complaints += row.isShort() ? row.text + '\n' : "";
        EXPECT_THAT(complaints, testing::HasSubstr(test.why)) << "mode " << raw(test.mode);
    }
}

TEST_F(Recipes, ExtrasOnThePanelSteerTheRun) {
    // The second number of each stone is copies, not a stack: this panel holds two sure stones and
    // three risky ones as separate items. With the sword at +10 the chance is 69; the next panel
    // has +11 and five sure stones, and gives 90.
    EXPECT_EQ(quote(CraftRelic, {{kStarterSword, 1, 10, 4}, {kSureStone, 2}, {kRiskyStone, 3}}).chance, 69);
    EXPECT_EQ(quote(CraftRelic, {{kStarterSword, 1, 11, 4}, {kSureStone, 5}}).chance, 90);

    const ItemList shield = make({{kPlainShield, 1, 0, 6},
                                  {kSetHelmet, 1, 15},
                                  {kBlueprint},
                                  {kWingFeather},
                                  {kForgeStone},
                                  {kPhysicalCatalystB}});
    // The product is dereferenced without a check, so a run that is abandoned here crashes the
    // test instead of failing it.
    EXPECT_EQ(run(CraftShield, shield, kWinningDraw).product->itemId, kCraftedPhysicalShield);

    const ItemList warded =
        make({{kSkillTalisman, 1, 0, 3}, {kPowerShard, 5}, {kForgeStone, 3}, {kSureStone, 3}, {kProtectionCharm}});
    const Handiwork failure = run(RaiseSkillTalisman, warded, kLosingDraw);
    // Both flags are needed. An abandoned run takes nothing either, so takesMain alone would not
    // show that the charm saved the talisman from a real failure.
    EXPECT_FALSE(failure.isAbandoned || failure.takesMain);

    // The second pair of wings differs from the main one in its id and in having no requirements.
    // The result has to be kWings2B and free of requirements, although the main pair is not.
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
    // The check accepts this panel, which shows that the refusal below comes from work(). It must
    // hold for a winning and a losing draw alike, since a loss would otherwise cost the talisman
    // and its materials.
    ASSERT_TRUE(open(FillOptionTalisman).checkItem(panel));
    for (const float roll : {kWinningDraw, kLosingDraw}) EXPECT_TRUE(run(FillOptionTalisman, panel, roll).isAbandoned);
}

TEST_F(Recipes, AskForGoldAndForRoomInTheBag) {
    const ItemList upgrade = make({{kStarterSword}, {kSureStone}});
    // The price of this upgrade to the coin: 150000 is enough and 149999 is not.
    ASSERT_TRUE(play("gold 150000"));
    EXPECT_TRUE(open(Upgrade).checkItem(upgrade));
    ASSERT_TRUE(play("gold 149999"));
    EXPECT_TRUE(run(Upgrade, upgrade, kWinningDraw).isAbandoned);

    ASSERT_TRUE(play("gold 20000000"));
    // Marks cells as taken without putting items in them, leaving cells 0 and 1 free. Two stacks
    // of 49 can then be merged, two of 50 cannot, and removing the souls is abandoned because it
    // asks for three cells.
    std::fill(player().bagCells.begin() + 2, player().bagCells.end(), true);
    EXPECT_TRUE(quote(MergeStacks, {{.id = kSureStone, .copies = 2, .stack = 49}}).isMet());
    EXPECT_FALSE(quote(MergeStacks, {{.id = kSureStone, .copies = 2, .stack = 50}}).isMet());
    const Handiwork souls = run(RemoveSouls, make({{.id = kPlainArmour, .souls = 696905}}), kWinningDraw);
    EXPECT_TRUE(souls.isAbandoned);
    EXPECT_EQ(souls.message, "Free bag cells needed: 3");
    // Leaves cell 0 as the only free one, and splitting a stack of two is no longer offered.
    player().bagCells[1] = true;
    EXPECT_FALSE(quote(SplitStack, {{.id = kSureStone, .stack = 2}}).isMet());
}

}  // namespace
}  // namespace velor
