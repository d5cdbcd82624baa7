// The character list's dealings with the account: its popups, the cloud copy and the server's replies.
#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "core/case_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "net/cloud_copy.h"
#include "net/open_delete.h"
#include "net/open_login.h"
#include "save/date_window.h"
#include "save/save_game.h"
#include "screens/characters/slots.h"
#include "screens/mychar.h"

namespace velor {
namespace {

// Above the cards and buttons of the list, for the login and the deletion popup alike.
constexpr int kAccountPopupZ = 2000;

// The same field is read for different ends: in createAccount a 1 means that the reply is handed
// on to getAccount as a cloud copy, in saveAccount and delAccount that the characters on this
// device are deleted.
bool hasTypes1(const ReceiveObject& reply) {
    return reply.payload().integer("types") == 1;
}

}  // namespace

// Whatever bears the tag goes first, so the deletion popup takes the place of the login and later
// lookups by tag find the newest one. The layer passes itself as the delegate, which is how the
// popup's reports reach OkNap, OpenMess and CancelNap.
template <class Window>
void mychar::showAccountPopup() {
    removeChild(kAccountPopupTag);
    addPopup<Window>(*this, kAccountPopupZ, kAccountPopupTag, game_, player_, static_cast<NaptheDelegate&>(*this));
}

void mychar::menuAccountCallback() {
    game_.openSound(sound::kClick);
    setEnable(false);
    showAccountPopup<OpenLogin>();
}

// `code` names the request and `value` refines it: the mode of a sign-in, the step of a deletion,
// or the kind of an upload, which travels on as the dialog's `kind`. An unknown code counts as a
// cancel, so the screen does not stay disabled.
void mychar::OkNap(int code, int value) {
    game_.openSound(sound::kClick);
    switch (code) {
        case account_report::kSignIn: return sendSignIn(value);
        case account_report::kDelete:
            if (value == account_report::kAskToDelete) showAccountPopup<OpenDelete>();
            if (value == account_report::kDeleteConfirmed) sendDeletion();
            return;
        case account_report::kUpload:
            removeChild(kAccountPopupTag);
            return viewDialog({.type = DialogType::CloudUpload,
                               .kind = value,
                               .text = game_.getText(Text::ConfirmUpload),
                               .confirm = true});
        default: return CancelNap();
    }
}

void mychar::OpenMess(std::string_view message) {
    game_.openMessage(message);
}

void mychar::CancelNap() {
    removeChild(kAccountPopupTag);
    setEnable(true);
}

void mychar::sendSignIn(int mode) {
    const auto* popup = child<OpenLogin>(kAccountPopupTag);
    if (!popup) return;
    server_.createAccount(mode, popup->getUser(), popup->getPass(), popup->getPass2());
    // The popup waits for the answer, so that a refusal or a lost connection is told over it and may be tried again.
    closeOnSignIn_ = mode != account_report::kCreate;
}

// The password is read from the popup, so the request has to go out before the popup is removed.
// The buttons are not switched on here; delAccount does that when the reply comes.
void mychar::sendDeletion() {
    if (const auto* popup = child<OpenDelete>(kAccountPopupTag)) {
        server_.deleteAccount(player_.userName, popup->getPassDel());
    }
    removeChild(kAccountPopupTag);
}

// Both refusals enable the screen again before their message, since no reply will come to do it.
// Once the copy is sent, that is left to saveAccount.
void mychar::upload(int types) {
    if (std::ranges::all_of(player_.characters, &CharObject::isEmpty)) {
        setEnable(true);
        return game_.openMessage(player_.inLanguage("Không có nhân vật để lưu", "There is no hero to save"));
    }
    // The copy would replace a sound one on the server, and be refused on every device that takes it.
    const std::variant<CloudSave, std::string> copy = copyToUpload(game_, player_, types);
    if (const auto* refused = std::get_if<std::string>(&copy)) {
        setEnable(true);
        return game_.openMessage(formatText(
            player_.inLanguage("Không thể lưu: dữ liệu của %s không hợp lệ", "Not saved: the data of %s is not valid"),
            *refused));
    }
    server_.saveDataOnline(std::get<CloudSave>(copy));
}

// The account is stored and saved before the reply goes on to getAccount, so a copy that cannot be
// restored still leaves the player signed in.
void mychar::createAccount(const ReceiveObject& reply) {
    setEnable(true);
    player_.accountSaved = true;
    storeAccount(player_, reply.payload());
    saveAccountState();
    // The exchange clears the flag as it reads it, so one sign-in closes the popup once and a
    // later reply only refreshes it.
    if (std::exchange(closeOnSignIn_, false)) {
        removeChild(kAccountPopupTag);
        setEnable(true);
    } else if (auto* popup = child<OpenLogin>(kAccountPopupTag)) {
        popup->updateLogin();
    }
    if (hasTypes1(reply)) getAccount(reply);
}

void mychar::getAccount(const ReceiveObject& reply) {
    setEnable(true);
    storeAccount(player_, reply.payload());
    saveAccountState();
    const bool isRestored = restoreCloudCopy(game_, player_, reply.payload());
    // The cards are rebuilt whether or not the restoring worked, so that they match the characters
    // now in memory. A failure then disables the screen again beneath the refusal.
    iniUI();
    if (isRestored) return;
    setEnable(false);
    viewDialog({.type = DialogType::Refusal,
                .kind = 1,
                .text = formatText("[DATASV001] %s", game_.getText(Text::InvalidData))});
}

void mychar::saveAccount(const ReceiveObject& reply) {
    setEnable(true);
    game_.saves().together([&] {
        if (hasTypes1(reply)) {
            clearDevice();
        } else {
            storeAccount(player_, reply.payload());
            player_.firstGame = false;
            bindCharacters(player_);
        }
        saveAccountState();
        game_.saveData();
    });
}

void mychar::delAccount(const ReceiveObject& reply) {
    setEnable(true);
    game_.saves().together([&] {
        if (hasTypes1(reply)) clearDevice();
        saveAccountState();
        game_.saveData();
    });
}

// The cards are rebuilt after the deletions, or they would still stand for characters that are
// gone. The account is cleared before the login popup is told of the logout. saveAccount and
// delAccount save the result afterwards.
void mychar::clearDevice() {
    for (CharObject& character : player_.characters) onDelete(game_, character);
    iniUI();
    clearAccount(player_);
    if (auto* popup = child<OpenLogin>(kAccountPopupTag)) popup->updateLogout();
}

void mychar::saveAccountState() {
    game_.saveConfig();
    game_.saveIni();
}

void mychar::checkDate(const ReceiveObject& reply) {
    setEnable(true);
    // Set ahead of the seal tests, so that the reply counts as an answer even when the stored days
    // are left alone.
    visit_.dateAnswered = true;
    if (!isLastDaySealed(player_) || !isFirstDaySealed(player_)) return;

    const Payload& window = reply.payload();
    // The plain fields are the last day and those ending in 2 the first: y, m, d of 2030, 6, 30
    // with y2, m2, d2 of 2030, 6, 1 open the window from 1 to 30 June.
    setLastDay(player_, {window.integer("y"), window.integer("m"), window.integer("d")});
    setFirstDay(player_, {window.integer("y2"), window.integer("m2"), window.integer("d2")});
    game_.saveConfig();
    if (isInDateWindow(player_, Day::of(game_.clock().localNow()))) mycharHeroPlayCallback();
}

}  // namespace velor
