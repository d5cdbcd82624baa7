/*
 * Supplies the table of smith cases and the helpers that set a test up for them. Each case names a
 * mode, the stock to lay out, the chance and price to expect, and the outcome on success and,
 * where one is possible, on failure. The stock is only a description until makeStock() turns it
 * into real, sealed items. smithCases() joins the groups into one table that is built once and
 * shared by its callers.
 */
#include "smith_cases.h"

#include "engine/strings.h"

namespace velor {
namespace {

using namespace item;
using namespace prop;
using enum SmithMode;

// Used where a row makes no claim about the level, mostly for newly made items.
constexpr int kAny = Aftermath::kAnyLevel;
// A harmless line that makeStock() uses as padding. Finding it in an outcome shows that a line of
// the input survived.
constexpr OptionLine kFiller{kMaxMp, 1};
constexpr OptionLine kOpen{kOpenSocket, 0};
// Expecting this line states that the place is vacant, which is different from leaving the line
// out of the row.
constexpr OptionLine kEmpty{};

std::vector<SmithCase> upgradeCases() {
    const Stock shards{.id = kPowerShard, .copies = 5, .lines = {{1, {kPower, 12}}}};
    // Rows with a chance of 100 have no failure outcome, and rows below 100 do. The cost of
    // failing varies: the sword at 6 drops to 5, the wings at 14 fall to 0, and the fourth line
    // simply keeps its 26. The talisman's failure names no item, unlike the others.
    return {
        {Upgrade, {{kStarterSword, 1, 5}, {kSureStone}}, 100, 400'000, {"Upgrade succeeded +6", kStarterSword, 6}},
        {Upgrade,
         {{kStarterSword, 1, 6, 0, {{2, {kUpgradeLuck, 20}}}}, {kRiskyStone}},
         80,
         450'000,
         {"Upgrade succeeded +7", kStarterSword, 7},
         {{"Upgrade failed", kStarterSword, 5}}},
        {Upgrade,
         {{kWings1A, 1, 14}, {kForgeStone}, {kSureStone, 6}, {kRiskyStone, 6}, {kProtectionCharm}},
         50,
         850'000,
         {"Upgrade succeeded +15", kWings1A, 15},
         {{"Upgrade failed", kWings1A, 0}}},
        {RaiseFourthLine,
         {{kWings1A, 1, 3, 0, {{4, {0, 26}}}}, {kLineStone}},
         40,
         500'000,
         {"Upgrade Damage +28", kWings1A, 3, {{4, {kDamage, 28}}}},
         {{"Upgrade Option Keen Stone failed", kWings1A, 3, {{4, {0, 26}}}}}},
        {RaiseSkillTalisman,
         {{kSkillTalisman, 1, 0, 3, {{1, {kPower, 100}}}}, shards, {kForgeStone, 3}, {kSureStone, 3}},
         48,
         1'000'000,
         {"Upgrade Talisman of Arts succeeded", kSkillTalisman, kAny, {{1, {kPower, 104}}}},
         {{"Upgrade Talisman of Arts failed"}}},
    };
}

std::vector<SmithCase> craftingCases() {
    const Stock blueprint{.id = kBlueprint, .lines = {{5, {kReference, 0}}}};
    // The three off-hand recipes share everything but the main item, which has to come first.
    const auto offHand = [&](Stock main) {
        return std::vector<Stock>{main, {kSetHelmet, 1, 15}, blueprint, {kWingFeather}, {kForgeStone}};
    };
    const LinesByNumber undrawn{{6, kEmpty}, {7, kEmpty}, {8, kEmpty}, {9, kEmpty}, {10, kEmpty}};
    const Stock box{.id = kSealedSetBox, .lines = {{10, {kDamage, 7}}, {11, {kReference, kSetBow}}}};
    // The expected lines show what is inherited. The relic brings four filler lines but the first
    // wings get just one, as many as the feather has, while the second wings keep both lines of
    // the wings they came from. The ten lines of the armour put in with the sealed box do not
    // reach the bow. On failure the relic and the first wings' main item fall to level 0, but the
    // second and third wings keep their 9.
    return {
        {CraftRelic,
         {{kStarterSword, 1, 7, 4}, {kForgeStone}},
         50,
         270'000,
         {"Craft Forged Relic succeeded", kForgedRelic},
         {{"Craft Forged Relic failed", kStarterSword, 0}}},
        {CraftWings1,
         {{kForgedRelic, 1, 6, 4}, {kForgeStone}, {kWingFeather, 1, 0, 1}},
         30,
         235'000,
         {"Craft Dawnmoth Wings succeeded", kWings1A, kAny, {{1, kFiller}, {2, kEmpty}}},
         {{"Craft Wings failed", kForgedRelic, 0}}},
        {CraftWings2,
         {{kWings1B, 1, 9, 2}, {kSetHelmet, 1, 4}, {kForgeStone}, {kWingFeather}},
         40,
         5'000'000,
         {"Upgrade Wyvern Wings succeeded", kWings2B, 1, {{2, kFiller}, {3, kEmpty}}},
         {{"Upgrade Wings failed", kWings1B, 9}}},
        {CraftWings3,
         {{kWings2A, 1, 9}, {kSetHelmet, 1, 7}, {kForgeStone}, {kRiskyStone}, {kCraftStone}, {kWingFeather}},
         30,
         10'000'000,
         {"Upgrade Wings of Daybreak succeeded", kWings3A},
         {{"Upgrade Wings failed", kWings2A, 9}}},
        {OpenSealedBox,
         {box, {kPlainArmour, 1, 15, 10}, {kForgeStone, 3}, {kSureStone, 3}},
         50,
         10'000'000,
         {"Craft Golden item succeeded", kSetBow, kAny, {{1, kEmpty}, {10, {kDamage, 7}}}},
         {{"Craft Golden item failed"}}},
        {CraftShield,
         offHand({kPlainShield, 1, 2, 6}),
         60,
         20'000'000,
         {"Craft Shield 300 succeeded", kCraftedShield, kAny, undrawn},
         {{"Craft Shield 300 failed", kPlainShield, 2}}},
        {CraftBook,
         offHand({kSkillTalisman, 1, 0, 6}),
         60,
         20'000'000,
         {"Craft Star Atlas 300 succeeded", kMageBook, kAny, undrawn},
         {{"Craft Star Atlas 300 failed", kSkillTalisman}}},
        {CraftOrb,
         offHand({kOptionTalisman, 1, 0, 5}),
         60,
         20'000'000,
         {"Craft Orb of Binding 300 succeeded", kSummonerOrb, kAny, undrawn},
         {{"Craft Orb of Binding 300 failed", kOptionTalisman}}},
    };
}

std::vector<SmithCase> materialCases() {
    const Stock mould{.id = kSocketMould, .lines = {{2, {kLevel, 4}}}};
    const Stock wolf{.id = kMount, .lines = {{1, kFiller}, {4, {kAllResists, 7}}, {12, {71, 1}}}};
    const Stock freeWolf{.id = kMount, .lines = {{4, {kDamage, 60}}, {12, {72, 2}}}, .isFree = true};
    return {
        {CraftRawSocketStone,
         {{kSetHelmet, 1, 4}, {kForgeStone}, {kCraftStone}, {kOptionStone}},
         86,
         1'000'000,
         {"Craft Raw Water Stone succeeded", kFirstRawSocketStone + 3, kAny, {{1, {kMaxHp, 100}}}},
         {{"Craft Raw socket stone failed", kSetHelmet, 0}}},
        {CraftSocketJewel,
         {{kLastRawSocketStone, 1, 0, 1}, {kForgeStone}, {kCraftStone}, mould},
         83,
         1'000'000,
         {"Craft Wind Jewel succeeded", kLastSocketJewel, kAny, {{1, kFiller}, {2, {kLevel, 4}}}},
         {{"Craft Socket jewel failed"}}},
        {MakeOptionStone,
         {{kRawOre}},
         80,
         100'000,
         {"Craft Runestone succeeded", kOptionStone, kAny, {{3, {kEarthResist, 3}}}},
         {{"Craft failed"}}},
        {CraftWolf,
         {{kFierceCompanion, 1, 0, 3}, {kMountMaterial}, {kWingFeather}, {kForgeStone}},
         100,
         20'000'000,
         {"Craft succeeded",
          kMount,
          kAny,
          {{1, kFiller}, {2, kEmpty}, {4, {kDamage, 50}}, {5, {kMoveSpeed, 10}}, {12, {72, 2}}, {13, {525, 3}}}}},
        {CraftGoldenWolf,
         {wolf, {kMountMaterial, 3}, {kWingFeather, 3}, {kForgeStone}},
         100,
         20'000'000,
         {"Craft succeeded",
          kMount,
          kAny,
          {{1, kFiller}, {4, {kAllResists, 10}}, {5, {kMoveSpeed, 20}}, {12, {71, 3}}, {13, {525, 7}}}}},
        {CraftWarHorse,
         {freeWolf, {kMountMaterial, 3}, {kWingFeather, 3}, {kForgeStone, 3}},
         100,
         20'000'000,
         {"Craft succeeded",
          kMount,
          kAny,
          {{4, {kDamage, 120}}, {5, {kMoveSpeed, 40}}, {12, {72, 4}}, {13, {526, 10}}}}},
    };
}

std::vector<SmithCase> optionCases() {
    const Stock socketed{.id = kSocketedHelmet, .lines = {{11, {kDamage, 9}}, {12, kOpen}, {13, kOpen}}};
    const Stock jewel{.id = kFirstSocketJewel, .lines = {{1, {kMaxHp, 70}}, {2, {kLevel, 3}}}};
    const Stock gem{.id = kLineGem, .lines = {{1, {kDamage, 9}}, {11, {9, 1}}}};
    const Stock talisman{.id = kOptionTalisman, .lines = {{1, kFiller}, {2, {kOpenLine, 0}}, {3, {kOpenLine, 0}}}};
    // Messages about line gems begin with the item's name, so it is kept as a std::string that
    // literals can be added to.
    const std::string sword = "Notched Sword";
    return {
        {SetSocketJewel,
         {socketed, jewel, {kForgeStone}, {kCraftStone}},
         100,
         1'000'000,
         {"Inlay Socket succeeded", kSocketedHelmet, 0, {{12, kOpen}, {13, {kMaxHp, 70}}}}},
        {RemoveSocketJewel,
         {socketed},
         100,
         100'000,
         {"Cancel Inlay Socket 1 succeeded", kSocketedHelmet, 0, {{11, kOpen}}},
         std::nullopt,
         1},
        {SetOptionStone,
         {{kPlainArmour}, {kOptionStone, 1, 0, 0, {{3, {kEvasion, 8}}}}},
         100,
         1'000'000,
         {"Inlay Option succeeded", kPlainArmour, 0, {{11, {kEvasion, 8}}}}},
        {RemoveOptionStone,
         {{kPlainArmour, 1, 0, 11}},
         100,
         100'000,
         {"Cancel Inlay Option succeeded", kPlainArmour, 0, {{10, kFiller}, {11, kEmpty}}}},
        {AddFixedLines,
         {{kMasterGloves, 1, 8}, {kMasterCatalyst}, {kOptionStone}},
         10,
         1'000'000,
         {"Inlay Option 280 succeeded", kMasterGloves, 8, {{11, {kMaxHp, 200}}, {12, {kEvasion, 2}}}},
         {{"Inlay Option 280 failed", kMasterGloves, 8, {{11, kEmpty}}}}},
        {SetLineGem,
         {{kStarterSword, 1, 6, 6}, gem},
         75,
         10'000,
         {sword + " Inlay Option succeeded", kStarterSword, 6, {{9, {kDamage, 9}}}},
         {{sword + " Inlay failed", kStarterSword, 0, {{1, kFiller}, {9, kEmpty}}}}},
        {SetLineGem,
         {{kStarterSword, 1, 9, 7, {{2, {kUpgradeLuck, 5}}}}, gem},
         50,
         10'000,
         {sword + " Inlay Option succeeded", kStarterSword, 9, {{9, {kDamage, 9}}}},
         {{sword + " Inlay failed",
           kStarterSword,
           0,
           {{1, kEmpty}, {2, {kUpgradeLuck, 5}}, {3, kEmpty}, {7, kEmpty}}}}},
        {FillOptionTalisman,
         {talisman, {kOptionShard, 1, 0, 0, {{1, {kEvasion, 6}}}}, {kForgeStone, 3}, {kSureStone, 3}},
         40,
         1'000'000,
         {"Inlay Talisman of Facets succeeded", kOptionTalisman, kAny, {{2, {kEvasion, 6}}, {3, {kOpenLine, 0}}}},
         {{"Inlay Talisman of Facets failed"}}},
    };
}

std::vector<SmithCase> stackAndHoleCases() {
    return {
        {SplitStack,
         {{.id = kSureStone, .stack = 7}},
         std::nullopt,
         10,
         {.id = kSureStone, .forBag = {{kSureStone, 1}}}},
        {MergeStacks,
         {{.id = kSureStone, .copies = 2, .stack = 30}},
         std::nullopt,
         10,
         {.forBag = {{kSureStone, 50}, {kSureStone, 10}}}},
        {PunchWings,
         {{kWings3A, 1, 0, 14}, {kDrill, 5}, {kWingFeather}, {kForgeStone}},
         30,
         20'000'000,
         {"Socket hole punch for wing 3 line 5 succeeded", kWings3A, 0, {{15, kOpen}}},
         {{"Socket hole punch for wing 3 failed", kWings3A, 0, {{15, kEmpty}}}}},
        {PunchShield,
         {{kCraftedPhysicalShield}, {kDrill}, {kWingFeather}, {kForgeStone}},
         90,
         20'000'000,
         {"Socket hole punch for shield 300 line 1 succeeded", kCraftedPhysicalShield, 0, {{11, kOpen}, {12, kEmpty}}},
         {{"Socket hole punch for shield 300 failed", kCraftedPhysicalShield}}},
        {GraftSouls, {{kSoulOfDefence, 3}}, 100, 39'200'000, {"Soul grafting Craft War Soul", kSoulOfWar}},
        {RemoveSouls,
         {{.id = kPlainArmour, .souls = 690205}},
         100,
         20'000'000,
         {"Separating soul gems successfully", kPlainArmour, 0, {}, 696969, {{kSoulOfEvasion, 1}, {kSoulOfFire, 1}}}},
        {PunchSoulHole,
         {{.id = kPlainArmour, .souls = 5}, {kDrill}, {kForgeStone, 3}},
         100,
         2'000'000,
         {"The soul hole punch on the item was successful", kPlainArmour, 0, {}, 6905}},
    };
}

}  // namespace

const std::vector<SmithCase>& smithCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers need no copy.
    static const std::vector<SmithCase> all = [] {
        std::vector<SmithCase> cases;
        for (const auto& some :
             {upgradeCases(), craftingCases(), materialCases(), optionCases(), stackAndHoleCases()}) {
            cases.insert(cases.end(), some.begin(), some.end());
        }
        return cases;
    }();
    return all;
}

testing::AssertionResult SmithJourney::startRich() {
    const testing::AssertionResult started = startEmpty();
    // The gold is given only once the start has succeeded; otherwise the failed start is returned,
    // so its message is the one reported.
    return started ? play(formatText("gold %d", kPurse)) : started;
}

// Returns the items in the order of the stock, with copies side by side. Copies are separate
// items, whereas stack is the count within one item: two copies of 30 give two items holding 30
// each.
ItemList makeStock(GameplayDelegate& game, const std::vector<Stock>& stock) {
    ItemList items;
    for (const Stock& wanted : stock) {
        for (int copy = 0; copy < wanted.copies; ++copy) {
            const ItemPtr item = game.newItem(wanted.id, ItemRequest{.count = wanted.stack, .noBag = true});
            item->upgradeLevel = wanted.level;
            item->soulCode = wanted.souls;
            item->noRequirements = wanted.isFree;
            // Clears whatever lines the new item came with, so that it carries exactly what the
            // row describes.
            item->lines = {};
            std::fill_n(item->lines.begin(), wanted.options, kFiller);
            for (const auto& [number, line] : wanted.lines) item->line(number) = line;
            // Comes last because the seal has to match the finished item; a field set after this
            // would no longer agree with it.
            game.reseal(*item);
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace velor
