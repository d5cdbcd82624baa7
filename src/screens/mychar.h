#pragma once

#include <vector>

#include "core/dialog_delegate.h"
#include "core/game_layer.h"
#include "core/ids/screens.h"
#include "screens/characters/play_gate.h"

namespace velor {

class CaseDelegate;
class CharacterCard;
class Menu;

/// The character list: choose, play, create and delete characters, and reach the account.
class mychar final : public GameLayer, private DialogDelegate {
public:
    mychar(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player);

    /// Builds the cards afresh and chooses the first.
    void iniUI();
    /// Takes the chosen character through the gate and into the world.
    void mycharHeroPlayCallback();

    /// Switches the back key, the buttons, the cards and an open account popup.
    void setEnable(bool enabled);
    void setEnablePopup(bool enabled) override { setEnable(enabled); }
    void onBackKey() override;

    // PENDING(server replies): createAccount, delAccount, checkDate (sets visit_.dateAnswered and plays again) and
    // saveAccount; onDelete() on each character and iniUI() empty the list.

private:
    static constexpr int kAccountPopupTag = 2000;

    void addButtons();
    void addVersion();
    void mycharHeroCallback(CharacterCard& chosen);
    void createHeroCallback();
    void menuAccountCallback();
    void mycharHeroDelCallback();
    void leaveFor(ScreenType next);

    void viewDialog(const DialogRequest& request);
    void buttonDelegate(DialogType type, int kind, int itemId) override;
    void closeDelegate(DialogType type) override;
    void removeDialog();

    CaseDelegate& server_;
    Menu* buttons_ = nullptr;
    Menu* cardMenu_ = nullptr;
    std::vector<CharacterCard*> cards_;
    ListVisit visit_;
    int deletePresses_ = 0;  ///< The warnings given for the chosen character.
};

}  // namespace velor
