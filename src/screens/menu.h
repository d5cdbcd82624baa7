#pragma once

#include "core/game_layer.h"
#include "core/napthe_delegate.h"

namespace velor {

class CaseDelegate;
class Menu;
class OpenLanguge;
class Sprite;

/// The title screen.
class menu final : public GameLayer, private NaptheDelegate {
public:
    menu(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player);

    void setEnablePopup(bool enabled) override;
    void onBackKey() override;

private:
    void addButtons(CaseDelegate& server);
    void showPlayCaption();
    void menuLangugeCallback();
    void reloadInNewLanguage();

    // From the language window
    void OkNap(int code, int value) override;
    void OpenMess(std::string_view message) override;
    void CancelNap() override;

    Watch<Menu> buttons_;  ///< Gone once the game's data could not be reloaded.
    Watch<Sprite> playCaption_;
    Watch<OpenLanguge> languageWindow_;
};

}  // namespace velor
