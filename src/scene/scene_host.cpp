/*
 * Answers the world's calls by passing them to the scene's widgets, its HUD, its item drag, its
 * economy or a free function that takes the scene. It adds no checks and keeps no state, so the
 * rules for a call are those of the part that it reaches.
 */
#include "scene/scene_host.h"

#include "scene/city.h"
#include "scene/hero/hero_figure.h"
#include "scene/hero/hero_state.h"
#include "scene/hud/control_chat_play.h"
#include "scene/hud/control_hero_play.h"
#include "scene/hud/control_move_play.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/input/item_drag.h"
#include "scene/services/economy.h"
#include "scene/services/quests.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/npc_windows.h"

namespace velor {

HeroBars& SceneHost::bars() {
    return scene_.bars();
}

ChatLog& SceneHost::chat() {
    return scene_.chat();
}

SkillRing& SceneHost::ring() {
    return scene_.ring();
}

std::optional<float> SceneHost::stickHeading() const {
    const ControlMovePlay& joystick = scene_.joystick();
    // An empty result tells a free stick from one that is held at angle 0.
    return joystick.isHeld() ? std::optional(joystick.getAngleMove()) : std::nullopt;
}

void SceneHost::cityCloseCallback() {
    scene_.cityCloseCallback();
}

void SceneHost::dressHero() {
    // The qualifier is needed here and in the similar calls below. The bare name would find this
    // member first, which takes no argument, and the call would not compile.
    velor::dressHero(scene_);
}

void SceneHost::updateThanhchi240() {
    velor::updateThanhchi240(scene_);
}

void SceneHost::menuRunCallback() {
    scene_.hud().menuRunCallback();
}

void SceneHost::menuRelaxCallback() {
    scene_.hud().menuRelaxCallback();
}

void SceneHost::showBattleButton(bool shown) {
    scene_.hud().showBattleButton(shown);
}

void SceneHost::showBattleResult() {
    menuTkRankCallback(scene_, true);
}

void SceneHost::openPotionShop() {
    openShop(scene_, ShopKind::Potions);
}

bool SceneHost::isDragging(const ItemObject& item) const {
    // Compares ids, not addresses, so a copy with the same idrd counts as the dragged item too.
    return scene_.drag().getItemMove(item.idrd);
}

void SceneHost::cancelItemPress() {
    // Ends only a press that is still waiting to become a drag or a tap; a drag under way goes on.
    scene_.drag().forgetPress();
}

void SceneHost::countProgressSecond() {
    velor::countProgressSecond(scene_);
}

void SceneHost::closeProgress() {
    velor::closeProgress(scene_);
}

void SceneHost::scrollMinimap() {
    velor::scrollMinimap(scene_);
}

void SceneHost::countQuestKill(int monsterKind) {
    velor::countQuestKill(scene_, monsterKind);
}

void SceneHost::grantHonour(int upTo) {
    scene_.economy().grantHonour(upTo);
}

}  // namespace velor
