// The windows of the world screen.
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "engine/strings.h"
#include "gallery.h"
#include "rules/bag_grid.h"
#include "rules/skill_points.h"
#include "rules/stats/pet_stats.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "views/hero/theluc_view.h"
#include "views/smith/events/exchanges.h"
#include "world/loop/prison.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr Vec2 kMiddle{400, 240};

// One window to photograph: the name of its picture and the function that opens it. A plain
// function pointer takes scene callbacks and lambdas without captures alike, and lets the table be
// constexpr.
struct Exhibit {
    const char* name;
    void (*open)(city&);
};

void openVideoOffer(city& scene) {
    // Zero is written and resealed before the window opens, so the offer does not depend on what
    // the character held before.
    scene.character().videoTime = 0;
    scene.game().resealCharacter();
    cityVideoCallback(scene);
}

void openSetCard(city& scene) {
    // Made at the best grade and kept out of the bag, for the sword is needed only for its card.
    const ItemPtr sword = scene.game().newItem(item::kSetSword, {.noBag = true, .grade = ItemRequest::kBestGrade});
    scene.viewItem(sword, false, kMiddle, {});
}

// Shot from top to bottom, with the windows closed in between, so no entry may count on one before
// it being open. The names become file names and have to be unique, or a later picture would
// overwrite an earlier one.
constexpr Exhibit kExhibits[] = {
    {"dialog", [](city& s) { s.viewDialog({.text = s.game().getText(Text::ConfirmUpload), .confirm = true}); }},
    {"prison_notice", [](city& s) { showPrisonNotice(s.world()); }},
    {"consumables", menuItemEpandCallback},
    {"settings", citySoundCallback},
    {"gift_code_local", cityGiftcodeCallback},
    {"gift_code_online", openGiftcode},
    {"rename", menuPutnameCallback},
    {"auto_play", menuSkillAutoCallback},
    {"extra_buttons", menuButtonExtCallback},
    {"minimap", citySmallMapCallback},
    {"teleport", [](city& s) { openPort(s, TeleportMode::Paid); }},
    {"skill_picker", [](city& s) { openSetting(s, PickerKind::Any); }},
    {"progress", [](city& s) { s.viewProgressOpen(TimedAction::OpenMapChest, 0); }},
    {"quest_log", cityQuestCallback},
    {"gold_exchange", menuSilverCallback},
    {"hand_in", openDatau},
    {"bounty", openSatthu},
    {"bag", cityBagCallback},
    {"chest", [](city& s) { openCube(s, Location::FirstChest); }},
    {"card_item", openSetCard},
    {"card_preview", [](city& s) { s.viewItemOpen(*s.player().itemOpens.find(item::kWings2A), kMiddle, {}); }},
    {"card_skill", [](city& s) { s.viewSkill(s.player().learnedSkills.back(), true, kMiddle); }},
    {"card_skill_preview", [](city& s) { s.viewSkillOpen(*s.player().skillOpens.find(skill::kMeridian), kMiddle); }},
    {"card_faction_skill_preview",
     [](city& s) {
         // The skill's id is worked out from the same map id that the "faction" entry opens, so
         // both pictures belong to one faction.
         s.viewSkillOpen(*s.player().skillOpens.find(skill::ofFactionFragment(mapid::kFirstFaction)), kMiddle);
     }},
    {"hero", cityCharCallback},
    {"meridians", cityKinhmachCallback},
    {"faction", [](city& s) { s.windows().open<ThelucView>(mapid::kFirstFaction); }},
    {"lucky_sticks", [](city& s) { openXinXam(s, 0); }},
    {"treasure_wheel", [](city& s) { openBatbao(s, WindowTag::TreasureWheel); }},
    {"blessing", [](city& s) { openBatbao(s, WindowTag::Blessing); }},
    {"achievements", cityArchiCallback},
    {"golden_items", cityHoangkimCallback},
    {"guide", cityGuideCallback},
    {"video_offer", openVideoOffer},
};

TEST_P(Gallery, Windows) {
    ASSERT_TRUE(startVeteran(HeroClass::Knight, 200));
    // The "card_skill" exhibit takes the last learned skill, so at least one has to be learned
    // before the loop.
    learn(42, 5);
    for (const int id :
         {item::kSetBow, item::kWings1B, item::kMount, item::kForgeStone, item::kSureStone, kSetHelmet}) {
        give(id);
    }
    for (const Exhibit& exhibit : kExhibits) {
        exhibit.open(scene());
        shoot(formatText("windows/%s", exhibit.name));
        closeWindows();
    }

    // The pet comes after the table, so the exhibits show a hero without it. wear() changes only
    // the item and the list of worn items, which is why the scene is told to update the pet before
    // its window opens.
    wear(item::kPet, slot::kPet);
    scene().updatePetUpc();
    openPet(scene());
    shoot("windows/pet");
    closeWindows();

    for (const auto& [name, mapId] :
         {std::pair("battle_table", 40), std::pair("clan_war_table", 42), std::pair("arena_table", 30)}) {
        // Each table is photographed on a map of its own, first as it stands during the event and
        // then as it stands at the end.
        scene().world().goTo(mapId);
        for (const bool ended : {false, true}) {
            menuTkRankCallback(scene(), ended);
            // "battle_table" gives windows/battle_table and then windows/battle_table_ended.
            shoot(formatText(ended ? "windows/%s_ended" : "windows/%s", name));
            closeWindows();
        }
    }
}

