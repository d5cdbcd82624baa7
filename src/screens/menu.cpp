/*
 * Shows the title screen, from which the player goes to the character list, opens the language
 * window or leaves the game. The language window reports back through the private NaptheDelegate
 * methods: a chosen language reloads the player's data and refreshes the captions, and closing the
 * window gives the buttons back. If the reload fails, the buttons are removed and a failure notice
 * takes their place.
 */
#include "screens/menu.h"

#include "core/case_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/load_class.h"
#include "core/player_class.h"
#include "platform/bridge.h"
#include "screens/screen_parts.h"
#include "views/misc/open_languge.h"

namespace velor {

constexpr int kWindowTag = 2000;

menu::menu(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player) : GameLayer(game, player) {
    addBackdrop(*this);
    addLogo(*this, player, 50);
    add<Sprite>({.at = kLogoAt, .z = 50, .scale = 1.4f}, "npcdesimgeff.png").run(act::forever(act::rotateBy(0.8f, 90)));
    addButtons(server);
    setBackKeyEnabled(true);
}

void menu::addButtons(CaseDelegate& server) {
    Menu& buttons = addMenu(*this, 100);
    buttons_ = buttons;

    auto& play = buttons.add<MenuItem>({.at = {400, 160}}, "btplaygo.png", [this] {
        game_.openSound(sound::kClick);
        game_.switchModel(ScreenType::Title, ScreenType::CharacterList);
    });
    play.setScaleY(player_.uiScale);
    playCaption_ = play.add<Sprite>({.at = {100, 36}});
    showPlayCaption();

    // The lambda keeps a reference, so the server delegate has to outlive this screen.
    buttons.add<MenuItem>({.at = {70, 450}}, "btfacebook.png", [&server] { server.checkFbOk(1); });
    buttons.add<MenuItem>({.at = {30, 400}}, "btoption12.png", [this] { menuLangugeCallback(); });
    buttons.add<MenuItem>({.at = kCloseButtonAt}, "close.png", [this] { game_.bridge().exitGame(); });
}

void menu::showPlayCaption() {
    // The caption is a picture of words, so a new language needs another image and not another
    // text.
    if (playCaption_) playCaption_->setFrame(player_.inLanguage("btplaygo1.png", "btplaygo0.png"));
}

void menu::setEnablePopup(bool enabled) {
    setBackKeyEnabled(enabled);
    // The menu may be gone after a failed reload; then only the back key is switched.
    if (buttons_) buttons_->setEnabled(enabled);
}

void menu::onBackKey() {
    game_.openSound(sound::kClick);
    game_.bridge().exitGame();
}

void menu::menuLangugeCallback() {
    game_.openSound(sound::kClick);
    // Stays off until CancelNap, so nothing beneath the window can be pressed.
    setEnablePopup(false);
    languageWindow_.remove();
    languageWindow_ =
        addPopup<OpenLanguge>(*this, 500, kWindowTag, game_, player_, static_cast<NaptheDelegate&>(*this));
}

void menu::OkNap(int code, int /*value*/) {
    game_.openSound(sound::kClick);
    game_.saveConfig();
    // The settings are saved for every code, but the costly reload is kept for a change of
    // language.
    if (code == OpenLanguge::kLanguageChosen) reloadInNewLanguage();
}

void menu::reloadInNewLanguage() {
    if (!LoadClass(game_.files(), game_.settings()).setPlayer(player_)) {
        buttons_.remove();
        addDataFailure(*this, game_);
        return;
    }
    showPlayCaption();
    if (languageWindow_) languageWindow_->updateLang();
}

void menu::OpenMess(std::string_view message) {
    game_.openMessage(message);
}

void menu::CancelNap() {
    languageWindow_.remove();
    setEnablePopup(true);
}

}  // namespace velor
