/*
 * Builds the popup that asks for the password again, and hands a confirmed deletion to the owner.
 * The typed text is checked for its form and then against the password held in `PlayerClass`. Only
 * when both checks pass is the popup disabled and the owner told; nothing is deleted here.
 */
#include "net/open_delete.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/napthe_delegate.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "net/credentials.h"
#include "net/open_login.h"

namespace velor {

OpenDelete::OpenDelete(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner)
    : Popup(game, player), owner_(owner) {
    popIn(1);
    showBanner();
    const char* const title = player.inLanguage("Xóa tài khoản", "Delete account");
    addTitle(title);
    const char* const warning = player.inLanguage(
        "Mọi dữ liệu tài khoản, nhân vật trong tài khoản sẽ bị xóa và không thể khôi phục. Nhập mật khẩu để xóa tài "
        "khoản.",
        "The account and all its heroes will be deleted and cannot be restored. Enter the password to delete the "
        "account.");
    fitParagraph(addLabel({.at = {133, 125}, .scale = 0.55f}, warning), 240, 68);
    passwordBox_ = &addEditBox({.at = {133, 71}}, Text::Password);
    passwordBox_->setMasked(true);

    // Shared by the Cancel button and the close button, so both ways out end in the same
    // `CancelNap`.
    const auto cancel = [this] { popOut([this] { owner_.CancelNap(); }); };
    addButton({.at = {73, 30}}, title, [this] { confirm(); }).setCaptionColor(color::kYellow);
    addButton({.at = {193, 30}}, Text::Cancel, cancel);
    addCloseButton({255, 173}, cancel);
}

const std::string& OpenDelete::getPassDel() const {
    return passwordBox_->text();
}

void OpenDelete::confirm() {
    std::optional<std::string> objection = objectionTo(player(), Credential::Password, getPassDel());
    if (!objection && getPassDel() != player().password) {
        objection = player().inLanguage("Mật khẩu nhập vào không đúng", "The password entered is not valid");
    }
    if (objection) {
        // Either objection empties the box but leaves the popup enabled, so the player can type
        // again at once.
        passwordBox_->setText("");
        return game().openMessage(*objection);
    }
    // Disabled before the owner is told, so that a second press does not report the deletion
    // twice.
    setEnable(false);
    owner_.OkNap(account_report::kDelete, account_report::kDeleteConfirmed);
}

}  // namespace velor
