#pragma once

#include <string>

#include "core/widgets/popup.h"
#include "net/credentials.h"

namespace velor {

class NaptheDelegate;

/// What the account popups report through `NaptheDelegate::OkNap`.
namespace account_report {
constexpr int kUpload = 1;    ///< value: the upload's `types`.
constexpr int kSignIn = 100;  ///< value: kCreate, or 0 to log in.
constexpr int kDelete = 177;  ///< value: kAskToDelete or kDeleteConfirmed.

constexpr int kCreate = 1;
constexpr int kAskToDelete = 177;
constexpr int kDeleteConfirmed = 1;
}  // namespace account_report

/// The account popup: logs in or registers, and once signed in offers the uploads and the account's deletion.
class OpenLogin : public Popup {
public:
    OpenLogin(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner);

    /// Each shows that state afresh.
    void updateLogin();
    void updateLogout();

    /// Empty when there is no such box.
    std::string getUser() const;
    std::string getPass() const;
    std::string getPass2() const;

    /// Switches the buttons; the boxes stay as they are.
    void setEnable(bool enabled) override;

private:
    void addOrnaments();
    void showState(bool signedIn);
    EditBox& addPasswordBox(Vec2 at);
    void menuIsCreateCallback(bool creates);
    void menuCreateCallback();
    bool checkInput(Credential field, std::string_view typed);
    void report(int code, int value);

    NaptheDelegate& owner_;
    Sprite* icon_;
    Label* status_;
    CheckBox* createCheckbox_;
    Button* createButton_;
    Button* deleteButton_;
    Button* saveButton_;
    Watch<EditBox> userBox_;
    Watch<EditBox> passwordBox_;
    Watch<EditBox> retypeBox_;
};

}  // namespace velor
