/*
 * Loads the game as a chain of steps. The constructor starts the first one; stepLoading() lets
 * work() do a step, then grows the bar, and the end of that growth starts the next. The chain
 * pauses at the language step until setLanguge() resumes it, and stops for good when the saved
 * game cannot be set up. The last step fades the logo and hands over to the title.
 */
#include "app/loading.h"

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
#include "engine/strings.h"
#include "platform/bridge.h"
#include "save/save_game.h"
#include "screens/screen_parts.h"

namespace velor {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr Vec2 kTipAt{400, 60};
constexpr int kTipZ = 100;

}  // namespace

TipPlaces placeTip(float nameWidth, float wordsWidth) {
    constexpr float kGap = 10;
    // Half of the whole width, in whole points.
    const float half = static_cast<float>(toInt(font::kScale * nameWidth + font::kScale * wordsWidth + kGap) / 2);
    const float halfScale = font::kScale / 2;
    return {kTipAt.x - half + halfScale * nameWidth, kTipAt.x + half - halfScale * wordsWidth};
}

loading::loading(GameplayDelegate& game, PlayerClass& player)
    : GameLayer(game, player), sheets_(Stage::current().assets()) {
    // Comes before the backdrop and the logo, which need their pictures at once.
    preload::firstPictures(Stage::current().assets(), sheets_);
    preload::figureList(Stage::current().assets(), player);
    addBackdrop(*this);
    logo_ = &addLogo(*this, player, 100);
    bar_ = &add<RuneClass>({.at = {400, 10}, .z = 1500}, BarFrames{"logoload1.png", "logoload2.png", "logoload3.png"},
                           Vec2{800, 40});
    bar_->setScaleY(player.uiScale);
    bar_->setEmpty();
    tipName_ = &addLabel(*this, {.at = kTipAt, .z = kTipZ, .tag = kTipNameTag, .color = color::kGreen}, "");
    tipWords_ = &addLabel(*this, {.at = kTipAt, .z = kTipZ, .tag = kTipWordsTag}, "");
    // Stays last, because the steps use the bar and both labels.
    stepLoading(Step::EffectSheets);
}

bool loading::setLanguge(int language) {
    // Clears the flag as it is read, so a second answer cannot start a second chain.
    if (!std::exchange(awaitsLanguage_, false)) return false;
    player_.languageCode = language;
    stepLoading(Step::SavedGame);
    return true;
}

void loading::stepLoading(Step step) {
    if (!work(step)) return;
    const auto next = static_cast<Step>(raw(step) + 1);
    // The enumerators count from 0 to 11 at Done: the bar stands at 1/11 after the first step,
    // jumps to 3/11 after the saved game, and is full after the scenes.
    const float progress = static_cast<float>(next) / static_cast<float>(Step::Done);
    bar_->stencil().run(
        act::sequence(act::scaleTo(kGrowSeconds, {progress, 1}), act::call([this, next] { stepLoading(next); })));
}

bool loading::work(Step step) {
    Assets& assets = Stage::current().assets();
    switch (step) {
        case Step::EffectSheets: preload::effectSheets(assets, sheets_); break;
        case Step::Language:
            // Set before the host is asked, since an answer given from within the call would
            // otherwise be ignored.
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
    // An empty table gives null, and the labels keep what they showed.
    const NpcObjectOpen* speaker = player_.npcOpens.pick(game_.random());
    if (!speaker) return;
    tipName_->setText(formatText("%s:", speaker->name));
    tipWords_->setText(speaker->text);
    // Measured only now, as the widths have to be those of the new texts.
    const TipPlaces places = placeTip(tipName_->size().x, tipWords_->size().x);
    tipName_->setX(places.name);
    tipWords_->setX(places.words);
}

void loading::updatefinish() {
    switchMusic(player_, game_.audio(), player_.musicOn);
    switchEffects(player_, game_.audio(), player_.effectsOn);
    game_.bridge().addInterstitialAd();
    game_.switchModel(ScreenType::Loading, ScreenType::Title);
}

}  // namespace velor
