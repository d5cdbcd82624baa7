#include "app/loading.h"

#include <algorithm>
#include <utility>

#include "app/preloading.h"
#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/sound_settings.h"
#include "core/widgets/controls.h"
#include "core/widgets/rune_class.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "platform/bridge.h"
#include "save/save_game.h"
#include "screens/screen_parts.h"

namespace velor {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

loading::loading(GameplayDelegate& game, PlayerClass& player)
    : GameLayer(game, player), sheets_(Stage::current().assets()) {
    preload::firstPictures(Stage::current().assets(), sheets_);
    preload::figureList(Stage::current().assets(), player);
    addBackdrop(*this);
    logo_ = &addLogo(*this, player, 100);
    bar_ = &add<RuneClass>({.at = {400, 10}, .z = 1500}, BarFrames{"logoload1.png", "logoload2.png", "logoload3.png"},
                           Vec2{800, 40});
    bar_->setScaleY(player.uiScale);
    bar_->setEmpty();
    stepLoading(Step::EffectSheets);
}

bool loading::setLanguge(int language) {
    if (!std::exchange(awaitsLanguage_, false)) return false;
    player_.languageCode = language;
    stepLoading(Step::SavedGame);
    return true;
}

void loading::stepLoading(Step step) {
    if (!work(step)) return;
    const auto next = static_cast<Step>(raw(step) + 1);
    const float progress = static_cast<float>(next) / static_cast<float>(Step::Done);
    bar_->stencil().run(
        act::sequence(act::scaleTo(kGrowSeconds, {progress, 1}), act::call([this, next] { stepLoading(next); })));
}

bool loading::work(Step step) {
    Assets& assets = Stage::current().assets();
    switch (step) {
        case Step::EffectSheets: preload::effectSheets(assets, sheets_); break;
        case Step::Language:
            awaitsLanguage_ = true;
            game_.bridge().getLanguge();
            return false;
        case Step::SavedGame:
            if (!game_.saves().iniPlayer()) {
                addDataFailure(*this, game_);
                return false;
            }
            break;
        case Step::Icons: preload::iconSheets(assets, sheets_); break;
        case Step::Interface: preload::interfaceSheets(assets, sheets_); break;
        case Step::Sounds: preload::sounds(game_.audio()); break;
        case Step::Heroes: preload::heroes(assets, player_); break;
        case Step::Monsters: preload::monsters(assets, player_); break;
        case Step::Npcs: preload::npcs(assets, player_); break;
        case Step::Gear:
            preload::mounts(assets, player_);
            preload::skeletons(assets, player_, sheets_);
            break;
        case Step::Scenes: preload::scenes(assets, sheets_); break;
        case Step::Done:
            // The logo fades away before the title takes its place.
            logo_->run(act::sequence(act::fadeTo(kFadeSeconds, 0), act::call([this] { updatefinish(); })));
            return false;
    }
    if (isOneOf(step, Step::SavedGame, Step::Interface, Step::Monsters)) openTip();
    return true;
}

void loading::openTip() {
    constexpr float kGap = 10;
    constexpr float kRoom = 780;
    const NpcObjectOpen* speaker = player_.npcOpens.pick(game_.random());
    if (!speaker) return;

    tip_.remove();
    Node& tip = add({.at = {400, 60}, .z = 100, .anchor = anchor::kBottom});
    const Label& name = addLabel(tip, {.anchor = anchor::kLeft, .color = color::kGreen}, speaker->name + ":");
    const Label& words =
        addLabel(tip, {.at = {name.boundingBox().right() + kGap, 0}, .anchor = anchor::kLeft}, speaker->text);
    const float width = words.boundingBox().right();
    tip.setSize({width, 0});
    tip.setScale(std::min(1.0f, kRoom / width));
    tip_ = tip;
}

void loading::updatefinish() {
    switchMusic(player_, game_.audio(), player_.musicOn);
    switchEffects(player_, game_.audio(), player_.effectsOn);
    game_.bridge().addInterstitialAd();
    game_.switchModel(ScreenType::Loading, ScreenType::Title);
}

}  // namespace velor
