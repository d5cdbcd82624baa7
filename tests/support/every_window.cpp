/*
 * Lists the game's windows in one table, each with a tag, a function that opens it and, for some,
 * a script to run first. Windows that open with a plain call use the game's own callbacks or a
 * short lambda. The helpers above the table first bring the hero into a state that gives the
 * window something to show, and then open it the same way. Callers walk the table through
 * `everyWindow()`, run the script and call the function with the city screen.
 */
#include "support/every_window.h"

#include <utility>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/smith_modes.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/skill_points.h"
#include "rules/stats/pet_stats.h"
#include "scene/city.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "scene/windows/window_stack.h"
#include "views/hero/theluc_view.h"
#include "views/misc/ads_gifttime.h"
#include "views/smith/events/exchanges.h"

namespace velor {
namespace {

using enum WindowTag;

// Adds full stacks until `newItem` returns nothing, so the loop relies on the bag having an end.
void openFullBag(city& scene) {
    while (scene.game().newItem(item::kSmallHpPotion, kMaxStack)) continue;
    cityBagCallback(scene);
}

/// The longest card there is: a set weapon with souls, all its options and sockets.
void openLongestCard(city& scene) {
    // `noBag` keeps the sword out of the bag, so this works whether or not the bag has room.
    const ItemPtr sword = scene.game().newItem(item::kSetSword, {.noBag = true, .grade = ItemRequest::kBestGrade});
    sword->soulCode = 111111;
    // Gives every line the value of one existing line, so that no line of the card stays empty.
    sword->lines.fill(sword->line(4));
    scene.viewItem(sword, false, {400, 240}, {});
}

void openMastersSkills(city& scene) {
    HeroObject& hero = scene.player().hero();
    // `exchange` sets the tier and returns the old one, so the skills are granted only to a hero
    // who had no tier yet, and a second call does not grant them again.
    if (std::exchange(hero.masterTier, kTierOfMasterSkills) == 0) grantMasterSkills(scene.player());
    // Comes after the direct changes to the hero, so that the seal covers them.
    scene.game().resealCharacter();
    openMasterSkill(scene);
}

void openGrownPet(city& scene) {
    // A hero who already wears a pet keeps it, so repeated calls do not add a second one.
    if (!findWornPet(scene.player())) {
        const ItemPtr pet = scene.game().newItem(item::kPet, {.noBag = true});
        // A pet made outside the bag has no place yet, so location and cell are set by hand to
        // those of a worn one.
        pet->itemLocation = Location::WornByHero;
        pet->cell = slot::kPet;
        pet->lineCode(pet_line::kLevel) = 90;
        // The seal has to follow the last change to the pet, here its level of 90.
        scene.game().reseal(*pet);
        scene.player().wornItems.push_back(pet);
        scene.updatePetUpc();
    }
    openPet(scene);
}

void openVideoOffer(city& scene) {
    // Clears the time of the last video and seals the character again before the callback looks at
    // it.
    scene.character().videoTime = 0;
    scene.game().resealCharacter();
    cityVideoCallback(scene);
}

void openBattleTable(city& scene) {
    menuTkRankCallback(scene, false);
}

// Names are unique but tags are not: `ItemCard` and `Consumables` share `Info`, and both tables
// share `BattleTable`. Whatever tells the cases apart has to use the name. The lambdas must not
// capture anything, since `open` is a plain function pointer.
constexpr WindowCase kCases[]{
    {"Dialog", Dialog, [](city& scene) { scene.viewDialog({.text = "Is this quick?", .confirm = true}); }},
    {"Settings", Settings, citySoundCallback},
    {"LocalGiftCode", LocalGiftCode, cityGiftcodeCallback},
    {"OnlineGiftCode", OnlineGiftCode, openGiftcode},
    {"Rename", Rename, menuPutnameCallback},
    {"AutoPlay", AutoPlay, menuSkillAutoCallback},
    {"ExtraButtons", ExtraButtons, menuButtonExtCallback},
    {"Attendance", Attendance, [](city& scene) { scene.windows().open<AdsGifttime>(); }},
    {"Rankings", Rankings, menuRankCallback},
    {"Minimap", Minimap, citySmallMapCallback},
    {"Teleport", Teleport, [](city& scene) { openPort(scene, TeleportMode::Paid); }},
    {"SkillPicker", SkillPicker, [](city& scene) { openSetting(scene, PickerKind::Any); }},
    {"Npc", Npc, [](city& scene) { openNpcDialog(scene, npcid::kSmith); }},
    {"QuestLog", QuestLog, cityQuestCallback},
    {"Shop", Shop, [](city& scene) { openShop(scene, ShopKind::Money); }},
    {"GoldExchange", GoldExchange, menuSilverCallback},
    {"HandIn", HandIn, openDatau},
    {"Bounty", Bounty, openSatthu},
    {"Bag", Bag, openFullBag},
    {"Chest", Chest, [](city& scene) { openCube(scene, Location::FirstChest); }},
    {"Smith", Smith, [](city& scene) { openSmithy0(scene, SmithMode::Upgrade, 1); }},
    {"ItemCard", Info, openLongestCard},
    {"Hero", Hero, cityCharCallback},
    {"Meridians", Meridians, cityKinhmachCallback},
    {"SkillTree", SkillTree, citySkillCallback},
    {"MasterSkills", MasterSkills, openMastersSkills},
    {"Pet", Pet, openGrownPet},
    {"Faction", Faction, [](city& scene) { scene.windows().open<ThelucView>(mapid::kFirstFaction); }},
    {"EventExchange", EventExchange, [](city& scene) { openEvent(scene, Exchange::Book150, 0); }},
    {"LuckySticks", LuckySticks, [](city& scene) { openXinXam(scene, 0); }},
    {"TreasureWheel", TreasureWheel, [](city& scene) { openBatbao(scene, WindowTag::TreasureWheel); }},
    {"Blessing", Blessing, [](city& scene) { openBatbao(scene, WindowTag::Blessing); }},
    {"Achievements", Achievements, cityArchiCallback},
    {"GoldenItems", GoldenItems, cityHoangkimCallback},
    {"Guide", Guide, cityGuideCallback},
    {"VideoOffer", VideoOffer, openVideoOffer},
    // The guide's code travels anywhere: here to the battlefield, and to the arena.
    {"BattleTable", BattleTable, openBattleTable, "action 2028 40 0"},
    {"ArenaTable", BattleTable, openBattleTable, "action 2028 30 0"},
    {"Consumables", Info, menuItemEpandCallback},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const WindowCase> everyWindow() {
    return kCases;
}

}  // namespace velor
