#pragma once

#include <vector>

#include "core/dialog_delegate.h"
#include "core/game_layer.h"
#include "core/ids/screens.h"
#include "core/napthe_delegate.h"
#include "screens/characters/play_gate.h"

namespace velor {

class CaseDelegate;
class CharacterCard;
class Menu;
struct ReceiveObject;

/// The character list: choose, play, create and delete characters, and reach the account.
class mychar final : public GameLayer, private DialogDelegate, private NaptheDelegate {
public:
    /// Of the menu of buttons and that of the cards, whose children are tagged with their characters' positions in the
    /// list.
    static constexpr int kButtonMenuTag = 6;
    static constexpr int kCardMenuTag = 21;

    mychar(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player);

    /// Builds the cards afresh and chooses the first.
    void iniUI();
    /// Takes the chosen character through the gate and into the world.
    void mycharHeroPlayCallback();

    /// Switches the back key, the buttons, the cards and an open account popup.
    void setEnable(bool enabled);
    void setEnablePopup(bool enabled) override { setEnable(enabled); }
    void onBackKey() override;

    // The server's replies

    /// To a login or a registration.
    void createAccount(const ReceiveObject& reply);
    /// Restores the cloud copy that the reply carries.
    void getAccount(const ReceiveObject& reply);
    /// To an upload.
    void saveAccount(const ReceiveObject& reply);
    void delAccount(const ReceiveObject& reply);
    /// The window of dates; play goes on if today is in it.
    void checkDate(const ReceiveObject& reply);

private:
    static constexpr int kAccountPopupTag = 2000;

    void addButtons();
    void addVersion();
    void mycharHeroCallback(CharacterCard& chosen);
    void createHeroCallback();
    void menuAccountCallback();
    void mycharHeroDelCallback();
    void deleteSlot(int slotId);
    void leaveFor(ScreenType next);

    void viewDialog(const DialogRequest& request);
    void buttonDelegate(DialogType type, int kind, int itemId) override;
    void closeDelegate(DialogType type) override;
    void removeDialog();

    template <class Window>
    void showAccountPopup();
    void OkNap(int code, int value) override;
    void OpenMess(std::string_view message) override;
    void CancelNap() override;
    void sendSignIn(int mode);
    void sendDeletion();
    void upload(int types);
    /// Deletes every character and signs out.
    void clearDevice();
    void saveAccountState();

    CaseDelegate& server_;
    Menu* buttons_ = nullptr;
    Menu* cardMenu_ = nullptr;
    std::vector<CharacterCard*> cards_;
    ListVisit visit_;
    int deletePresses_ = 0;       ///< The warnings given for the chosen character.
    bool closeOnSignIn_ = false;  ///< The account popup goes once the login that it sent is answered.
};

}  // namespace velor
