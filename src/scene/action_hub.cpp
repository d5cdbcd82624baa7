/*
 * Turns an action code and two integers into a call on the screen, by offering the code to a fixed
 * row of handlers until one returns true. Two handlers are defined here, one for saving and one
 * for the screen's own parts; the others come from the window headers. What `a` and `b` mean
 * depends on the code, so a handler casts them for itself.
 */
#include "scene/action_hub.h"

#include <array>

#include "core/case_delegate.h"
#include "core/gameplay_delegate.h"
#include "scene/city.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/services/economy.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "scene/windows/window_stack.h"
#include "world/combat/combat_numbers.h"
#include "world/world.h"

namespace velor {
namespace {

bool saveAction(city& scene, Action code, int, int) {
    GameplayDelegate& game = scene.game();
    switch (code) {
        case Action::SaveCharacters: game.saveData(); break;
        case Action::SaveItems: game.saveItemOpen(); break;
        case Action::SaveSettings: game.saveConfig(); break;
        case Action::SaveSkills: game.saveSkillOpen(); break;
        case Action::SaveAchievements: game.saveArchiOpen(); break;
        case Action::SaveAccount: game.saveIni(); break;
        case Action::SaveAll: game.saveAll(); break;
        case Action::Shared:
            // Saving comes first, so the progress has been handed over before the server is asked.
            game.saveAll();
            scene.server().checkFbOk(1);
            break;
        default: return false;
    }
    return true;
}

void refreshRing(ControlSkillPlay& ring, RingPart part) {
    // Any value but `Consumables` refreshes the skills, even a number that names no part, since
    // `a` arrives as a plain cast.
    part == RingPart::Consumables ? ring.reUpdateItemControl() : ring.reUpdateSkillControl();
}

bool screenAction(city& scene, Action code, int a, int b) {
    switch (code) {
        case Action::RefreshLabel: scene.hud().setModel(static_cast<HudLabel>(a)); break;
        case Action::RefreshRing: refreshRing(scene.ring(), static_cast<RingPart>(a)); break;
        case Action::CloseWindows: scene.windows().removeHeroForm(static_cast<CloseMode>(a)); break;
        case Action::CloseInfo: scene.windows().close(WindowTag::Info); break;
        case Action::BringToFront: scene.windows().bringToFront(static_cast<WindowTag>(a)); break;
        case Action::GrantExperience: scene.economy().updateDatauExp(a); break;
        case Action::ReachAchievement: scene.game().checkArchi(a, true, true); break;
        case Action::RemoveNpc: scene.world().map.removeNPCFromMap(a); break;
        // The one code here that reads `b`: the two integers together are a point.
        case Action::FlashAt: addUpItemView(scene, Vec2(a, b)); break;
        default: return false;
    }
    return true;
}

/// Each gives false for a code that is not its own.
constexpr std::array kHandlers{saveAction,  screenAction, inventoryAction, heroAction,
                               smithAction, npcAction,    miscAction,      netAction};

}  // namespace

void performAction(city& scene, Action code, int a, int b) {
    for (const auto handler : kHandlers) {
        // The first handler to accept ends the search, and a code that none accepts is dropped
        // silently. Whether the screen has left is not asked here; `city::perform` does so before
        // it calls.
        if (handler(scene, code, a, b)) return;
    }
}

}  // namespace velor