TEST_P(Gallery, Skills) {
    for (const HeroClass heroClass : kHeroClasses) {
        // A launch for each class keeps the former hero's windows and state out of the next
        // pictures.
        driver.launch();
        ASSERT_TRUE(start(heroClass, 200));
        citySkillCallback(scene());
        shoot(formatText("skills/tree_%d", heroClass));
        closeWindows();
        // The tree is photographed before this, since raising the tier and granting the master
        // skills changes the hero. Resealing follows both changes and comes before the next
        // window.
        player().hero().masterTier = kTierOfMasterSkills;
        grantMasterSkills(player());
        game().resealCharacter();
        openMasterSkill(scene());
        shoot(formatText("skills/master_%d", heroClass));
    }
}

TEST_P(Gallery, Trade) {
    using enum ShopKind;
    using enum Exchange;
    ASSERT_TRUE(startVeteran(HeroClass::Archer, 200));
    for (const ShopKind kind : {Weapons, Armour, Jewellery, Potions, Wings, Money, Honour}) {
        openShop(scene(), kind);
        // The file is named by the number of the kind, so renumbering the enum renames the
        // pictures.
        shoot(formatText("trade/shop_%03d", kind));
        closeWindows();
    }
    for (const Exchange exchange : {Decree, TreasureMap, EventDraw, Book120, Book150, GoldenBox, Collector}) {
        // The collector comes to a field asking for one of the charms.
        if (exchange == Collector) player().campaignNodeId = item::kFirstCharm;
        openEvent(scene(), exchange, 0);
        shoot(formatText("trade/exchange_%04d", exchange));
        closeWindows();
    }
}

TEST_P(Gallery, Npcs) {
    ASSERT_TRUE(startVeteran(HeroClass::Knight, 200));
    for (const auto& npc : player().npcOpens) {
        // The script command brings up what the character offers, and the shot's own wait lets it
        // arrive. Numbers are padded, so 7 becomes npcs/07.
        ASSERT_TRUE(play(formatText("npc %d", npc.id)));
        shoot(formatText("npcs/%02d", npc.id));
        closeWindows();
    }
}

// Shows each smithing mode once, with its panel filled as a player would fill it. The materials
// are those of the first smith case for the mode: they go into the bag, the smithy opens, and they
// are dragged over one by one.
TEST_P(Gallery, Smith) {
    constexpr Grid kPanel{6, 4};
    ASSERT_TRUE(startRich());
    std::map<SmithMode, int> shown;
    for (const SmithCase& run : smithCases()) {
        // A mode not met before starts at 0 and goes on; later cases of the same mode are skipped.
        if (shown[run.mode]++ > 0) continue;
        const ItemList items = make(run.panel);
        // The items have to be in the bag before the smithy opens, since they are dragged from
        // there.
        for (const ItemPtr& item : items)
            putInBag(player(), item, game().getBox(*player().itemOpens.find(item->itemId)));
        openSmithy0(scene(), run.mode, 1);
        driver.wait(0.5f);

        // Keeps its own account of the 6 x 4 = 24 cells, so that each item is dropped where the
        // ones before it leave room. It starts afresh for each mode.
        std::array<bool, 24> taken{};
        for (const ItemPtr& item : items) {
            const ItemObjectOpen& definition = *player().itemOpens.find(item->itemId);
            // An item that does not fit makes value() throw, which fails the test.
            const int cell = kPanel.firstFit(taken, definition).value();
            kPanel.mark(taken, cell, definition, true);
            // The drop aims at the item's middle, not its corner: an item 2 wide and 3 high at
            // cell 0 gives 0 + 1 + 1 * 6 = 7, the second cell of the second row.
            const int middle = cell + definition.width / 2 + definition.height / 2 * kPanel.columns;
            dragFromBag(*item, gridCell({94, 335}, kPanel.columns, middle));
        }
        shoot(formatText("smith/%03d", run.mode));
        closeWindows();
        // The list and the map of taken cells are cleared together. With the cells left marked,
        // the next mode's items would find less room.
        player().bagItems.clear();
        player().bagCells.fill(false);
    }
}

}  // namespace
}  // namespace velor
