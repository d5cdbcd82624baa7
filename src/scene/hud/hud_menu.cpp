/*
 * Builds the HUD's bottom, left and right menus and the map's name, and answers their buttons.
 * Some presses go straight to a callback that takes the scene; others flip a flag in the map, the
 * player or the skill ring and swap the button's picture to match. The menus are handed to the
 * input locks as they are built, and the show and hide methods need their buttons to exist. The
 * player holds the state of auto-play, so `autoPlay` must be set before changeAuto() applies it.
 */
#include "scene/hud/hud_menu.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/nodes/armature.h"
#include "engine/strings.h"
#include "platform/bridge.h"
#include "rules/attendance.h"
#include "rules/tallies.h"
#include "scene/hero/hero_figure.h"
#include "scene/hud/control_hero_play.h"
#include "scene/hud/control_skill_play.h"
#include "scene/input/input_locks.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "world/combat/combat_numbers.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kSideMenuZ = 200;
// Above the bar's picture at 3001, which would otherwise be drawn over the buttons.
constexpr int kBottomMenuZ = 3005;
constexpr float kMapLabelScale = 0.5f;
constexpr float kMapLabelWidth = 120;

constexpr int kLeastAutoRange = 100;
// Set when setting mode ends. While any ticks remain, the setting button ignores presses.
constexpr int kSettingLockTicks = 4;
/// Of the hero actor's child that shows the rest.
constexpr int kRestEffectTag = 14;

MenuItem* addButton(Menu& menu, std::string_view frame, Vec2 at, MenuItem::Callback pressed) {
    return &menu.add<MenuItem>({.at = at}, frame, std::move(pressed));
}

/// Opens the shop that sells for money ("kỳ trân các").
void cityKTCCallback(city& scene) {
    scene.game().openSound(sound::kClick);
    openShop(scene, ShopKind::Money);
}

}  // namespace

HudMenu::HudMenu(city& scene, InputLocks& locks) : scene_(scene) {
    mapLabel_ = &addLabel(scene, {.at = {720, 467}, .z = 310, .color = Color{48, 124, 210}}, "");
    scene.add<Sprite>({.at = {400, 40}, .z = 3001}, "barbtiotion_2.png");
    locks.menus.bottom = addBottomMenu();
    locks.menus.right = addRightMenu();
    locks.menus.left = addLeftMenu();
    // From here on the buttons are used through their pointers, which are null until the three
    // menus above have been built.
    hideVideoButton();
    showBattleButton(false);
    showPortrait();
}

Menu& HudMenu::addBottomMenu() {
    Menu& menu = addMenu(scene_, kBottomMenuZ);
    addButton(menu, "btoption1.png", {320, 20}, [this] { cityCharCallback(scene_); });
    addButton(menu, "btoption2.png", {360, 20}, [this] { cityBagCallback(scene_); });
    addButton(menu, "btoption3.png", {400, 20}, [this] { citySkillCallback(scene_); });
    addButton(menu, "btoption4.png", {440, 20}, [this] { cityQuestCallback(scene_); });
    addButton(menu, "btoption8.png", {480, 20}, [this] { cityArchiCallback(scene_); });
    return menu;
}

Menu& HudMenu::addRightMenu() {
    Menu& menu = addMenu(scene_, kSideMenuZ);
    settingButton_ = addButton(menu, "btlocksk.png", {775, 25}, [this] { menuSettingCallback(); });
    addButton(menu, "btsmallmap.png", {720, 467}, [this] { citySmallMapCallback(scene_); });
    addButton(menu, "close.png", {773, 435}, [this] { citySoundCallback(scene_); });
    videoButton_ = addButton(menu, "btoption12.png", {650, 440}, [this] { cityVideoCallback(scene_); });
    addButton(menu, "btoption9.png", {770, 380}, [this] { cityKTCCallback(scene_); });
    addButton(menu, "btoption5.png", {770, 325}, [this] { menuWorldCallback(); });
    addButton(menu, "btitemepand.png", {770, 270}, [this] { menuButtonExtCallback(scene_); });
    addButton(menu, "btitemepand2.png", {626, 210}, [this] { menuItemEpandCallback(scene_); });
    return menu;
}

