/*
 * Builds the world screen with its parts, drives it by two repeating calls, and takes it down
 * again. Requests from windows, touches and the back key enter here and go on to free functions or
 * to a part held in `Members`. `phase_` moves from Playing through Closing to Left and never back,
 * and most requests that change something are dropped once it is Left. Every way out goes through
 * `shutDown()`, which runs once.
 */
#include "scene/city.h"

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/log.h"
#include "platform/bridge.h"
#include "scene/action_hub.h"
#include "scene/hero/hero_state.h"
#include "scene/hud/control_chat_play.h"
#include "scene/hud/control_hero_play.h"
#include "scene/hud/control_move_play.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/hud/support_icons.h"
#include "scene/input/input_locks.h"
#include "scene/input/item_drag.h"
#include "scene/input/touch_input.h"
#include "scene/scene_host.h"
#include "scene/services/dialogs.h"
#include "scene/services/economy.h"
#include "scene/services/npc_dispatch.h"
#include "scene/services/world_replies.h"
#include "scene/windows/info_popups.h"
#include "scene/windows/window_stack.h"
#include "world/world.h"

namespace velor {
namespace {

enum class Schedule { Tick, Frame };

}  // namespace

// The parts are built in the order of declaration and destroyed in reverse, so `host` must stay
// above `world`, and `locks` above `hud` and `ring`, which take references to them. While these
// constructors run `members_` is still null, so none of them may use an accessor of the screen
// such as `world()`.
struct city::Members {
    explicit Members(city& screen) : scene(screen) {}

