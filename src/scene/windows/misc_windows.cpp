/*
 * Opens the settings, the teleport, the guide, the rankings of battles and other smaller windows,
 * and carries out what is chosen in them. miscAction turns an action code and its two numbers into
 * a choice; most windows are dismissed or answered first, and the follow-up, such as a trip, a
 * reward or another window, comes after. Openers for achievements and golden items first pass the
 * account lock. The waystone is a special case: its first use opens the waystone itself instead of
 * a window.
 */
#include "scene/windows/misc_windows.h"

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "scene/city.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/services/economy.h"
#include "scene/windows/gates.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/window_stack.h"
#include "views/misc/achievements/archi_view.h"
#include "views/misc/auto_view.h"
#include "views/misc/battle/tk_rank_view.h"
#include "views/misc/battle/tk_rank_view30.h"
#include "views/misc/button_view.h"
#include "views/misc/catalogue/hoangkim_view.h"
#include "views/misc/guide/guide_view.h"
#include "views/misc/open_name.h"
#include "views/misc/port_view.h"
#include "views/misc/setting_select_view.h"
#include "views/misc/setting_view.h"
#include "views/misc/small_map_view.h"
#include "world/world.h"

namespace velor {
namespace {

void settingsAction(city& scene, SettingsChoice choice) {
    // The window gets its answer before the choice is carried out, so that a follow-up such as the
    // rename form or leaving the world comes after it.
    scene.windows().answer(WindowTag::Settings, raw(choice));
    switch (choice) {
        case SettingsChoice::Close: break;
        case SettingsChoice::Rename: menuPutnameCallback(scene); break;
        case SettingsChoice::LeaveWorld: scene.leave("kill 28"); break;
        case SettingsChoice::AutoPlay: menuSkillAutoCallback(scene); break;
    }
}

void renameAction(city& scene, bool renamed) {
    // The form goes away whether or not a name was given; only a real change refreshes the label,
    // saves and shows the new name.
    scene.windows().dismiss(WindowTag::Rename);
    if (!renamed) return;
    GameplayDelegate& game = scene.game();
    scene.hud().setModel(HudLabel::Name);
    game.saveAll();
    game.openMessage(formatText("%s [%s]", game.getText(Text::CharacterName), scene.character().name));
}

void autoPlayAction(city& scene, AutoPlayChoice choice) {
    switch (choice) {
        case AutoPlayChoice::Close: scene.windows().dismiss(WindowTag::AutoPlay); break;
        case AutoPlayChoice::Switched: scene.hud().changeAuto(); break;
        case AutoPlayChoice::UseExperienceCharm: scene.ring().updateHpMp(AutoUse::ExpBooster); break;
    }
}

void skillPickerAction(city& scene, int skillId) {
    scene.windows().dismiss(WindowTag::SkillPicker);
    // Closing the picker without a choice leaves the ring as it is.
    if (skillId != kNothingPicked) scene.ring().updateControl(skillId);
}

void extraButtonAction(city& scene, ExtraButton button) {
    // Answered first, as with the settings, so the shop or other window opens after this one has
    // had its reply.
    scene.windows().answer(WindowTag::ExtraButtons, raw(button));
    switch (button) {
        case ExtraButton::Close: break;
        case ExtraButton::MoneyShop:
            scene.game().openSound(sound::kClick);
            openShop(scene, ShopKind::Money);
            break;
        case ExtraButton::HonourShop: openShop(scene, ShopKind::Honour); break;
        case ExtraButton::Rankings: menuRankCallback(scene); break;
        case ExtraButton::GoldenItems: cityHoangkimCallback(scene); break;
        case ExtraButton::GiftCode: cityGiftcodeCallback(scene); break;
    }
}

// First use of a map's waystone: openPort comes here instead of opening the teleport window, and
// the next call finds the flag set and opens it.
void openWaystone(city& scene) {
    MapClass& map = scene.world().map;
    map.world->opened = true;
    // Saved before the stone is looked for, so the map stays opened even when no such NPC is
    // found; only the light and the effect are then left out.
    scene.game().saveAll();
    if (MapObject* stone = map.findNpc(npcid::kWaystone)) {
        map.lightWaystone(*stone);
        map.addEffChar(MapClass::kArrivalEffect, stone->position());
    }
}

void goldenItemsAction(city& scene, int setId) {
    // 0 is the answer for closing; other numbers choose the set to show in the window, if it is
    // still open.
    if (setId == 0) return scene.windows().dismiss(WindowTag::GoldenItems);
    if (auto* window = scene.windows().find<HoangkimView>()) window->setGroupView(setId);
}

}  // namespace

void citySoundCallback(city& scene) {
    scene.windows().open<SettingView>();
}

void menuPutnameCallback(city& scene) {
    scene.windows().open<OpenName>();
}

void menuSkillAutoCallback(city& scene) {
    scene.windows().open<AutoView>();
}

void openSetting(city& scene, PickerKind kind) {
    scene.windows().open<SettingSelectView>(kind);
}

void menuButtonExtCallback(city& scene) {
    scene.windows().open<ButtonView>();
}

void citySmallMapCallback(city& scene) {
    scene.windows().open<SmallMapView>(scene.world().map);
}

void scrollMinimap(city& scene) {
    if (auto* minimap = scene.windows().find<SmallMapView>()) minimap->update();
}

void openPort(city& scene, TeleportMode mode) {
    if (scene.windows().isOpen(WindowTag::Teleport)) return;
    // Only the waystone mode depends on the flag; other modes open the window on a map whose
    // waystone has not been used.
    if (mode == TeleportMode::Waystones && !scene.world().map.world->opened) return openWaystone(scene);
    scene.windows().open<PortView>(mode, scene.world().map.id());
}

void cityGuideCallback(city& scene) {
    scene.windows().open<GuideView>();
}

void cityArchiCallback(city& scene) {
    if (!passesAccountLock(scene)) return;
    scene.windows().open<ArchiView>();
}

void cityHoangkimCallback(city& scene) {
    if (!passesAccountLock(scene)) return;
    scene.windows().open<HoangkimView>();
}

void menuTkRankCallback(city& scene, bool finished) {
    const World& world = scene.world();
    // The arena has a table of its own, which needs only whether the battle is over; the other
    // table is also given the map and its timer.
    if (world.map.id() == mapid::kArena) {
        scene.windows().open<TkRankView30>(finished);
    } else {
        scene.windows().open<TkRankView>(world.map, world.mapTimer, finished);
    }
}

// False means that the code belongs to another group of windows. For the codes known here, a holds
// the choice, a skill, a map or a reward, and b is used only as the mode of a teleport.
bool miscAction(city& scene, Action code, int a, int b) {
    WindowStack& windows = scene.windows();
    switch (code) {
        case Action::Settings: settingsAction(scene, static_cast<SettingsChoice>(a)); break;
        // Any number from 1 up reports a new name; 0 or less means that the form was left without
        // one.
        case Action::Rename: renameAction(scene, a >= 1); break;
        case Action::AutoPlay: autoPlayAction(scene, static_cast<AutoPlayChoice>(a)); break;
        case Action::OpenSkillPicker: openSetting(scene, static_cast<PickerKind>(a)); break;
        case Action::SkillPicker: skillPickerAction(scene, a); break;
        case Action::ExtraButtons: extraButtonAction(scene, static_cast<ExtraButton>(a)); break;
        case Action::Minimap: windows.close(WindowTag::Minimap); break;
        case Action::Teleport:
            // The window is dismissed before the journey starts, since the journey may change the
            // map under it.
            windows.dismiss(WindowTag::Teleport);
            scene.economy().gotoNewMap(a, static_cast<TeleportMode>(b));
            break;
        case Action::Guide:
            windows.dismiss(WindowTag::Guide);
            // Numbers below 1 only close the guide; from 1 up they are the destination.
            if (a >= 1) scene.world().goTo(a);
            break;
        case Action::BattleTable:
            windows.dismiss(WindowTag::BattleTable);
            // 0 closes the table without a reward; another number names the reward to open.
            if (a != 0) scene.economy().openReward(static_cast<Reward>(a));
            break;
        case Action::GoldenItems: goldenItemsAction(scene, a); break;
        case Action::BuyGoldenItem: scene.economy().buyHoangkim(a); break;
        case Action::Achievements: windows.answer(WindowTag::Achievements, a); break;
        case Action::ShowAchievement:
            // An update for a closed achievements window is dropped, yet the code still counts as
            // handled.
            if (auto* window = windows.find<ArchiView>()) window->setUpdateArchi(a);
            break;
        default: return false;
    }
    return true;
}

}  // namespace velor
