/*
 * Runs the hand-in task, whose state is the stage, stat and value kept on the character. The
 * constructor picks the page from the stat: the challenge, which is drawn when none is held and
 * then kept, or the choice of a reward. Handing in a fitting item moves the stat to `kRewardDue`,
 * saves and turns to the rewards. Taking one goes through `finishStage`, which clears the stat for
 * a new draw and raises the stage. The character is resealed after each change of these fields.
 */
#include "views/world/datau_view.h"

#include "core/game_layer.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "views/world/tasks.h"

namespace velor {

DatauView::DatauView(ActionDelegate& owner) : WorkPanel(owner, kTag, Location::HandInPanel) {
    // A window closed before a reward was chosen leaves `kRewardDue` on the character, so the next
    // one opens on the rewards again.
    character().challengeStat == task::kRewardDue ? getBonus() : showChallenge();
}

CharObject& DatauView::character() const {
    return *player().currentChar;
}

OptionLine DatauView::challenge() const {
    return {character().challengeStat, character().challengeValue};
}

void DatauView::addStageTitle() {
    addTitle(formatText("%s: %d", text(Text::HandInTask), character().challengeStage + 1), kLowTitleDrop);
}

void DatauView::dismiss() {
    closeInfo();
    close();
}

void DatauView::showChallenge() {
    setWindow("formsarun2.png", {266, 480}, {133, 240});
    addStageTitle();
    addCloseButton([this] { dismiss(); });
    // With a broken seal the window keeps just its frame, title and close button, and nothing is
    // drawn or changed.
    if (!game().isCharacterSealed()) return;

    if (character().challengeStat == task::kNotDrawn) {
        const OptionLine drawn = drawChallenge(game().random());
        character().challengeStat = drawn.code;
        character().challengeValue = drawn.value;
        game().resealCharacter();
    }
    addParagraph({.at = {133, 385}, .anchor = anchor::kCentre, .color = color::kGreen},
                 describeChallenge(challenge(), player()), 220)
        .setAlign(TextAlign::Centre);
    setWorkButton(addButton({.at = {73, 105}}, Text::HandIn, [this] { menuOpenCallback(); }));
    addButton({.at = {193, 105}}, Text::Cancel, [this] { menuCancelCallback(); });
    addGrid({5, 4}, {73, 300});
    updateCheck();
}

bool DatauView::accepts(const ItemObject&, const ItemObjectOpen& definition) {
    // Gear is turned away only while another piece lies in the panel, so a refusal of gear is
    // about the number and any other refusal about the kind.
    if (isGear(definition.kind) && panelItems().empty()) return true;
    game().openMessage(isGear(definition.kind) ? Text::OneItemAtATime : Text::ItemDoesNotFit);
    return false;
}

void DatauView::menuOpenCallback() {
    if (!game().isCharacterSealed() || !checkItem() || !arePanelItemsSealed()) return;
    const ItemPtr item = panelItems().front();
    if (!meetsChallenge(*item, challenge())) {
        game().openMessage(Text::ItemDoesNotFit);
        returnToBag(item);
        return updateCheck();
    }

    removeItemDopho(item);
    // The removal of the item and the noted reward both come before `saveAll`, so the saved state
    // shows them together.
    character().challengeStat = task::kRewardDue;
    game().resealCharacter();
    report(HandInChoice::GrantHonour);
    saveAll();
    report(HandInChoice::CloseBag);
    getBonus();
}

void DatauView::menuCancelCallback() {
    if (!game().isCharacterSealed()) return;
    // Cancelling costs the progress: the stage falls back to 0, and `kNotDrawn` makes the next
    // window draw again.
    character().challengeStage = 0;
    character().challengeStat = task::kNotDrawn;
    character().challengeValue = 0;
    game().resealCharacter();
    game().openMessage(formatText("%s %s", text(Text::Cancel), text(Text::HandInTask)));
    saveAll();
    dismiss();
}

void DatauView::getBonus() {
    removeAllChildren();
    setWindow("formsarun3.png", {260, 187}, kDesignCentre);
    addStageTitle();

    const auto addReward = [this](float x, std::string_view frameName, Text caption, void (DatauView::*take)()) {
        MenuItem& button = addIconButton({.at = {x, 120}}, frameName, [this, take] {
            // The test must come before the reward runs, because `finishStage` reseals the
            // character and would put a valid seal on fields that had failed it.
            if (game().isCharacterSealed()) (this->*take)();
        });
        velor::addLabel(button, {.at = {30, -15}}, text(caption)).shrinkToWidth(76);
    };
    addReward(48, "btdatau1.png", Text::Gold, &DatauView::takeGold);
    addReward(130, "btdatau2.png", Text::Experience, &DatauView::takeExperience);
    addReward(212, "btdatau3.png", Text::Goods, &DatauView::takeItem);
    addButton({.at = {130, 30}}, Text::Close, [this] { dismiss(); });
}

// The stored stage counts from 0. With 4 stored the title shows 5, this returns 5, and the reward
// is drawn for that number.
int DatauView::finishStage() {
    character().challengeStat = task::kNotDrawn;
    ++character().challengeStage;
    game().resealCharacter();
    countOnDecree(player(), prop::kHandInsLeft);
    return character().challengeStage;
}

void DatauView::takeGold() {
    const int amount = drawHandInGold(finishStage(), game().random());
    if (!game().earn(WalletKind::Gold, amount)) return;
    owner().actionDelegate(Action::BagItemAdded);
    saveAll();
    game().openMessage(formatText("%s %d %s", text(Text::Receive), amount, text(Text::Gold)));
    dismiss();
}

void DatauView::takeExperience() {
    const int amount = drawHandInExperience(finishStage(), player().hero().level, game().random());
    owner().actionDelegate(Action::GrantExperience, amount);
    // The grant can end with the owner having left, and then neither the message nor the closing
    // follows.
    if (owner().hasLeft()) return;
    game().openMessage(formatText("%s %d %s", text(Text::Receive), amount, text(Text::Experience)));
    dismiss();
}

void DatauView::takeItem() {
    constexpr int kCellsNeeded = 21;
    if (freeBagCells(player()) < kCellsNeeded) return game().openMessage(Text::BagFull);
    // The stage ends as the prize is drawn, so whichever it is must find room first.
    const int stage = character().challengeStage + 1;
    // `stage` is the number `finishStage` is about to return: with 4 stored both are 5, so the
    // prizes tested here belong to the stage that is drawn from below.
    if (!eachDrawFitsInBag(player(), handInPrizes(stage, player()))) return game().openMessage(Text::BagFull);

    if (const ItemPtr prize = game().newItem(drawHandInPrize(finishStage(), player(), game().random()))) {
        game().openMessage(formatText("%s %s", text(Text::Receive), itemName(player(), prize->itemId)));
        owner().actionDelegate(Action::BagItemAdded, prize->idrd);
    } else {
        game().openMessage(Text::BagFull);
    }
    saveAll();
    dismiss();
}

}  // namespace velor