Menu& HudMenu::addLeftMenu() {
    Menu& menu = addMenu(scene_, kSideMenuZ);
    // Shares its place with the battle table's button on the next line, so showBattleButton()
    // keeps at most one of the two visible.
    eventButton_ = addButton(menu, "btoption13.png", {65, 320}, [this] { menuMaileCallback(); });
    battleTableButton_ = addButton(menu, "bttkrank.png", {65, 320}, [this] { menuTkRankCallback(scene_, false); });
    // Has no picture until showPortrait() gives it the one for the hero's class.
    portraitButton_ = addButton(menu, "", {26, 454}, [this] { cityCharCallback(scene_); });
    relaxButton_ = addButton(menu, "btoption6.png", {30, 20}, [this] { menuRelaxCallback(); });
    runButton_ = addButton(menu, "btoption7.png", {70, 20}, [this] { menuRunCallback(); });
    mountButton_ = addButton(menu, "btoption15.png", {110, 20}, [this] { menuMountCallback(); });
    addButton(menu, "btguide.png", {150, 20}, [this] { cityGuideCallback(scene_); });
    autoQuickButton_ = addButton(menu, "btautoquick_dis.png", {190, 20}, [this] { menuSkillAutoQuickCallback(); });
    return menu;
}

void HudMenu::setModel(HudLabel label) {
    switch (label) {
        case HudLabel::Wallet: break;
        case HudLabel::Level: scene_.bars().showLevel(); break;
        case HudLabel::Name: scene_.bars().showName(scene_.character().name); break;
        case HudLabel::Map: {
            const WorldObject& node = *scene_.world().map.world;
            // A map named X that requires level 30 reads "30.X".
            mapLabel_->setText(formatText("%d.%s", node.requiredLevel, node.name));
            // Set afresh each time, so that the fit to the width starts from here and not from the
            // scale left by the last name.
            mapLabel_->setScale(kMapLabelScale);
            mapLabel_->shrinkToWidth(kMapLabelWidth);
            addMapView(scene_, node.name);
            break;
        }
    }
}

void HudMenu::showBattleButton(bool shown) {
    battleTableButton_->setVisible(shown);
    // Worked out only on this call, so a change in eventDrawCount shows at the next one.
    eventButton_->setVisible(!shown && scene_.character().eventDrawCount >= kEventDraws);
}

void HudMenu::showMounted(bool mounted) {
    mountButton_->setNormalFrame(mounted ? "btoption15.png" : "btoption15_dis.png");
}

void HudMenu::showPortrait() {
    portraitButton_->setNormalFrame(formatText("heroimg%d.png", scene_.player().hero().heroClass));
}

void HudMenu::hideVideoButton() {
    videoButton_->setVisible(false);
}

void HudMenu::menuRelaxCallback() {
    MapClass& map = scene_.world().map;
    map.relaxing = !map.relaxing;
    relaxButton_->setNormalFrame(map.relaxing ? "btoption6_dis.png" : "btoption6.png");
    // Removed whichever way the switch goes. Resting again therefore never stacks a second effect
    // on the first.
    map.heroActor->removeChild(kRestEffectTag);
    if (!map.relaxing) return;

    // A hero who is walking is brought to a stand before the effect starts.
    if (map.heroActor->moving) map.standHero();
    map.heroActor
        ->add<Armature>({.at = {40, 35}, .z = 50, .tag = kRestEffectTag, .scale = 0.45f}, "effect_wenweishenji")
        .play(0, Armature::Loop::Forever);
}

void HudMenu::menuRunCallback() {
    MapClass& map = scene_.world().map;
    map.running = !map.running;
    // Here the `_dis` picture means the flag is off, whereas the rest button shows its own while
    // the hero rests.
    runButton_->setNormalFrame(map.running ? "btoption7.png" : "btoption7_dis.png");
}

