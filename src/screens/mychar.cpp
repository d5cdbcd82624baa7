/*
 * Lists the characters as cards and starts, creates or deletes them. Choosing a card sets the
 * player's currentChar, which the buttons then act on. Play sends that character through passGate
 * and follows its verdict: on to the world, a dialog, or a request to the server for dates. While
 * a dialog or request is open the list is switched off, and the dialog's answer comes back through
 * buttonDelegate or closeDelegate. The visit state lasts as long as this screen, so a dismissed
 * prompt is remembered until the player leaves.
 */
#include "screens/mychar.h"

#include "core/case_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/ids/windows.h"
#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "platform/bridge.h"
#include "save/date_window.h"
#include "screens/character_card.h"
#include "screens/characters/slots.h"
#include "screens/screen_parts.h"
#include "views/misc/open_dialog.h"

namespace velor {
namespace {

constexpr std::string_view kVersion = "V.1.0.70";
/// A character that a gift code has favoured is deleted only after this many warnings.
constexpr int kDeleteWarnings = 3;

}  // namespace

mychar::mychar(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player)
    : GameLayer(game, player), server_(server) {
    game.bridge().showInterstitialAd();
    addBackdrop(*this);
    addButtons();
    cardMenu_ = &addMenu(*this, 100, kCardMenuTag);
    iniUI();
    addVersion();
    setBackKeyEnabled(true);
}

void mychar::addButtons() {
    buttons_ = &addMenu(*this, 100, kButtonMenuTag);
    const auto addSmallButton = [this](float x, Text caption, MenuItem::Callback pressed) {
        buttons_->add<Button>({.at = {x, 28}, .scale = 0.8f}, game_.getText(caption), std::move(pressed))
            .setCaptionScale(0.75f);
    };
    addSmallButton(520, Text::Account, [this] { menuAccountCallback(); });
    buttons_->add<Button>({.at = {400, 30}}, game_.getText(Text::Play), [this] { mycharHeroPlayCallback(); })
        .setCaptionColor({255, 155, 0});
    addSmallButton(280, Text::Create, [this] { createHeroCallback(); });
    addSmallButton(60, Text::Delete, [this] { mycharHeroDelCallback(); });
    addMusicToggle(*buttons_, game_, player_);
    buttons_->add<MenuItem>({.at = kCloseButtonAt}, "close.png", [this] { onBackKey(); });
}

void mychar::addVersion() {
    // Without a trusted time the version is marked as not current, whatever the day says.
    const bool isCurrent = player_.timeTrusted && Day::of(game_.clock().localNow()) <= lastDay(player_);
    addLabel(*this, {.at = {15, 470}, .z = 100, .anchor = anchor::kLeft, .color = color::ofRequirement(isCurrent)},
             kVersion);
}

void mychar::iniUI() {
    // The cards and the pointers to them are dropped together, since cards_ would otherwise point
    // at removed children. This also makes the method fit to run again after a deletion.
    cardMenu_->removeAllChildren();
    cards_.clear();
    for (std::size_t position = 0; position < player_.characters.size(); ++position) {
        CharObject& character = player_.characters[position];
        if (character.isEmpty()) continue;
        // Counts the cards shown, while position counts slots. With slots 1 and 3 filled, the
        // second card stands at x = 150 + 250 = 400 and has tag 2.
        const auto place = static_cast<float>(cards_.size());
        auto& card = cardMenu_->add<CharacterCard>({.at = {150 + 250 * place, 180}, .tag = static_cast<int>(position)},
                                                   player_, character, 0.15f + 0.08f * place);
        card.setCallback([this, &card] { mycharHeroCallback(card); });
        cards_.push_back(&card);
    }
    // With no card left, currentChar stays where it was, which is why the callbacks test cards_
    // first.
    if (!cards_.empty()) mycharHeroCallback(*cards_.front());
}

void mychar::mycharHeroCallback(CharacterCard& chosen) {
    game_.openSound(sound::kClick);
    for (CharacterCard* card : cards_) card->setChosen(card == &chosen);
    player_.currentChar = &chosen.character();
    // The warnings count towards one choice; picking a card, even the same one, starts them over.
    deletePresses_ = 0;
}

void mychar::mycharHeroPlayCallback() {
    if (cards_.empty()) return createHeroCallback();
    if (!player_.currentChar) return;
    if (player_.currentChar->isEmpty()) return leaveFor(ScreenType::CharacterCreation);

    const GateVerdict verdict = passGate(game_, player_, visit_);
    if (std::holds_alternative<Admitted>(verdict)) {
        // This list goes first: a world that gives up at once builds a new one under the same tag.
        game_.removeModel(ScreenType::CharacterList);
        game_.addModel(ScreenType::World);
        return;
    }
    // Off before the dialog or the request, so a second press can't start the gate again
    // meanwhile.
    setEnable(false);
    if (const auto* dialog = std::get_if<DialogRequest>(&verdict)) {
        viewDialog(*dialog);
    } else {
        server_.checkDate(player_.accountId);
    }
}

void mychar::createHeroCallback() {
    // When all slots are taken, the press has no effect.
    CharObject* const slot = firstEmptySlot(player_);
    if (!slot) return;
    player_.currentChar = slot;
    leaveFor(ScreenType::CharacterCreation);
}

void mychar::mycharHeroDelCallback() {
    game_.openSound(sound::kClick);
    if (cards_.empty() || !player_.currentChar) return;

    const std::string& question = game_.getText(Text::ConfirmDelete);
    // Such a character shows [1/3], [2/3] and [3/3] on the first three presses, and the fourth
    // asks the real question.
    if (player_.currentChar->isfake2 && deletePresses_ < kDeleteWarnings) {
        ++deletePresses_;
        viewDialog({.text = formatText("[%d/%d] %s", deletePresses_, kDeleteWarnings, question)});
        return;
    }
    setEnable(false);
    viewDialog(
        {.type = DialogType::DeleteCharacter, .kind = player_.currentChar->slotId, .text = question, .confirm = true});
}

/// By number, since a request that fails late switches the cards on while the question stands.
void mychar::deleteSlot(int slotId) {
    setEnable(true);
    // Slot numbers start at 1 and the array at 0, so slot 2 is index 1. A number outside the array
    // deletes nothing.
    if (!isBetween(slotId, 1, static_cast<int>(player_.characters.size()))) return;
    player_.currentChar = &player_.characters[static_cast<std::size_t>(slotId - 1)];
    onDelete(game_, *player_.currentChar);
    // The cards are rebuilt because the one for this slot now refers to an empty character.
    iniUI();
}

void mychar::onBackKey() {
    game_.openSound(sound::kClick);
    leaveFor(ScreenType::Title);
}

void mychar::leaveFor(ScreenType next) {
    game_.switchModel(ScreenType::CharacterList, next);
}

void mychar::setEnable(bool enabled) {
    // With the account popup open, the call reaches the popup alone and the list beneath stays
    // off, even when enabled is true. Once it has gone, the same call switches the list on.
    auto* popup = child<Popup>(kAccountPopupTag);
    if (popup) popup->setEnable(enabled);
    // What lies under the popup stays off until that has gone.
    const bool isListOn = enabled && !popup;
    setBackKeyEnabled(isListOn);
    buttons_->setEnabled(isListOn);
    cardMenu_->setEnabled(isListOn);
}

void mychar::viewDialog(const DialogRequest& request) {
    OpenDialog::open(*this, game_, player_, *this, request);
}

void mychar::removeDialog() {
    game_.openSound(sound::kClick);
    removeChild(WindowTag::Dialog);
}

void mychar::buttonDelegate(DialogType type, int kind, int /*itemId*/) {
    // The dialog goes before its answer is handled, since handling may open another window.
    removeDialog();
    switch (type) {
        case DialogType::CloudUpload: upload(kind); break;
        case DialogType::AccountPrompt: menuAccountCallback(); break;
        case DialogType::DeleteCharacter: deleteSlot(kind); break;
        default: break;
    }
}

void mychar::closeDelegate(DialogType type) {
    // Must come before the retry at the end, which can bring up a new dialog; removing afterwards
    // could take that one away.
    removeDialog();
    // A notice leaves the state of the list as it is, so closing one can't switch on what another
    // step has switched off.
    if (type == DialogType::Notice) return;
    setEnable(true);
    // Closing a refusal leads back to the title screen. Closing the account prompt runs the gate
    // again if dismissPrompt allows it, and otherwise returns to the list.
    if (type == DialogType::Refusal) {
        onBackKey();
    } else if (type == DialogType::AccountPrompt && dismissPrompt(visit_, *player_.currentChar)) {
        mycharHeroPlayCallback();
    }
}

}  // namespace velor