    city& scene;
    SceneHost host{scene};
    World world{scene, scene.player(), scene.game(), scene, host};
    WindowStack windows{scene};
    InputLocks locks{scene};
    ItemDrag drag{scene};
    HudMenu hud{scene, locks};
    ControlHeroPlay bars{scene, scene.game(), scene.player()};
    ControlSkillPlay ring{scene, locks};
    ControlMovePlay joystick{scene, scene.player().uiScale};
    ControlChatPlay chat{scene, scene.game(), scene.player()};
    SupportIcons supportIcons{scene, scene.player()};
    Economy economy{scene};
    WorldReplies replies{scene};
};

// Entering or starting the world can end in `leave()`, which needs `members_` in place. The loop
// therefore starts only after asking `hasLeft()`: `shutDown()` has already unscheduled everything
// by then, and a loop started later would keep running on a closed world.
city::city(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player)
    : GameLayer(game, player), server_(server) {
    player.autoPlay = false;
    members_ = std::make_unique<Members>(*this);
    setBackKeyEnabled(true);
    if (world().enter()) world().start();
    if (!hasLeft()) startLoop();
}

city::~city() = default;

void city::startLoop() {
    schedule(Schedule::Tick, World::kTickSeconds, [this](float) { world().updateSecond(); });
    schedule(Schedule::Frame, World::kFrameSeconds, [this](float seconds) {
        // The world moves first, so the icons are refreshed from the state of this frame.
        world().update(seconds);
        members_->supportIcons.refresh();
    });
    setTouchEnabled(true);
}

// Leaving

void city::cityCloseCallback() {
    if (phase_ != Phase::Playing) return;
    // Closing the windows may still put things back, so it has to come before the save, or those
    // changes would be missing from it.
    shutDown();
    game_.saveAll();
    player_.playerLoaded = false;
    game_.openSound(sound::kClick);
    game_.switchModel(ScreenType::World, ScreenType::CharacterList);
}

void city::leave(std::string_view marker, std::string_view toast) {
    // A second exit during the first stops here, so its marker is not logged and its toast does
    // not appear.
    if (phase_ != Phase::Playing) return;
    if (!marker.empty()) logLine(marker);
    if (!toast.empty()) game_.openMessage(toast);
    cityCloseCallback();
}

bool city::verifyCharacter(std::string_view marker, std::string_view toast) {
    if (!game_.isCharacterSealed()) leave(marker, toast);
    // Answers for the screen, not just for the check: it is also false for a sealed character once
    // the screen has left.
    return !hasLeft();
}

void city::onBackKey() {
    game_.openSound(sound::kClick);
    leave("kill 26");
}

/// The controller has taken the screen away, as it does when the game ends; the saving is then up to it.
void city::onRemoved() {
    if (phase_ == Phase::Playing) shutDown();
}

void city::shutDown() {
    // Closing still counts as not left, so what the windows ask for while they close is carried
    // out. The repeating calls stop before that, and the hot lists and the world go only after the
    // windows that may use them.
    phase_ = Phase::Closing;
    unscheduleAll();
    locks().setEnablePopup(false);
    windows().removeHeroForm(CloseMode::All);
    phase_ = Phase::Left;
    player_.skillHotros.clear();
    player_.itemHotros.clear();
    world().close();
    game_.bridge().openAuto(false);
}

// The members

CharObject& city::character() const {
    return *player_.currentChar;
}

World& city::world() const {
    // The accessors are const yet give out changeable parts, because constness does not pass
    // through the `unique_ptr`.
    return members_->world;
}

WindowStack& city::windows() const {
    return members_->windows;
}

InputLocks& city::locks() const {
    return members_->locks;
}

ItemDrag& city::drag() const {
    return members_->drag;
}

HudMenu& city::hud() const {
    return members_->hud;
}

ControlHeroPlay& city::bars() const {
    return members_->bars;
}

ControlSkillPlay& city::ring() const {
    return members_->ring;
}

ControlMovePlay& city::joystick() const {
    return members_->joystick;
}

ControlChatPlay& city::chat() const {
    return members_->chat;
}

Economy& city::economy() const {
    return members_->economy;
}

WorldReplies& city::replies() const {
    return members_->replies;
}

// What the windows ask

void city::perform(Action code, int a, int b) {
    // A removed screen lives on until the frame ends, so a window can still call it; after Left
    // such a call does nothing.
    if (!hasLeft()) performAction(*this, code, a, b);
}

void city::viewDialog(const DialogRequest& request) {
    if (!hasLeft()) openDialog(*this, request);
}

void city::buttonDelegate(DialogType type, int kind, int itemId) {
    if (!hasLeft()) confirmDialog(*this, type, kind, itemId);
}

void city::closeDelegate(DialogType type) {
    if (!hasLeft()) cancelDialog(*this, type);
}

void city::openNpc(NpcChoice choice, int id) {
    if (!hasLeft()) dispatchNpc(*this, choice, id);
}

void city::openChat(const ItemObject& item) {
    chat().addItem(item);
}

void city::openChat(const SkillObject& skill) {
    chat().addSkill(skill);
}

void city::viewItem(const ItemPtr& item, bool own, Vec2 point, const ItemList& list) {
    showItemCard(*this, item, own, point, list);
}

void city::viewSkill(const SkillPtr& skill, bool own, Vec2 point) {
    showSkillCard(*this, skill, own, point);
}

void city::viewItemOpen(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) {
    showItemPreview(*this, definition, point, mode);
}

void city::viewSkillOpen(const SkillObjectOpen& definition, Vec2 point) {
    showSkillPreview(*this, definition, point);
}

void city::viewProgressOpen(TimedAction action, int value) {
    showProgress(*this, action, value);
}

void city::finishProgressOpen(TimedAction action, int value) {
    // The action ends later than it began, and the screen may have left in between; its result is
    // then dropped.
    if (!hasLeft()) finishProgress(*this, action, value);
}

void city::updateHeroUpc(bool rebuildSkills) {
    if (!hasLeft()) recomputeHero(*this, rebuildSkills);
}

void city::updatePetUpc() {
    if (!hasLeft()) recomputePet(*this);
}

void city::useConsumable(const ItemPtr& item) {
    if (!hasLeft()) consumeOne(*this, item);
}

bool city::checkMap(int mapId) const {
    return world().map.id() == mapId;
}

// Input

void city::setEnablePopup(bool enabled) {
    // Stricter than `hasLeft()`: a window that closes during `shutDown()` cannot switch popups on
    // again. For the same reason `shutDown()` speaks to the locks directly, as this method would
    // already ignore it.
    if (phase_ == Phase::Playing) locks().setEnablePopup(enabled);
}

void city::onTouchesBegan(Touches touches) {
    // Only the first touch of an event is followed, so the list must not be empty.
    touchBegan(*this, touches.front());
}

void city::onTouchesMoved(Touches touches) {
    touchMoved(*this, touches.front());
}

void city::onTouchesEnded(Touches touches) {
    // The last argument tells whether this touch ended alone; two fingers lifted in one event give
    // false.
    touchEnded(*this, touches.front(), touches.size() == 1);
}

void city::onTouchesCancelled(Touches touches) {
    touchCancelled(*this, touches.front());
}

}  // namespace velor
