/*
 * Lets the player type a name, checks it and writes it into the current character. The confirm
 * step turns away what can be explained with a message; sendChangeName then pays, renames and
 * seals the character again. The seal is checked before anything is changed and renewed after the
 * last change, so that it covers the new name.
 */
#include "views/misc/open_name.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr int kRenamed = 1;
constexpr float kMessageWidth = 244;

}  // namespace

OpenName::OpenName(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    const CharObject& character = *player().currentChar;
    popIn(player().uiScale);
    showBanner();
    addTitle(Text::CharacterName);
    message_ = &addLabel({.at = {130, 135}, .color = color::kRed}, "");
    nameBox_ = &addEditBox({.at = {130, 100}}, Text::CharacterName);
    nameBox_->setText(character.name);
    // The first rename sets this flag, so the price appears from the second one on.
    if (character.renamed) {
        addLabel({.at = {150, 66}, .anchor = anchor::kRight}, formatText("%s: %d", text(Text::Cost), kPrice));
        addSprite({.at = {167, 66}}, "mvmoney.png");
    }
    okButton_ = &addButton({.at = {70, 30}}, Text::Rename, [this] { confirm(); });
    addButton({.at = {190, 30}}, Text::Close, [this] { popOut([this] { close(); }); });
}

bool OpenName::checkName(std::string_view name) {
    const auto isAllowed = [](char c) {
        return isBetween(c, 'a', 'z') || isBetween(c, 'A', 'Z') || isBetween(c, '0', '9') || c == '_';
    };
    // The size counts bytes, which equals letters here because each allowed character takes one
    // byte. "Hero" fails with 4, "Hero_1" passes with 6.
    return isBetween(name.size(), 5, 15) && std::ranges::all_of(name, isAllowed);
}

void OpenName::confirm() {
    // A refused name is wiped and the window stays open for another try.
    if (!checkName(nameBox_->text())) {
        nameBox_->setText("");
        message_->setText(
            player().inLanguage("Tên gồm 5 đến 15 chữ cái, chữ số hoặc dấu _", "Use 5 to 15 letters, digits or _"));
        return message_->shrinkToWidth(kMessageWidth);
    }
    const CharObject& character = *player().currentChar;
    // A first rename skips this test. Later ones need the whole price: 199 is turned away, 200
    // goes on.
    if (character.renamed && (character.money < kPrice || !game().isCharacterSealed())) {
        return game().openMessage(
            formatText(player().inLanguage("Không đủ %d %s", "A rename costs %d %s"), kPrice, text(Text::Money)));
    }
    sendChangeName();
}

void OpenName::sendChangeName() {
    // This also covers the free rename, which confirm lets through without a look at the seal.
    // Nothing is changed, and the button goes dead.
    if (!game().isCharacterSealed()) return okButton_->setEnabled(false);
    CharObject& character = *player().currentChar;
    if (character.renamed) {
        // Payment comes before the change, so a payment that fails leaves the old name and the
        // flag as they were.
        if (!game().changeWallet(WalletKind::Money, -kPrice, WalletCode::Rename)) return;
        owner().actionDelegate(Action::RefreshLabel, HudLabel::Wallet);
    }

    character.name = nameBox_->text();
    character.renamed = true;
    game().resealCharacter();
    report(kRenamed);
}

}  // namespace velor