void HudMenu::menuSkillAutoQuickCallback() {
    PlayerClass& player = scene_.player();
    player.autoPlay = !player.autoPlay;
    // Raises a short range and keeps a longer one: 60 becomes 100, while 250 stays. Switching
    // auto-play off leaves the raised value in place.
    if (player.autoPlay) player.autoRange = std::max(player.autoRange, kLeastAutoRange);
    changeAuto();
    scene_.windows().close(WindowTag::AutoPlay);
}

void HudMenu::changeAuto() {
    const PlayerClass& player = scene_.player();
    autoQuickButton_->setNormalFrame(player.autoPlay ? "btautoquick.png" : "btautoquick_dis.png");
    if (player.autoPlay) {
        // Switching on casts the missing buffs at once instead of waiting for a later round. The
        // booster is asked for only if the player has chosen autoOption7.
        scene_.ring().updateBuff();
        if (player.autoOption7) scene_.ring().updateHpMp(AutoUse::ExpBooster);
    }
    // The platform is told of switching off as well as on, but no longer once the scene has been
    // left.
    if (!scene_.hasLeft()) scene_.game().bridge().openAuto(player.autoPlay);
}

void HudMenu::menuSettingCallback() {
    World& world = scene_.world();
    if (world.settingLockTicks > 0) return;
    scene_.game().openSound(sound::kClick);
    // Closed whichever way the mode goes, so the picker does not stay open after the mode in which
    // it assigns.
    scene_.windows().close(WindowTag::SkillPicker);

    // This is the mode being switched to, not the present one.
    const bool setting = !scene_.ring().settingMode();
    settingButton_->setNormalFrame(setting ? "btlocksk_dis.png" : "btlocksk.png");
    // Only leaving the mode starts the lock. It can be left right after it is entered, but not
    // entered again until the ticks have run out.
    if (!setting) world.settingLockTicks = kSettingLockTicks;
    scene_.ring().updateSetting(setting);
}

void HudMenu::menuWorldCallback() {
    // In the prison the portal stays shut and a dialog says so; on other maps the paid teleport
    // opens.
    if (!scene_.checkMap(mapid::kPrison)) return openPort(scene_, TeleportMode::Paid);
    scene_.viewDialog({.text = scene_.player().inLanguage("Bản đồ không sử dụng được cổng di chuyển",
                                                          "The map cannot use the portal")});
}

void HudMenu::menuMaileCallback() {
    const World& world = scene_.world();
    const CharObject& character = scene_.character();
    const std::string& event = world.text(Text::Event);
    // Below kEventDraws the text counts the draws made at the event's host. From there on it
    // counts attendances, and the remainder starts over with each full round: if kPerEvent were 5,
    // 12 watched would read 2/5 and 10 would read 0/5.
    const std::string progress = character.eventDrawCount < kEventDraws
                                     ? formatText("%s NPC %s %d/%d", event, world.npcName(npcid::kEventHost),
                                                  character.eventDrawCount, kEventDraws)
                                     : formatText("%s %s (%d/%d)", world.text(Text::AttendToRenew), event,
                                                  character.adsWatched % attendance::kPerEvent, attendance::kPerEvent);
    scene_.viewDialog({.type = DialogType::EventCount, .kind = 1, .text = progress});
}

void HudMenu::menuMountCallback() {
    const PlayerClass& player = scene_.player();
    const int mountKind = scene_.character().mountKind;
    // Riding is tested first, so a mounted hero passes 0 whatever kind is saved. On foot the saved
    // kind is passed, and with a kind of 0 the player gets the message below instead.
    if (player.mountOn || mountKind != 0) return changeMountDelegate(scene_, player.mountOn ? 0 : mountKind);
    scene_.world().say(ChatColour::Red, player.inLanguage("Chưa được trang bị sói tinh", "There is no wolf"));
    scene_.game().openSound(sound::kNoMana);
}

}  // namespace velor
