/*
 * Shows one popup in two states, signed in and signed out, and turns presses into reports to the
 * owner, which does the account work. `showState` sets what both states share and removes the text
 * boxes; `updateLogout` then creates the user and password boxes anew, so they exist only while
 * signed out. A report carries just two numbers, and the typed texts are read through the getters.
 * It also switches the menu off until `setEnable(true)` is called.
 */
#include "net/open_login.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/napthe_delegate.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "net/cloud_copy.h"

namespace velor {
namespace {

constexpr float kMiddle = 133;
constexpr int kContentZ = 300;
constexpr float kStatusWidth = 215;
/// The delete caption is squeezed sideways only.
constexpr float kDeleteCaptionScaleX = 0.47f;

std::string textOf(const Watch<EditBox>& box) {
    return box ? box->text() : "";
}

}  // namespace

OpenLogin::OpenLogin(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner)
    : Popup(game, player), owner_(owner) {
    popIn("formsarun2.png", {1, player.uiScale}).setSize({266, 480});
    addOrnaments();
    addTitle(Text::Account);
    icon_ = &addSprite({.at = {kMiddle, 400}, .z = kContentZ}, "mviconlogin_dis.png");
    status_ = &addLabel({.at = {kMiddle, 345}, .z = kContentZ}, "");
    status_->setAlign(TextAlign::Centre);
    status_->setWrapWidth(kStatusWidth / font::kScale);

    createCheckbox_ = &addCheckBox({.at = {35, 175}}, false, [this](bool creates) { menuIsCreateCallback(creates); });
    // Qualified, because the inherited `addLabel` hides the free function that takes the parent
    // node.
    Label& caption =
        velor::addLabel(*createCheckbox_, {.at = {33, 15}, .anchor = anchor::kLeft}, text(Text::CreateAccount));
    caption.shrinkToWidth(190);
    createCheckbox_->reachOver(caption);
    createButton_ = &addButton({.at = {kMiddle, 135}}, Text::LogIn, [this] { menuCreateCallback(); });
    deleteButton_ = &addButton({.at = {kMiddle, 270}}, player.inLanguage("Xóa tài khoản", "Delete account"),
                               [this] { report(account_report::kDelete, account_report::kAskToDelete); });
    deleteButton_->setCaptionColor(color::kRed);
    deleteButton_->caption().setScale(font::kScale);
    deleteButton_->caption().setScaleX(kDeleteCaptionScaleX);
    saveButton_ = &addButton({.at = {kMiddle, 50}}, Text::Save, [this] { report(account_report::kUpload, 0); });
    addCloseButton([this] { popOut([this] { owner_.CancelNap(); }); });

    // Comes last, because `showState` uses the icon, the status label, the checkbox and the
    // buttons created above.
    player.accountSaved ? updateLogin() : updateLogout();
}

void OpenLogin::addOrnaments() {
    addSprite({.at = {0, 240}}, "formsarun2_ipad1.png").setRotation(90);
    addSprite({.at = {266, 240}}, "formsarun2_ipad1.png").setRotation(270);
    if (player().uiScale < 1) {
        addSprite({.at = {kMiddle, 494}, .scale = 0.68f}, "formsarun2_ipad2.png");
        addSprite({.at = {kMiddle, 0}}, "formsarun2_ipad1.png");
    }
}

void OpenLogin::showState(bool signedIn) {
    // Removed in both states, so that showing the signed-out state twice does not leave two sets
    // of boxes. Whatever was typed is lost.
    for (Watch<EditBox>* box : {&userBox_, &passwordBox_, &retypeBox_}) box->remove();
    createCheckbox_->setEnabled(!signedIn);
    createCheckbox_->setVisible(!signedIn);
    createButton_->setCaption(text(signedIn ? Text::LogOut : Text::LogIn));
    createButton_->setPosition({kMiddle, signedIn ? 190 : 135});
    saveButton_->setEnabled(signedIn);
    deleteButton_->setEnabled(signedIn);
    deleteButton_->setVisible(signedIn);

    icon_->setFrame(signedIn ? "mviconlogin.png" : "mviconlogin_dis.png");
    status_->setText(signedIn ? player().userName : text(Text::SignedOut));
    status_->setColor(signedIn ? color::kGreen : color::kWhite);
}

void OpenLogin::updateLogin() {
    showState(true);
}

void OpenLogin::updateLogout() {
    showState(false);
    // The state starts as a login, not a registration: the boxes below stand at 270 and 230, the
    // places that `menuIsCreateCallback` gives them when the box is unchecked.
    createCheckbox_->setChecked(false);
    userBox_ = addEditBox({.at = {kMiddle, 270}, .z = kContentZ}, Text::UserName);
    passwordBox_ = addPasswordBox({kMiddle, 230});
}

EditBox& OpenLogin::addPasswordBox(Vec2 at) {
    EditBox& box = addEditBox({.at = at, .z = kContentZ}, Text::Password);
    box.setMasked(true);
    return box;
}

std::string OpenLogin::getUser() const {
    return textOf(userBox_);
}

std::string OpenLogin::getPass() const {
    return textOf(passwordBox_);
}

std::string OpenLogin::getPass2() const {
    return textOf(retypeBox_);
}

void OpenLogin::setEnable(bool enabled) {
    menu().setEnabled(enabled);
}

// Registering moves the two boxes up by 30, to 300 and 260, and adds the retype box at 220, so the
// three stand 40 apart. It needs the boxes of the signed-out state, which is why the checkbox must
// stay disabled while signed in.
void OpenLogin::menuIsCreateCallback(bool creates) {
    createButton_->setCaption(text(creates ? Text::Register : Text::LogIn));
    userBox_->setPosition({kMiddle, creates ? 300 : 270});
    passwordBox_->setPosition({kMiddle, creates ? 260 : 230});
    // Removed first in either case, so there is at most one retype box, and it starts empty.
    retypeBox_.remove();
    if (creates) retypeBox_ = addPasswordBox({kMiddle, 220});
}

void OpenLogin::menuCreateCallback() {
    // While signed in, the same button signs out, by way of an upload with `types` 1. The save
    // button reports the same code with 0.
    if (player().accountSaved) return report(account_report::kUpload, kUploadAndSignOut);
    // Stops at the first objection, so the player sees one message even when both texts are unfit.
    if (!checkInput(Credential::UserName, getUser()) || !checkInput(Credential::Password, getPass())) return;

    const bool creates = createCheckbox_->checked();
    if (creates && getPass() != getPass2()) {
        return game().openMessage(
            player().inLanguage("Gõ lại mật khẩu không khớp nhau", "Retype the password does not match"));
    }
    report(account_report::kSignIn, creates ? account_report::kCreate : 0);
}

bool OpenLogin::checkInput(Credential field, std::string_view typed) {
    const std::optional<std::string> objection = objectionTo(player(), field, typed);
    if (objection) game().openMessage(*objection);
    return !objection;
}

void OpenLogin::report(int code, int value) {
    // Switched off before the owner is told, so that an owner which enables the menu again inside
    // `OkNap` is not overruled.
    setEnable(false);
    owner_.OkNap(code, value);
}

}  // namespace velor
