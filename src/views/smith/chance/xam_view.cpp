/*
 * Runs a draw in which the player's sticks are played against a row of spinning digits and the
 * score is paid as honour. One button drives it: menuOpenCallback looks at the phase of the sealed
 * draw_ and either starts a draw or claims its reward. Between the two, a timer calls
 * updateSecond, which advances the draw and shows its digits until the spinning phase ends.
 * Changes to draw_ go through edit(), and its seal is tested before a press or a tick is acted on.
 */
#include "views/smith/chance/xam_view.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/tallies.h"
#include "views/smith/chance/spinning.h"

namespace velor {
namespace {

using Phase = StickDraw::Phase;

// The window's own words are Vietnamese in either language.
constexpr std::string_view kDrawCaption = "Rút xăm";
constexpr std::string_view kClaimCaption = "Nhận thưởng";
constexpr float kTextWidth = 195;

}  // namespace

XamView::XamView(ActionDelegate& owner) : WorkPanel(owner, kTag, Location::LuckyStickPanel) {
    setWindow("formsarun2.png", {230, 420}, {135, 252});
    addTitle("Rút xăm may mắn");
    drawButton_ = &addButton({.at = {115, 60}}, kDrawCaption, [this] { menuOpenCallback(); });
    setWorkButton(*drawButton_);
    addIconButton({.at = {185, 60}}, "btguide.png", [this] { game().openMessage("Chọn rút xăm để xin số may mắn"); });
    addButton({.at = {115, 12}}, Text::Close, [this] { slideOut([this] { close(); }); });

    // The labels come before the first check, because checkItem writes to every stick label and
    // would otherwise follow null pointers.
    addLabels();
    addGrid({kMostSticks, 1}, {55, 135});
    updateCheck();
    slideIn();
}

void XamView::addLabels() {
    const auto addLine = [this](float y, std::string_view line, Color color) {
        addLabel({.at = {20, y}, .anchor = anchor::kLeft, .color = color}, line).shrinkToWidth(kTextWidth);
    };
    addLine(375, "Số thưởng:", color::kWhite);
    addLine(215, "Đặt xăm (Tối đa 5 lá):", color::kWhite);
    addLine(190, "-Quay thưởng xăm sẽ mất", color::kRed);
    addLine(165, "-Đang quay thoát sẽ mất", color::kRed);

    for (int i = 0; i < kStickDigits; ++i) {
        digitLabels_[i] =
            &add<Label>({.at = Vec2(70 + 18 * i, 340), .color = color::kRed}, "blood_number_bold.fnt", "0");
    }
    for (int k = 0; k < kMostSticks; ++k) {
        stickLabels_[k] = &addNumber({.at = Vec2(20, 315 - 20 * k), .anchor = anchor::kLeft}, "");
    }
    scoreLabel_ = &addLabel({.at = {30, 95}, .anchor = anchor::kLeft}, "");
    updateDanhvongTrung(0);
}

bool XamView::accepts(const ItemObject& item, const ItemObjectOpen&) {
    if (item.itemId == item::kLuckyStick) return true;
    game().openMessage(Text::ItemDoesNotFit);
    return false;
}

ItemList XamView::sticksOnTable() const {
    ItemList sticks = panelItems();
    // Sticks beyond the number of labels are left out here, so they are neither shown nor played,
    // and startDraw leaves them on the panel.
    sticks.resize(std::min(sticks.size(), stickLabels_.size()));
    return sticks;
}

bool XamView::checkItem() {
    // Cleared before the seals are tested, so that numbers of sticks that have been taken away, or
    // of a panel that fails the test, do not stay on show.
    for (Label* label : stickLabels_) label->setText("");
    if (!arePanelItemsSealed()) return false;

    const ItemList sticks = sticksOnTable();
    for (std::size_t k = 0; k < sticks.size(); ++k) {
        std::string number;
        // The digits are joined as text and not as a number, which keeps leading zeros: 0, 4 and 7
        // read 047.
        for (const int digit : Stick::of(*sticks[k]).digits) number += std::to_string(digit);
        stickLabels_[k]->setText(number);
        stickLabels_[k]->setColor(color::kGreen);
    }
    return !sticks.empty();
}

void XamView::menuOpenCallback() {
    // Disabled before anything else, so that a second press cannot start another draw while this
    // one spins. updateSecond enables it again once there is a reward to claim.
    drawButton_->setEnabled(false);
    if (!game().isCharacterSealed() || !draw_.holds()) return;
    if (draw_->phase == Phase::RewardReady) return claimReward();
    if (draw_->phase == Phase::Idle && checkItem()) startDraw();
}

void XamView::startDraw() {
    std::vector<Stick> played;
    // The loop runs over a copy of the panel's list, so removing a stick does not disturb it. The
    // numbers are read off before the removal, and from then on they live in draw_ alone: the
    // sticks are spent when the spin begins, whatever it brings.
    for (const ItemPtr& stick : sticksOnTable()) {
        played.push_back(Stick::of(*stick));
        removeItemDopho(stick);
    }
    draw_.edit()->start(std::move(played), game().random());
    updateDanhvongTrung(0);
    showDigits();
    schedule(kSpinTick, kSpinTickSeconds, [this](float) { updateSecond(); });
}

void XamView::updateSecond() {
    if (!draw_.holds()) return unschedule(kSpinTick);
    const bool stopped = draw_.edit()->tick(game().random());
    showDigits();
    // A stop does not have to end the draw, which is why the phase is tested separately below. The
    // hits and the score are brought up to date at each stop.
    if (stopped) showHits();
    if (draw_->phase == Phase::Spinning) return;

    unschedule(kSpinTick);
    // Back at Idle there is nothing to claim, so the panel is checked for another draw and the
    // caption stays as it was.
    if (draw_->phase == Phase::Idle) return updateCheck();
    drawButton_->setCaption(kClaimCaption);
    drawButton_->setEnabled(true);
}

void XamView::showHits() {
    for (std::size_t k = 0; k < stickLabels_.size(); ++k) {
        // The bound is tested first, because fewer sticks than labels may be in play: with two
        // sticks, the labels from k = 2 on count as no hit.
        const bool hit = k < draw_->sticks.size() && draw_->scoreOf(draw_->sticks[k]) > 0;
        stickLabels_[k]->setColor(color::ofRequirement(hit));
    }
    updateDanhvongTrung(draw_->score());
}

void XamView::claimReward() {
    const int honour = honourForScore(draw_->score());
    // If the honour cannot be credited, the draw is left as it is and the reward stays unclaimed.
    // The draw is reset only after the payment, so one score cannot be paid twice.
    if (!game().earn(WalletKind::Honour, honour)) return;
    countHonourGrant(*player().currentChar);
    // Sealed after the tally, since countHonourGrant works on the character and the seal has to
    // cover its change.
    game().resealCharacter();
    game().openMessage(formatText("%s %d %s", text(Text::Receive), honour, text(Text::Honour)));
    owner().actionDelegate(Action::BagItemAdded);

    *draw_.edit() = {};
    updateDanhvongTrung(0);
    showDigits();
    drawButton_->setCaption(kDrawCaption);
    saveAll();
    updateCheck();
}

void XamView::showDigits() {
    for (int i = 0; i < kStickDigits; ++i) digitLabels_[i]->setText(std::to_string(draw_->digits[i]));
}

void XamView::updateDanhvongTrung(int score) {
    scoreLabel_->setText(formatText("%s: %d%%", text(Text::Luck), score));
}

}  // namespace velor
