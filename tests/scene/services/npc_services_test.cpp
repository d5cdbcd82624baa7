/*
 * Asks NPCs for their services and checks the window, map, message or change of character that
 * follows. A test either goes through ask(), which opens an NPC's dialog and taps the row by its
 * text, or through choose(), which hands the service to the scene without a dialog. The text and
 * colour of a row depend on the character and the map records, so tests change those and describe
 * the row again. A record edited by hand needs a new seal or check value before it is used, except
 * where the damage itself is being tested.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/control_object.h"
#include "engine/nodes/label.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/quest_gate.h"
#include "rules/skill_points.h"
#include "scene/services/npc/service_table.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/window_table.h"
#include "support/hero_journey.h"
#include "views/smith/smithy.h"
#include "views/world/npc_view.h"
#include "world/maps/escort.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace serviceid;

class NpcServices : public HeroJourney {
protected:
    World& world() const { return scene().world(); }
    // Described anew at each call, so the text and colour follow whatever the test has just
    // changed. A row kept from before a change would be out of date.
    ServiceRow row(int service) const { return describeService(scene(), service); }
    // Needs no open dialog and no visible row, which lets a test reach hidden services and ones
    // that the row would refuse.
    void choose(int service) { scene().openNpc(NpcChoice::Service, service); }

    /// Opens the dialog of the first NPC that offers the service, and taps its row.
    testing::AssertionResult ask(int service) {
        // Searches the player's whole NPC list in its own order, not just those standing on the
        // current map, and opens the dialog by id.
        for (const NpcObjectOpen& npc : player().npcOpens) {
            if (std::ranges::count(npc.services, service) == 0) continue;
            openNpcDialog(scene(), npc.id);
            // The row is found by its present text, including any note on level or waiting time,
            // so a change of state cannot make the tap miss.
            return play("tap \"" + row(service).text + "\"\nwait 1");
        }
        return testing::AssertionFailure() << "nobody offers service " << service;
    }

    void closeAll() {
        // Goes through the whole window table, so a test need not know which window a service
        // opened.
        for (const WindowRule& rule : windowRules()) scene().windows().close(rule.tag);
    }
    bool anyWindowIsOpen() const {
        return std::ranges::any_of(windowRules(), [this](const WindowRule& rule) { return isOpen(rule.tag); });
    }
};

TEST_F(NpcServices, EveryRowOfEveryNpcLeadsSomewhere) {
    // These act on the map, or only have something to say to this character.
    const auto staysQuiet = [](int service) {
        // A 0 is an empty slot in an NPC's list and gets no row, so there is nothing to tap.
        return isOneOf(service, 0, kFightStranger, kStartEscort, kEscortReward, kWakeTurret, kActivateAltar,
                       kReturnToField, kRestartTower, kAttendance, kEnterFactionBattle);
    };
    ASSERT_TRUE(start(HeroClass::Spellblade, kMaxHeroLevel));
    for (const NpcObjectOpen& npc : player().npcOpens) {
        // The collector comes to a field asking for one of the charms.
        if (npc.id == npcid::kCollector) player().campaignNodeId = item::kFirstCharm;
        for (const int service : npc.services) {
            if (staysQuiet(service)) continue;
            const std::string text = row(service).text;
            SCOPED_TRACE(npc.name + ": " + text);
            // A service that reads like the Close row would let the tap end the dialog without
            // trying the service.
            ASSERT_NE(text, row(kClose).text);
            openNpcDialog(scene(), npc.id);
            ASSERT_TRUE(driver.tap(text));

            // A tap may end in three ways: a further list in the same dialog, which must offer a
            // way back, a journey to another map, or a window of its own.
            if (isOpen(WindowTag::Npc)) {
                EXPECT_TRUE(driver.sees("Back"));
            } else if (world().map.id() != mapid::kMainTown) {
                // A travel row is named after the map it leads to, so the text also proves the
                // arrival. The antechamber is the exception, as its row carries the name of the
                // hunting ground.
                EXPECT_EQ(service == kEnterAntechamber ? world().mapName(mapid::kHuntingGround) : world().mapName(),
                          text);
                // Without the return, each later row would look like a journey, since the map
                // would still differ from the main town.
                world().goTo(mapid::kMainTown);
            } else {
                EXPECT_TRUE(anyWindowIsOpen());
            }
            closeAll();
        }
    }
    // After all these visits the saved character must still load.
    EXPECT_TRUE(restart());
}

TEST_F(NpcServices, EachRowOfTheSmithsOpensItsOwnWork) {
    // In numbers, so that a name with the wrong number shows too.
    const std::map<int, int> modeOfService{
        {58, 8},    {59, 9},    {62, 10},   {63, 34},   {64, 35},   {66, 36},    {81, 22},   {100, 2},
        {101, 3},   {102, 13},  {103, 14},  {104, 37},  {105, 371}, {110, 1},    {115, 16},  {116, 4},
        {117, 5},   {118, 17},  {127, 6},   {137, 7},   {139, 12},  {554, 31},   {665, 32},  {666, 33},
        {3004, 21}, {3006, 38}, {3007, 39}, {3008, 40}, {3016, 41}, {3017, 411}, {3018, 412}};
    ASSERT_TRUE(start(HeroClass::Knight, kMaxHeroLevel));
    std::set<std::string> titles;
    for (const auto& [service, mode] : modeOfService) {
        const std::string title = Smithy(player(), game().random(), static_cast<SmithMode>(mode)).title();
        // The title is the only sign of the mode on the screen, so two modes with one title would
        // let a wrong mapping pass.
        EXPECT_TRUE(titles.insert(title).second) << title << " does not tell two modes apart";
        ASSERT_TRUE(ask(service));
        EXPECT_TRUE(isOpen(WindowTag::Smith) && driver.sees(title)) << service << ": " << title;
        closeAll();
    }
}

TEST_F(NpcServices, TheSageUsesUpTheItemOfEachReset) {
    ASSERT_TRUE(startEmpty(HeroClass::Knight, 250));
    hero().spentPoints = {50, 0, 0, 0};
    promote(12, kTierOfMasterSkills);
    grantMasterSkills(player());
    learn(skill::kLunge, 7);
    learn(skill::kShieldMastery, 4);
    const ItemPtr pet = wearPet(40, {{skill::kFlameStar, 9}});

    struct Row {
        int service;
        int itemId;
        // A reference to the live value, so the same row reads it before and after the reset. The
        // skill, hero and pet it points into must therefore stay in place throughout the loop.
        const int& changed;
        int to;
    };
    // The rebirth has to come last. It also clears the class skills and the potential, so in an
    // earlier place it would leave those rows at 0 already and fail the check that something is
    // there to reset.
    for (const Row& row :
         {Row{kResetSkills, item::kSkillReset, findLearnedSkill(player(), skill::kLunge)->level, 0},
          Row{kResetMasterSkills, item::kMasterSkillReset, findLearnedSkill(player(), skill::kShieldMastery)->level, 0},
          Row{kResetPotential, item::kPointReset, hero().spentPoints[0], 0},
          Row{kResetPet, item::kPetReset, pet->lineValue(pet_line::kMainSkill), 0},
          Row{kRebirth, item::kRebirthToken, hero().resets, 13}}) {
        SCOPED_TRACE(row.service);
        give(row.itemId);
        ASSERT_TRUE(ask(row.service));
        // Opening the confirmation must not reset anything yet; only the OK does.
        EXPECT_NE(row.changed, row.to);
        ASSERT_TRUE(play("tap \"OK\"\nwait 1"));
        EXPECT_EQ(row.changed, row.to);
        EXPECT_EQ(countInBag(player(), row.itemId), 0);
        EXPECT_TRUE(worldAnswers());
    }
    EXPECT_TRUE(restart());
}

TEST_F(NpcServices, EachFactionHasAStewardWhoSwearsTheHeroInAndOut) {
    ASSERT_TRUE(startEmpty(HeroClass::Knight, 100));
    // One number serves as both the travel service and the id of the faction's map, which is why
    // the map can be compared with the loop variable.
    for (int faction = kFirstFactionTravel; faction <= kLastFactionTravel; ++faction) {
        ASSERT_TRUE(ask(faction));
        ASSERT_EQ(world().map.id(), faction);
        // The list alone is not enough: the steward must also stand on this map.
        EXPECT_TRUE(std::ranges::any_of(player().npcOpens, [this](const NpcObjectOpen& npc) {
            return std::ranges::count(npc.services, kFaction) > 0 && world().map.findNpc(npc.id);
        }));

        give(item::kScoreToken);
        ASSERT_TRUE(ask(kFaction));
        ASSERT_TRUE(play("tap \"Join\"\nwait 1\ntap \"OK\"\nwait 1"));
        // Membership shows at once as a mark on the travel row of the hero's own faction.
        EXPECT_EQ(row(faction).text, world().mapName() + " (*)");

        give(item::kRebirthMaterial3);
        ASSERT_TRUE(ask(kFaction));
        ASSERT_TRUE(play("tap \"Leave\"\nwait 1\ntap \"OK\"\nwait 1"));
        // Back to 0, which means no faction, so the next pass can join another one.
        EXPECT_EQ(character().thelucChoice, 0);
    }
}

TEST_F(NpcServices, OnlyAHeroOfAFactionEntersTheFactionBattle) {
    ASSERT_TRUE(startEmpty(HeroClass::Knight, kMaxHeroLevel));
    // Without a faction the row is red, and tapping it gives a reason but neither moves the hero
    // nor opens a window.
    EXPECT_EQ(row(kEnterFactionBattle).color, color::kRed);
    ASSERT_TRUE(ask(kEnterFactionBattle));
    EXPECT_EQ(world().map.id(), mapid::kMainTown);
    EXPECT_TRUE(driver.sees("Join a faction before you enter its battle"));
    EXPECT_FALSE(anyWindowIsOpen());
    EXPECT_TRUE(worldAnswers());

    // The faction is stored as its map id. Writing it directly breaks the character's seal, so it
    // is sealed again before the game checks it.
    character().thelucChoice = mapid::kFirstFaction;
    sealAfresh(character());
    EXPECT_NE(row(kEnterFactionBattle).color, color::kRed);
    ASSERT_TRUE(ask(kEnterFactionBattle));
    EXPECT_EQ(world().map.id(), mapid::kFactionBattle);
}

TEST_F(NpcServices, AttendanceTakesACharacterOfTheAccountThatIsSignedIn) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(ask(kAttendance));
    EXPECT_TRUE(driver.sees(game().getText(Text::SignInToSave)));
    EXPECT_TRUE(worldAnswers());

    // The signed-in account and the one the character is bound to are given the same number, as
    // the title of the test demands.
    player().accountId = character().boundAccountId = 12;
    sealAfresh(character());
    ASSERT_TRUE(ask(kAttendance));
    EXPECT_TRUE(isOpen(WindowTag::Attendance));
}

TEST_F(NpcServices, TheHiddenOnesHaveNoRowButStillOpen) {
    ASSERT_TRUE(start(HeroClass::Knight, 50));
    const std::map<int, WindowTag> windows{{kHandIn, WindowTag::HandIn},
                                           {kTreasureWheel, WindowTag::TreasureWheel},
                                           {kBlessing, WindowTag::Blessing},
                                           {kLuckySticks, WindowTag::LuckySticks}};
    NpcObjectOpen& smith = *player().npcOpens.find(npcid::kSmith);
    for (const auto& [service, window] : windows) {
        smith.services = {service};
        // The check value covers the list of services, so it is made again after each edit. With
        // the old one the dialog would show an error instead of the smith.
        smith.staticCk = getStaticCk(smith);
        openNpcDialog(scene(), smith.id);
        EXPECT_FALSE(driver.sees(row(service).text)) << service;
        choose(service);
        EXPECT_TRUE(isOpen(window)) << service;
        closeAll();
    }
}

TEST_F(NpcServices, ARowBelowItsLevelIsRedAndRefuses) {
    // One level short of the 150 that the second wings need, so the two rows show an open and a
    // refused service side by side.
    ASSERT_TRUE(start(HeroClass::Knight, 149));
    EXPECT_EQ(row(kCraftWings1).text, "Craft Wings 1");
    EXPECT_EQ(row(kCraftWings2).text, "Craft Wings 2(Level 150)");
    EXPECT_EQ(row(kCraftWings2).color, color::kRed);
    // The refusal sits behind the row, not just in its colour, since this call never taps it.
    choose(kCraftWings2);
    EXPECT_TRUE(driver.sees("Requires Level 150"));
    EXPECT_FALSE(anyWindowIsOpen());
}

TEST_F(NpcServices, RowsTellHowTheServiceStandsForThisCharacter) {
    ASSERT_TRUE(start(HeroClass::Spellblade, 200));
    const std::string arena = player().worldObjects.find(mapid::kArena)->name;
    const std::string faction = player().worldObjects.find(mapid::kFirstFaction)->name;
    struct Case {
        const char* what;
        std::function<void(CharObject&)> change;
        int service;
        std::string text;
        Color color;
    };
    // Each case starts from the same level 200 Spellblade, and some rely on that without a change:
    // 200 is too low for the 300 of the wing punch. Others sit on both sides of a limit, such as
    // 49 and 50 attendances, or 199 and 200 for the orb.
    const Case cases[]{
        {"an attendance short", [](CharObject& c) { c.adsWatched = 49; }, kExchangeBook150,
         "Đổi sách Kỹ năng 150 (Cần 50 lần điểm danh)", color::kRed},
        {"enough attendances", [](CharObject& c) { c.adsWatched = 50; }, kExchangeBook150, "Đổi sách Kỹ năng 150",
         color::kAmber},
        {"too low, and closed", [](CharObject& c) { c.hero.level = 49; }, kEnterArena, arena + " (Level 50)",
         color::kRed},
        {"own faction", [](CharObject& c) { c.thelucChoice = mapid::kFirstFaction; }, kFirstFactionTravel,
         faction + " (*)", color::kGreen},
        {"own faction, too low",
         [](CharObject& c) {
             // Both notes would apply here. The level note replaces the faction mark, and red
             // replaces green.
             c.thelucChoice = mapid::kFirstFaction;
             c.hero.level = 1;
         },
         kFirstFactionTravel,
         faction + " (Level " + std::to_string(player().worldObjects.find(mapid::kFirstFaction)->requiredLevel) + ")",
         color::kRed},
        {"bounty waits", [](CharObject& c) { c.bountyCount = 3; }, kBounty, "Bounty (3 minutes)", color::kRed},
        {"bounty killed", [](CharObject& c) { c.bountyMonster = -1; }, kBounty, "Bounty (Reward)", color::kGreen},
        {"bounty drawn", [](CharObject& c) { c.bountyMonster = 12; }, kBounty, "Bounty (Hand in)", color::kAmber},
        {"bounty to draw", [](CharObject&) {}, kBounty, "Bounty (Accept)", color::kAmber},
        {"no faction yet", [](CharObject&) {}, kFaction, "Join Faction", color::kAmber},
        {"a faction", [](CharObject& c) { c.thelucChoice = mapid::kFirstFaction; }, kFaction, "Faction Info",
         color::kAmber},
        {"too low for factions", [](CharObject& c) { c.hero.level = 99; }, kFaction, "Join  Faction(Level 100)",
         color::kRed},
        {"locked chest", [](CharObject&) {}, kExtraChest, "Extra chest(locked)", color::kRed},
        {"second locked chest", [](CharObject&) {}, kSecondExtraChest, "Extra chest 2(locked)", color::kRed},
        {"too low to train", [](CharObject& c) { c.hero.level = 49; }, kTraining, "Training(Level 50)", color::kRed},
        {"no sect", [](CharObject& c) { c.hero.heroClass = HeroClass{41}; }, kQuestList, "Gia nhập môn phái",
         color::kAmber},
        {"a sect", [](CharObject&) {}, kQuestList, "Challenge", color::kAmber},
        {"too low to punch wings", [](CharObject&) {}, kPunchWings, "Socket hole punch Wings 3(Level 300)",
         color::kRed},
        {"too low for the talisman", [](CharObject& c) { c.hero.level = 219; }, kRaiseSkillTalisman,
         "Upgrade Talisman of Arts (Level 220)", color::kRed},
        {"too low for the orb", [](CharObject& c) { c.hero.level = 199; }, kCraftOrb,
         "Craft Orb of Binding (Level 200)", color::kRed},
        {"the orb", [](CharObject& c) { c.hero.level = 200; }, kCraftOrb, "Craft Orb of Binding (Veilbinder)",
         color::kMagenta},
        {"too low for the map", [](CharObject& c) { c.hero.level = 49; }, kExchangeTreasureMap,
         "Exchange [Treasure Map](Level 50)", color::kRed},
        {"master skills", [](CharObject&) {}, kResetMasterSkills, "Reset skills Master", color::kAmber},
        {"socket jewels", [](CharObject&) {}, kSetSocketJewel, "Inlay Socket Option", color::kAmber},
        {"socket jewels out", [](CharObject&) {}, kRemoveSocketJewel, "Cancel Socket Option", color::kAmber},
        {"souls", [](CharObject&) {}, kGraftSouls, "Match higher souls", color::kAmber},
    };
    const CharObject before = character();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the copy keeps one case from leaking into the next. The seal comes last
        // because it has to match the final values.
        character() = before;
        c.change(character());
        sealAfresh(character());
        const ServiceRow shown = row(c.service);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.color, c.color);
    }
}

TEST_F(NpcServices, AnInstanceThatIsStillClosedAsksForATicket) {
    ASSERT_TRUE(start(HeroClass::Knight, kMaxHeroLevel));
    WorldObject& arena = *player().worldObjects.find(mapid::kArena);
    // The waiting time appears in the row as 7 minutes, and the edited record needs a new seal.
    arena.campaignCount = 7;
    reseal(arena);
    give(item::kInstanceTicket);
    EXPECT_EQ(row(kEnterArena).text, arena.name + " (7 minutes)");

    // Choosing the closed arena only asks, and the hero stays in town until the ticket is
    // confirmed.
    choose(kEnterArena);
    EXPECT_EQ(world().map.id(), mapid::kMainTown);
    ASSERT_TRUE(play("wait 1\ntap \"OK\""));
    EXPECT_EQ(world().map.id(), mapid::kArena);
}

TEST_F(NpcServices, TheTowerRestartsOnlyOnceAFloorIsCleared) {
    ASSERT_TRUE(start());
    const WorldObject& tower = *player().worldObjects.find(mapid::kTower);
    choose(kRestartTower);
    EXPECT_FALSE(anyWindowIsOpen());
    EXPECT_FALSE(driver.sees(tower.name)) << "a red row refuses without a word";

    // The row shows this number after the tower's name, and the restart sets it back to 0. At 0
    // there is no floor to give up, which is why the first attempt did nothing.
    character().idx50 = 3;
    game().resealCharacter();
    EXPECT_EQ(row(kEnterTower).text, tower.name + " 3 (Level " + std::to_string(tower.requiredLevel) + ")");
    give(item::kForgedRelic);
    choose(kRestartTower);
    ASSERT_TRUE(play("wait 1\ntap \"OK\""));
    EXPECT_EQ(character().idx50, 0);
}

TEST_F(NpcServices, TheListsLeadToTownsAndClassesAndBack) {
    ASSERT_TRUE(start());
    openNpcDialog(scene(), 13);
    // Town is a row of the first page, so being able to tap it after Back proves that Back
    // returned there.
    ASSERT_TRUE(play("tap \"Challenge\"\nexpect \"Accept Toadstools Walking (Lv.1)\"\ntap \"Back\"\ntap \"Town\""));
    ASSERT_TRUE(play("tap \"Sylvane\""));
    EXPECT_EQ(world().map.id(), mapid::kForestTown);
    EXPECT_TRUE(worldAnswers());

    player().wornItems.clear();
    give(item::kClassChange);
    scene().openNpc(NpcChoice::Tap, npcid::kClassMaster);
    ASSERT_TRUE(driver.tap(row(kChangeClass).text));
    ASSERT_TRUE(driver.tap(player().heroOpens.find(HeroClass::Archer)->name));
    ASSERT_TRUE(play("wait 1\nexpect \"Change class: \"\ntap \"OK\""));
    EXPECT_EQ(player().hero().heroClass, HeroClass::Archer);
}

TEST_F(NpcServices, ARowCarriesItsSlotOrItsPlaceInAListAndStandsInTheOrderOfThePage) {
    ASSERT_TRUE(start(HeroClass::Knight, 200));
    // Reads the open dialog from top to bottom as pairs of service and index, or gives an empty
    // list when no NPC dialog is open.
    const auto page = [this] {
        std::vector<std::pair<int, int>> rows;
        const NpcView* view = scene().windows().find<NpcView>();
        if (!view) return rows;
        const float top = view->rows().front()->position().y;
        for (const ControlObject* row : view->rows()) {
            // The number of rows read so far is the place of this one, so the third row must stand
            // 60 below the first. A skipped slot may therefore leave no gap.
            EXPECT_FLOAT_EQ(row->position().y, top - 30.0f * static_cast<float>(rows.size()));
            rows.emplace_back(row->controlId, row->controlIndex);
        }
        return rows;
    };
    using Rows = std::vector<std::pair<int, int>>;

    NpcObjectOpen& smith = *player().npcOpens.find(npcid::kSmith);
    smith.services = {0, kHandIn, kCraftWings2, 0, kCraftWings1};
    smith.staticCk = getStaticCk(smith);
    openNpcDialog(scene(), smith.id);
    // Slots count from 1 and include those that show nothing: the second wings are third in the
    // list and keep index 3, the first wings are fifth and keep 5, though they stand first and
    // second on the page.
    EXPECT_EQ(page(), (Rows{{kCraftWings2, 3}, {kCraftWings1, 5}, {kClose, NpcView::kLastRowIndex}}));
    // The row's check value is made from both numbers, and holds.
    ASSERT_TRUE(driver.tap(row(kCraftWings1).text));
    EXPECT_FALSE(isOpen(WindowTag::Npc));
    closeAll();

    openNpcDialog(scene(), 13);
    ASSERT_TRUE(driver.tap(row(kQuestList).text));
    const Rows quests = page();
    ASSERT_GE(quests.size(), 2u);
    // Rows of a list count from 0 instead. The last one is left out, as it is the Back row with
    // its own fixed index.
    for (std::size_t place = 0; place + 1 < quests.size(); ++place) {
        EXPECT_EQ(quests[place].second, static_cast<int>(place));
    }
    EXPECT_EQ(quests.back(), std::pair(kBack, NpcView::kLastRowIndex));
    ASSERT_TRUE(driver.tap(row(kBack).text));
    EXPECT_EQ(page().back(), std::pair(kClose, NpcView::kLastRowIndex));
}

TEST_F(NpcServices, TheQuestListSaysWhatEachQuestAwaits) {
    ASSERT_TRUE(start(HeroClass::Knight, kMaxHeroLevel));
    struct Case {
        int step;
        const char* format;
        Color color;
    };
    const Case cases[]{
        {quest_step::kOffered, "Accept %s (Lv.%d)", color::kAmber},
        {quest_step::kHuntingBoss, "Deliver Item Quest %s (Lv.%d)", color::kMagenta},
        {quest_step::kRewardDue, "Reward %s (Lv.%d)", color::kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        QuestObjectOpen& quest = *player().questOpens.find(1);
        // The step decides both the wording and the colour of the row, and the quest needs a new
        // seal once it is changed.
        quest.step = c.step;
        reseal(quest);
        openNpcDialog(scene(), quest.npcId);
        ASSERT_TRUE(driver.tap(row(kQuestList).text));
        const NpcView* view = scene().windows().find<NpcView>();
        ASSERT_TRUE(view);
        // The row's text is its last child, so a child added behind it would make this cast fail
        // or read the wrong label.
        const auto* label = dynamic_cast<const Label*>(view->rows().front()->children().back().get());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), formatText(c.format, quest.name, quest.requiredLevel));
        EXPECT_EQ(label->color(), c.color);
        closeAll();
    }
}

TEST_F(NpcServices, ThoseOfTheMapActOnIt) {
    ASSERT_TRUE(start(HeroClass::Knight, 200, mapid::kAssassinPass));
    const std::size_t enemies = world().map.enemies.size();
    // The stranger turns from an NPC into an enemy: he must be gone from the one list and add
    // exactly one to the other.
    choose(kFightStranger);
    EXPECT_EQ(world().map.findNpc(npcid::kStranger), nullptr);
    EXPECT_EQ(world().map.enemies.size(), enemies + 1);

    world().goTo(mapid::kSoulTown);
    // Counted after the journey, since each map has its own portals.
    const std::size_t portals = world().map.portals.size();
    choose(kActivateAltar);
    EXPECT_EQ(world().map.portals.size(), portals + 1);
    // The service wakes a turret that stands on the map, so one is placed first.
    world().map.addNPCToMap(npcid::kDormantTurret, world().map.centre());
    choose(kWakeTurret);
    EXPECT_EQ(world().map.allies.size(), 1u);

    choose(kEnterEscort);
    choose(kStartEscort);
    const std::size_t owned = player().bagItems.size();
    // Asked for too early, the reward is refused with a hint on where to go.
    choose(kEscortReward);
    EXPECT_TRUE(driver.sees("Go to Pilgrim Oda"));
    // One below the first map value already counts as a finished escort.
    player().mapKillCount = player().mapValues.front() - 1;
    const int gold = character().gold;
    choose(kEscortReward);
    // Either a new item or more gold is accepted as proof of the payment.
    EXPECT_TRUE(player().bagItems.size() > owned || character().gold > gold);

    // The way back is normally left by an earlier journey; here it is set by hand to a known map
    // and point.
    world().trip.returnMapId = 7;
    world().trip.returnPoint = {600, 500};
    choose(kReturnToField);
    EXPECT_EQ(world().map.id(), 7);
}

TEST_F(NpcServices, TheEscortRewardWaitsForRoomForWhicheverGearIsDrawn) {
    ASSERT_TRUE(start(HeroClass::Knight, 200, mapid::kEscort));
    choose(kStartEscort);
    player().mapKillCount = player().mapValues.front() - 1;
    // The items and the occupied cells are kept apart, so both are cleared before the bag is
    // filled in a pattern.
    player().bagItems.clear();
    player().bagCells.fill(false);
    // The cells of a chessboard: half the bag, and no two side by side.
    fillBagFreeing([](int row, int column) { return (row + column) % 2 == 0; });
    const std::size_t items = player().bagItems.size();
    const int gold = character().gold;

    choose(kEscortReward);
    EXPECT_TRUE(driver.sees("Not enough room in the bag"));
    // A refused payment must leave the escort complete, with items and gold untouched, so the hero
    // can make room and ask again.
    EXPECT_TRUE(isEscortComplete(player()));
    EXPECT_EQ(player().bagItems.size(), items);
    EXPECT_EQ(character().gold, gold);

    // The top three rows, freed, hold any piece of gear.
    fillBagFreeing([](int row, int) { return row < 3; });
    choose(kEscortReward);
    // Payment ends the completed state, so the same escort does not go on offering its reward.
    EXPECT_FALSE(isEscortComplete(player()));
    EXPECT_GT(character().gold, gold);
    // The bag's filling is skill books, so the one other item is the gear that was drawn.
    EXPECT_EQ(
        std::ranges::count_if(player().bagItems, [](const ItemPtr& item) { return item->itemId != item::kSkillBook; }),
        1);
}

TEST_F(NpcServices, AMissingOrEditedNpcStillHasAWayOut) {
    ASSERT_TRUE(start());
    // Changing a service without a new check value makes the smith count as edited.
    ++player().npcOpens.find(npcid::kSmith)->services[0];
    const std::pair<int, std::vector<std::string>> npcs[]{{npcid::kSmith, {}},
                                                          {4444, {"missing or damaged NPC: 4444"}}};
    // Both cases show the same error dialog, but only the unknown id is also reported as a
    // problem. In each, Close has to lead back to a world that still responds.
    for (const auto& [npc, missing] : npcs) {
        scene().openNpc(NpcChoice::Tap, npc);
        EXPECT_TRUE(driver.sees("ERROR NPC ID"));
        EXPECT_EQ(driver.takeProblems(), missing);
        ASSERT_TRUE(play("tap \"Close\""));
        EXPECT_TRUE(worldAnswers());
    }
}

}  // namespace
}  // namespace velor
