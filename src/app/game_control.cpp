/*
 * Runs the life of the root controller: scales the design space to the window, starts on the
 * loading screen, puts up later screens, shows toasts and the exit dialog, and makes the last
 * save. addModel notes the type in modelType_ and tags the child with it; screen<>() looks the
 * child up by that tag, so calls reach the latest screen. A refused save comes back from saves_ as
 * a notice and ends as a toast, while a quit request waits in quit_ for the dialog's answer.
 */
#include "app/game_control.h"

#include <algorithm>
#include <utility>

#include "app/loading.h"
#include "core/game_layer.h"
#include "core/ids/texts.h"
#include "core/ids/windows.h"
#include "core/widgets/controls.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/numbers.h"
#include "net/server_link.h"
#include "scene/city.h"
#include "screens/createchar.h"
#include "screens/menu.h"
#include "screens/mychar.h"
#include "views/misc/open_dialog.h"

namespace velor {
namespace {

constexpr float kLeastUiScale = 0.7f;

constexpr int kToastTag = 234;
constexpr int kToastZ = 1000;
constexpr float kToastSeconds = 5;
constexpr float kToastTextWidth = 580;
/// The schedule that tells of a refused save.
constexpr int kRefusedSaveKey = 1;

}  // namespace

// saves_ and link_ are built from player_ and services_, which must therefore stay declared before
// them in the class.
GameControl::GameControl(Services& services, Bridge& bridge)
    : services_(services),
      bridge_(bridge),
      saves_(player_, services_),
      link_(std::make_unique<ServerLink>(services_.http, *this, *this, player_)),
      designScale_(size() / kDesignSize) {
    setScale(designScale_);
    // Wide windows stop at 1 and narrow ones at 0.7: 1024 x 768 gives 1.28 / 1.6 = 0.8, while 1920
    // x 1080 gives 2.4 / 2.25, cut to 1.
    player_.uiScale = std::clamp(designScale_.x / designScale_.y, kLeastUiScale, 1.0f);
    bridge_.setListener(this);
    saves_.setRefusalNotice([this] { tellOfRefusedSave(); });
    addModel(ScreenType::Loading);
}

// The members are still whole while this body runs, so saveAll can read player_. The bridge
// outlives the controller and must drop its pointer to it.
GameControl::~GameControl() {
    bridge_.setListener(nullptr);
    saves_.setRefusalNotice(nullptr);  // Nobody is left to read it.
    saves_.saveAll();
    services_.audio.end();
}

// Leaves the old screen in place, so callers use removeModel first. The type is set before the
// build because a screen may call addModel while it is built: if Loading names Title, modelType_
// is Title on return, Title is already a child, and Loading is dropped.
void GameControl::addModel(ScreenType type) {
    modelType_ = type;
    std::shared_ptr<Node> built = buildScreen(type);
    // A screen may give up while it is being built, and has then named its successor already.
    if (!built || modelType_ != type) return;
    built->setPosition(fromDesign({0, 0}));
    addChild(std::move(built), 0, type);
}

std::shared_ptr<Node> GameControl::buildScreen(ScreenType type) {
    switch (type) {
        case ScreenType::Loading: return std::make_shared<loading>(*this, player_);
        case ScreenType::Title: return std::make_shared<menu>(*this, *this, player_);
        case ScreenType::CharacterList: return std::make_shared<mychar>(*this, *this, player_);
        case ScreenType::CharacterCreation: return std::make_shared<createchar>(*this, player_);
        case ScreenType::World: return std::make_shared<city>(*this, *this, player_);
    }
    return nullptr;
}

// With a 1600 x 960 window, {0, 0} becomes {400, 240}; scaling by 2 about {800, 480} then brings
// it to the window's corner.
Vec2 GameControl::fromDesign(Vec2 point) const {
    // The controller scales about the window's centre, which is where the design's centre has to lie.
    return point + (size() - kDesignSize) / 2.0f;
}

const std::string& GameControl::getText(int id) const {
    return player_.getText(id);
}

void GameControl::openSound(std::string_view path) {
    if (player_.effectsOn) services_.audio.playEffect(path);
}

void GameControl::openMessage(std::string_view message) {
    toast_.remove();
    auto& toast = add<Sprite>({.at = fromDesign({400, 434}), .z = kToastZ, .tag = kToastTag}, "bgmessage.png");
    addLabel(toast, {.at = {300, 15}, .z = 100, .color = Color{255, 186, 0}}, message).shrinkToWidth(kToastTextWidth);
    toast.run(act::sequence(act::delay(kToastSeconds), act::removeSelf()));
    toast_ = toast;
}

void GameControl::tellOfRefusedSave() {
    // On the next frame, so that it outlasts the toast of whatever made the save; one frame's refusals make one toast.
    // Before the texts are read there are no words for it.
    if (!player_.hasText(raw(Text::SaveRefused))) return;
    scheduleOnce(kRefusedSaveKey, 0, [this] { openMessage(Text::SaveRefused); });
}

// Counts only while the loading screen is current; the config is saved only if that screen's own
// setLanguge returns true.
void GameControl::setLanguge(int language) {
    auto* launch = screen<loading>();
    if (launch && launch->setLanguge(language)) saveConfig();
}

void GameControl::updateFacebook(int value) {
    logText("vl facebook = %d", value);
}

void GameControl::showExitDialog(std::function<void()> quit) {
    auto* current = screen<GameLayer>();
    if (!current) return quit();
    quit_ = std::move(quit);
    current->setEnablePopup(false);
    OpenDialog::open(*current, *this, player_, *this,
                     {.type = DialogType::LeaveGame,
                      .text = getText(Text::LeaveGame),
                      .confirm = true,
                      .confirmCaption = Text::Exit,
                      .closeCaption = Text::Cancel});
}

void GameControl::buttonDelegate(DialogType type, int /*kind*/, int /*itemId*/) {
    if (type != DialogType::LeaveGame) return;
    // quit_ is emptied before the call, so a second press finds nothing, and the local copy stays
    // alive even if quitting destroys this controller.
    if (const std::function<void()> quit = std::exchange(quit_, nullptr)) quit();
}

void GameControl::closeDelegate(DialogType type) {
    auto* current = screen<GameLayer>();
    if (type != DialogType::LeaveGame || !current) return;
    quit_ = nullptr;
    current->removeChild(WindowTag::Dialog);
    current->setEnablePopup(true);
}

}  // namespace velor
