/*
 * Builds the treasure-wheel window and carries a run from payment to claim. A press of the spin
 * button pays the stake if no run is open and starts the tick schedule; updateSecond then moves
 * the highlight until the spin ends, and evaluateStop raises the rampart, opens the chest or loses
 * the run. After a raise the player may spin on at no further cost or claim points or an item. The
 * stake, target and level live in run_, which is changed through edit() and checked by verifyRun
 * before a callback acts on it.
 */
#include "views/smith/chance/batbao_view.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "views/smith/chance/spinning.h"
#include "views/smith/chance/wheel_points.h"

namespace velor {
namespace {

constexpr float kCellScale = 0.75f;
constexpr float kNoteWidth = 82;
constexpr float kMessageWidth = 230;

/// The chosen stake is the disabled tab, and the bright one.
constexpr ButtonLook kStakeTab{"btsmall_dis.png", "btsmall.png", look::kButton.captionAt, look::kButton.captionWidth};

/// The cells line a box of 7 by 6. Its second half mirrors the first.
Vec2 cellCentre(int index) {
    // Half the cells run right along the top row and then down the right side; the other half
    // start at the opposite corner and go back. Index 8, for example, has step 8 and offset (6,
    // -2) * 50, which puts it at (335, 260).
    constexpr int kHalf = kWheelCells.size() / 2;
    constexpr int kLastColumn = 6;
    const int step = index % kHalf;
    const Vec2 offset = Vec2(std::min(step, kLastColumn), -std::max(step - kLastColumn, 0)) * 50.0f;
    return index < kHalf ? Vec2{35, 360} + offset : Vec2{335, 110} - offset;
}

float rampartY(int level) {
    // Level 1 sits at 320 and each further level 25 lower, so the list reads downwards.
    return static_cast<float>(345 - 25 * level);
}

}  // namespace

BatbaoView::BatbaoView(ActionDelegate& owner) : WorldPopup(owner, kTag), run_({}, drawSalt(game().random())) {
    setWindow("formsarun1.png", {450, 420}, {400, 252});
    addTitle(Text::TreasureWheel);
    const auto addNote = [this](float top, std::string_view note, float height) {
        fitParagraph(addParagraph({.at = {362, top}, .scale = 0.55f, .color = color::kRed}, note, kNoteWidth),
                     kNoteWidth, height);
    };
    // The window's own words are Vietnamese in either language.
    addNote(383, "-Thoát bảo điện không nhận thưởng sẽ bị mất phần thưởng", 96);
    addNote(283, "-Chiễn lũy càng cao vật phẩm càng có giá trị", 80);
    pointsLabel_ = &addLabel({.at = {15, 75}, .anchor = anchor::kLeft}, "");
    message_ = &addLabel({.at = {185, 158}, .z = 5, .color = color::kMagenta}, "");
    message_->setAlign(TextAlign::Centre);

    // The three builders must come before menuTabCallback and showRun, which write to the labels,
    // rims and buttons through pointers that are null until then. Choosing tab 0 also gives the
    // run its first stake.
    addCells();
    addRampart();
    addButtons();
    menuTabCallback(0);
    showRun();
    slideIn();
}

void BatbaoView::addCells() {
    for (int index = 0; index < std::ssize(kWheelCells); ++index) {
        const Placement placement{.at = cellCentre(index), .scale = kCellScale};
        addSprite(placement, formatText("mvflag%d_%d.png", kWheelCells[index].kind, kWheelCells[index].level));
        // The rim is a second sprite over the flag, left without a picture here; showRun picks its
        // frame.
        rims_[index] = &addSprite(placement, "");
    }
    highlight_ = &addSprite({.z = 15, .scale = kCellScale}, "questct1_eff.png");
    highlight_->setVisible(false);
}

void BatbaoView::addRampart() {
    for (int level = 1; level <= kTopRampart; ++level) {
        const float y = rampartY(level);
        // The row of level n shows n stars, 17 apart.
        for (int star = 0; star < level; ++star) addSprite({.at = Vec2(73 + 17 * star, y)}, "mvstarsmall.png");
        rampartLabels_[level - 1] = &addLabel({.at = {185, y}, .anchor = anchor::kLeft}, "");
    }
    levelMarker_ = &addSprite({.at = {185, 0}, .z = 4}, "mvlvstar.png");
}

void BatbaoView::addButtons() {
    const auto addClaim = [this](float y, Text what, Callback pressed) {
        Button& button = addButton({.at = {404, y}, .scale = 0.8f},
                                   formatText("%s %s", text(Text::Receive), text(what)), std::move(pressed));
        return &button.setCaptionScale(0.75f);
    };
    pointsButton_ = addClaim(180, Text::Score, [this] { menuGet1Callback(); });
    itemButton_ = addClaim(140, Text::Goods, [this] { menuGet2Callback(); });
    for (int tab = 0; tab < std::ssize(kWheelStakes); ++tab) {
        const std::string caption = formatText("%d %s", kWheelStakes[tab], text(Text::Score));
        // The tab index is captured by value, since the loop variable is gone when the button is
        // pressed.
        const Callback chosen = [this, tab] { menuTabCallback(tab); };
        tabs_.add(addButton({.at = Vec2(60 + 100 * tab, 45)}, caption, chosen, kStakeTab));
    }
    spinButton_ = &addButton({.at = {390, 55}}, Text::Spin, [this] { menuOpenCallback(); });
    // The bottom bar covers the middle of the lower edge, where the other games have their way out.
    addCloseButton([this] {
        // The window is closed from the callback of slideOut, not at once, so that the slide has a
        // window to move.
        closeInfo();
        slideOut([this] { close(); });
    });
}

bool BatbaoView::verifyRun() {
    if (run_.holds()) return true;
    game().openMessage("Vòng quay có chỉnh sửa");
    return false;
}

void BatbaoView::menuTabCallback(int tab) {
    // The stake is fixed while a run is active: points and prizes are worked out from run_->stake
    // at the claim, so a change here would let a run paid at one stake be claimed at another.
    if (!verifyRun() || run_->runActive) return;
    tabs_.choose(tab);
    run_.edit()->stake = kWheelStakes[tab];
    updateChienluy();

    const int factor = stakeFactor(run_->stake);
    // The labels give the multiplier of the level alone and put the stake's factor behind it, as
    // in "10 ... (x2)" for level 3 at a factor of 2.
    const std::string suffix = factor > 1 ? formatText("(x%d)", factor) : "";
    for (int level = 1; level <= kTopRampart; ++level) {
        rampartLabels_[level - 1]->setText(formatText("%d %s%s", rampartMultiplier(level), text(Text::Score), suffix));
    }
}

void BatbaoView::menuOpenCallback() {
    if (!verifyRun() || run_->runFull()) return;
    // A run's first stop may be on the chest, whose prize would find no room once the stake is paid.
    if (!run_->runActive && !eachDrawFitsInBag(player(), chestPrizes(run_->stake))) {
        return game().openMessage(Text::BagFull);
    }
    // Only the first spin of a run pays. If the payment fails, nothing has been scheduled or
    // disabled yet.
    if (!run_->runActive && !beginQuay()) return;

    setEnable(false);
    // This has to follow beginQuay, whose updateChienluy may enable the spin button again. The
    // claim buttons are off as well, so a run cannot be claimed while its next stop is open.
    for (Button* button : {spinButton_, pointsButton_, itemButton_}) button->setEnabled(false);
    spin_.start(player().hero().heroClass, game().random());
    schedule(kSpinTick, kSpinTickSeconds, [this](float) { updateSecond(); });
}

bool BatbaoView::beginQuay() {
    const std::optional<ItemList> usedUp = payWheelPoints(player(), run_->stake);
    // Refreshed before the result is looked at, so the label and the spin button match the
    // player's points whether or not the payment went through.
    updateChienluy();
    if (!usedUp) return false;

    // Tokens that the payment used up are reported one by one, so that the owner can take them out
    // of the bag it shows.
    for (const ItemPtr& token : *usedUp) owner().actionDelegate(Action::BagItemRemoved, token->idrd);
    run_.edit()->runActive = true;
    showMessage("");
    return true;
}

void BatbaoView::updateSecond() {
    const bool intact = verifyRun();
    // The tick that ends the spin does not move cellIndex, so the cell last highlighted is the one
    // that evaluateStop judges.
    if (intact && spin_.tick()) {
        highlight_->setPosition(cellCentre(spin_.cellIndex));
        return highlight_->setVisible(true);
    }
    unschedule(kSpinTick);
    setEnable(true);
    // When the check fails, the schedule still ends, which keeps the message from opening on every
    // tick. The three buttons then stay disabled, as nothing is evaluated.
    if (intact) evaluateStop();
}

void BatbaoView::evaluateStop() {
    const WheelRun::Stop stop = run_.edit()->stopOn(kWheelCells[spin_.cellIndex]);
    switch (stop) {
        case WheelRun::Stop::Chest: return openChest();
        case WheelRun::Stop::Lost: {
            const char* const lost = "Vòng quay thất bại. Hãy thử vận may thêm lần nữa";
            game().openMessage(lost);
            return finishQuay(lost);
        }
        case WheelRun::Stop::Raised:
            showRun();
            showMessage(formatText("%s %d %s", text(Text::Receive), run_->points(), text(Text::Score)));
            // The next spin of an open run is free, so the button depends on whether the run is
            // full and not on the player's points.
            return spinButton_->setEnabled(!run_->runFull());
    }
}

void BatbaoView::menuGet1Callback() {
    if (!verifyRun()) return;
    const int points = run_->points();
    const std::optional<ItemPtr> token = earnWheelPoints(player(), game().random(), points);
    // No value means that the points found no room: the run stays open and can be claimed later. A
    // null token inside a value means that there is no new bag item to report.
    if (!token) return game().openMessage(Text::BagFull);
    if (*token) owner().actionDelegate(Action::BagItemAdded, (*token)->idrd);
    finishQuay(formatText("%s %d %s", text(Text::YouReceived), points, text(Text::Score)));
}

void BatbaoView::menuGet2Callback() {
    if (!verifyRun()) return;
    // Room is checked for every item the draw might give, before drawing. Checking afterwards
    // would let the player learn the result, refuse it through a full bag and draw again.
    if (!eachDrawFitsInBag(player(), rampartPrizes(run_->stake, run_->rampartLevel))) {
        return game().openMessage(Text::BagFull);
    }
    const std::string received = givePrize(drawRampartPrize(run_->stake, run_->rampartLevel, game().random()));
    if (!received.empty()) finishQuay(received);
}

void BatbaoView::openChest() {
    const std::string received = givePrize(drawChestPrize(run_->stake, game().random()));
    // Unlike the claim of an item, a chest ends the run even when no prize could be made.
    if (received.empty()) return finishQuay(text(Text::BagFull));
    game().openMessage(received);
    finishQuay("Quay vào bảo rương nhận bảo vật bất ngờ trong hòm đồ");
}

std::string BatbaoView::givePrize(int itemId) {
    // The draw functions give 0 for no prize, so 0 never reaches newItem.
    const ItemPtr prize = itemId != 0 ? game().newItem(itemId) : nullptr;
    if (!prize) return "";
    owner().actionDelegate(Action::BagItemAdded, prize->idrd);
    return formatText("%s [%s]", text(Text::YouReceived), itemName(player(), itemId));
}

void BatbaoView::finishQuay(std::string_view message) {
    // The run is ended first, because the three calls below draw the window from its state.
    run_.edit()->finish();
    showRun();
    showMessage(message);
    updateChienluy();
}

void BatbaoView::updateChienluy() {
    const int points = wheelPoints(player());
    pointsLabel_->setText(formatText("%s %s: %d %s", nameIn(player().worldObjects, mapid::kHuntingGround),
                                     text(Text::Score), points, text(Text::PointsUnit)));
    pointsLabel_->setColor(color::ofRequirement(points >= run_->stake));
    spinButton_->setEnabled(points >= run_->stake);
}

void BatbaoView::showRun() {
    const bool isOpen = run_->rampartLevel > 0;
    for (std::size_t index = 0; index < rims_.size(); ++index) {
        // With the rampart at level 0 no rim is marked; after the first raise, the rims of the
        // target kind show which cells keep the run alive.
        const bool isTarget = isOpen && kWheelCells[index].kind == run_->targetKind;
        rims_[index]->setFrame(isTarget ? "questct1_select.png" : "questct1_dis.png");
    }
    levelMarker_->setVisible(isOpen);
    levelMarker_->setY(rampartY(run_->rampartLevel));
    pointsButton_->setEnabled(isOpen);
    itemButton_->setEnabled(isOpen);
}

void BatbaoView::showMessage(std::string_view message) {
    message_->setText(message);
    // The scale is reset before fitting, so that a long message does not leave the next one small.
    message_->setScale(font::kScale);
    fitParagraph(*message_, kMessageWidth, 46);
}

}  // namespace velor
