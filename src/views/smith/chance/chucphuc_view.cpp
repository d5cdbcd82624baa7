/*
 * Runs the blessing window: one button starts and brakes the needle, a schedule turns it, and
 * evaluateStop puts what the stop won into the next reward slot. Stops go on until the draw is
 * over; then the claim button gives all the prizes at once, adds blessing points and starts the
 * cool-down. The needle, the draw and each slot's prize are sealed apart, so a failed check on one
 * has its own outcome. The character's blessingDraws holds the cool-down in minutes, and a draw
 * can start only when it is 0 as the window opens.
 */
#include "views/smith/chance/chucphuc_view.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "save/check_values.h"
#include "views/common/design_point.h"
#include "views/common/reward_cell.h"
#include "views/smith/chance/spinning.h"

namespace velor {
namespace {

constexpr Vec2 kDialCentre{115, 250};
constexpr float kIconRadius = 65;

}  // namespace

// The points at opening are kept so that menuGetCallback can compare the new total with what this
// window itself has added.
ChucphucView::ChucphucView(ActionDelegate& owner)
    : WorldPopup(owner, kTag),
      needle_({}, drawSalt(game().random())),
      pointsAtOpen_(player().currentChar->blessingPoints) {
    setWindow("formsarun2.png", {230, 420}, {135, 252});
    addTitle(formatText("%s %s", text(Text::Blessing), text(Text::FiveElements)));
    spinButton_ = &addButton({.at = {170, 55}}, Text::Blessing, [this] { menuOpenCallback(); });
    claimButton_ = &addButton({.at = {60, 55}}, Text::Reward, [this] { menuGetCallback(); });
    addIconButton({.at = {210, 375}}, "btguide.png", [this] { report(BlessingChoice::Exchange); });
    addButton({.at = {115, 11}}, Text::Close, [this] {
        closeInfo();
        close();
    });
    pointsLabel_ = &addLabel({.at = {15, 375}, .anchor = anchor::kLeft}, "");
    statusLabel_ = &addLabel({.at = {15, 128}, .anchor = anchor::kLeft}, Text::Reward);
    addDial();
    addSlots();

    showPoints();
    const bool isReady = player().currentChar->blessingDraws == 0;
    enableButtons(isReady, false);
    if (!isReady) showCoolDown();
}

void ChucphucView::addDial() {
    addSprite({.at = kDialCentre}, "mvchucphuc.png");
    for (std::size_t i = 0; i < kDial.size(); ++i) {
        // The icons stand at even steps of 72 degrees from 36, although the sectors of kDial
        // differ in size. Sine for x and cosine for y make the angle run clockwise from the top:
        // icon 0 is about (38, 53) from the centre.
        const float angle = glm::radians(36.0f + 72.0f * static_cast<float>(i));
        const Vec2 at = kDialCentre + Vec2{std::sin(angle), std::cos(angle)} * kIconRadius;
        addSprite({.at = at}, formatText("herotype%d_dis.png", kDial[i].element));
        highlightIcons_[i] = &addSprite({.at = at}, formatText("herotype%d.png", kDial[i].element));
    }
    needleSprite_ = &addSprite({.at = kDialCentre, .anchor = Vec2{0.5f, 0.1f}}, "mvchucphucmt.png");
}

void ChucphucView::addSlots() {
    float x = 35;
    for (RewardSlot& slot : rewardSlots_) {
        // The callback keeps a reference to the slot. That holds because rewardSlots_ is an array
        // member, whose elements do not move while the window lives.
        slot.button = &menu().add<RewardCell>({.at = {x, 95}}, [this, &slot] { preview(slot); });
        slot.button->setEnabled(false);
        x += 40;
    }
}

void ChucphucView::menuOpenCallback() {
    if (!needle_.holds()) return enableButtons(false, false);
    if (needle_->freeSpinning) {
        // The cool-down is set at the first brake and not at the claim, so closing the window in
        // the middle of a draw does not win a fresh one.
        player().currentChar->blessingDraws = kBlessingCoolDownMinutes;
        needle_.edit()->brake(game().random());
        // Off until the needle rests; a press while it brakes would find freeSpinning false and
        // start it again.
        spinButton_->setEnabled(false);
    } else {
        needle_.edit()->start();
        spinButton_->setCaption(text(Text::Stop));
    }
    schedule(kSpinTick, kSpinTickSeconds, [this](float) { updateSecond(); });
}

void ChucphucView::updateSecond() {
    if (!needle_.holds()) {
        unschedule(kSpinTick);
        return enableButtons(false, false);
    }
    // The needle and the lit icon are updated before the result is looked at, so the picture also
    // shows the final angle.
    const bool turns = needle_.edit()->tick();
    needleSprite_->setRotation(static_cast<float>(needle_->rotation));
    for (int i = 0; i < std::ssize(kDial); ++i) highlightIcons_[i]->setVisible(i == needle_->sector());
    if (turns) return;

    unschedule(kSpinTick);
    evaluateStop();
}

void ChucphucView::evaluateStop() {
    // If the draw fails its check, no more stops are taken, but the slots filled so far can still
    // be claimed, since each has a seal of its own.
    if (!draw_.holds()) return enableButtons(false, true);

    // The slot must be picked before stopOn, which raises stops.
    RewardSlot& slot = rewardSlots_[draw_->stops];
    const std::optional<BlessingPrize> prize = draw_.edit()->stopOn(needle_->sector(), game().random());
    if (prize) {
        *slot.prize.edit() = *prize;
        slot.button->showItem(player().itemOpens.find(prize->itemId));
        slot.button->setEnabled(true);
    }
    showStatus(formatText("%s (%s)", text(Text::Reward), draw_->names()));
    // Spin and claim are never on together: prizes can be claimed only once the draw is over.
    enableButtons(!draw_->isOver, draw_->isOver);
    if (!draw_->isOver) spinButton_->setCaption(text(Text::Blessing));
}

void ChucphucView::menuGetCallback() {
    // Both buttons go off first, so a second press cannot give the prizes again. Only the full-bag
    // case below turns the claim back on.
    enableButtons(false, false);
    if (!game().isCharacterSealed()) return;
    // Free cells may lie apart: then the draw waits, rather than end with a prize lost.
    if (!prizesFit()) {
        enableButtons(false, true);
        return game().openMessage(Text::BagFull);
    }

    CharObject& character = *player().currentChar;
    const int points = blessingPointsFor(givePrizes());
    character.blessingPoints += points;
    character.blessingDraws = kBlessingCoolDownMinutes;
    // The seal is renewed after both fields have changed, so that it covers the new points and the
    // new cool-down.
    game().resealCharacter();
    game().openMessage(formatText("+%d %s %s", points, text(Text::PointsUnit), text(Text::Blessing)));
    showPoints();
    showCoolDown();

    // Only an edit from outside the game can upset this sum.
    if (points == 0 || character.blessingPoints != pointsAtOpen_ + points) voidSeal(character);
}

bool ChucphucView::prizesFit() const {
    std::vector<int> itemIds;
    for (const RewardSlot& slot : rewardSlots_) {
        // Takes the same slots in the same order as givePrizes; if the two differed, the check
        // would not speak for what is given.
        if (slot.pays()) itemIds.push_back(slot.prize->itemId);
    }
    return fitsInBag(player(), itemIds);
}

int ChucphucView::givePrizes() {
    int count = 0;
    for (const RewardSlot& slot : rewardSlots_) {
        if (!slot.pays()) continue;
        // Counted before the item is made, so the points depend on the prizes won: three of them
        // are worth 10 points.
        ++count;
        const ItemPtr item = game().newItem(slot.prize->itemId, {.grade = slot.prize->grade});
        if (!item) continue;
        owner().actionDelegate(Action::BagItemAdded, item->idrd);
        owner().openChat(*item);
    }
    return count;
}

void ChucphucView::preview(const RewardSlot& slot) {
    const ItemObjectOpen* definition = player().itemOpens.find(slot.prize->itemId);
    if (!definition) return;
    owner().viewItemOpen(*definition, designPointOf(game(), *slot.button), PreviewMode::Ranges);
}

void ChucphucView::enableButtons(bool spin, bool claim) {
    spinButton_->setEnabled(spin);
    claimButton_->setEnabled(claim);
}

void ChucphucView::showPoints() {
    pointsLabel_->setText(
        formatText("%s: %d %s", text(Text::Blessing), player().currentChar->blessingPoints, text(Text::PointsUnit)));
    pointsLabel_->shrinkToWidth(175);
}

void ChucphucView::showCoolDown() {
    showStatus(formatText("%s: %d %s", text(Text::Time), player().currentChar->blessingDraws, text(Text::Minutes)));
    // showStatus leaves the colour alone, so the red set here stays.
    statusLabel_->setColor(color::kRed);
}

void ChucphucView::showStatus(std::string_view status) {
    statusLabel_->setText(status);
    statusLabel_->setScale(font::kScale);
    statusLabel_->shrinkToWidth(200);
}

}  // namespace velor
