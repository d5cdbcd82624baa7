/*
 * Fills a list with the achievements whose records check out, and shows the chosen one's rewards
 * in a fixed grid of cells. The cells hold state, not just pictures: showing an achievement stores
 * each reward code there with a check value, and a claim reads the codes back from them. A claim
 * therefore depends on the achievement having been shown first. It tests the record, the character
 * and the room in the bag, gives the items, marks the record, and only then pays the gold and
 * saves.
 */
#include "views/misc/achievements/archi_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "save/check_values.h"
#include "views/common/design_point.h"
#include "views/common/reward_cell.h"
#include "views/misc/achievements/archi_rewards.h"

namespace velor {
namespace {

constexpr int kRewardCells = std::tuple_size_v<decltype(ArchiObjectOpen::values)>;
constexpr int kCellsPerRow = 5;
constexpr int kRowNameTag = 11;
constexpr float kDetailsX = 246;

struct Status {
    Text wording;
    Color color;
};

// Completion is tested first, so a record marked as taken but not as done still reads as not
// completed.
Status statusOf(const ArchiObjectOpen& achievement) {
    if (!achievement.isDone) return {Text::NotCompleted, color::kGrey};
    return achievement.isTaken ? Status{Text::Claimed, color::kRed} : Status{Text::Completed, color::kGreen};
}

bool isClaimable(const ArchiObjectOpen& achievement) {
    return isGenuine(achievement) && achievement.isDone && !achievement.isTaken;
}

// The index is part of the digest, so a code moved to another cell no longer matches its check
// value.
CheckValue cellCheck(int index, int code) {
    return Digest(2015).add(index, code).value();
}

}  // namespace

ArchiView::ArchiView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setWidePanel();
    addTitle(Text::Achievements);
    add<Sprite>({.at = {110, 265}}, "formview3.png", Vec2{214, 372});
    claimButton_ = &addButton({.at = {330, 120}}, Text::Receive, [this] {
        // The achievement is shown again after the claim, which renews the status line and turns
        // the button off once the rewards are taken.
        receiveUpdateArchi(shownId_);
        setUpdateArchi(shownId_);
    });
    claimButton_->setEnabled(false);
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // The labels and cells must exist before the list is filled, because `openlistmap` ends by
    // showing its first achievement in them.
    addDetails();
    openlistmap();
}

void ArchiView::addDetails() {
    const auto addLine = [this](float y) {
        return &addLabel({.at = {kDetailsX, y}, .z = 100, .anchor = anchor::kLeft}, "");
    };
    name_ = addLine(430);
    gold_ = addLine(300);
    status_ = addLine(270);
    goldIcon_ = &addSprite({.at = {kDetailsX, 300}, .z = 100, .scale = 0.8f}, "mvgold.png");

    Menu& grid = addMenu(*this, 100);
    for (int index = 0; index < kRewardCells; ++index) {
        // Five cells to a row, 38 points apart: index 7 falls in column 2 of row 1, at x = 260 +
        // 76 = 336 and y = 380 - 38 = 342.
        auto& cell =
            grid.add<RewardCell>({.at = {260 + 38 * (index % kCellsPerRow), 380 - 38 * (index / kCellsPerRow)}});
        cell.setCallback([this, &cell] { menuItemCallback(cell); });
        cell.setEnabled(false);
        cell.controlIndex = index;
        cells_.push_back(&cell);
    }
}

void ArchiView::openlistmap() {
    list_ = &add<ListApp>({.at = {10, 100}, .z = 10}, Vec2{205, 350}, Vec2{205, 30});
    for (const ArchiObjectOpen& achievement : player().archiOpens) {
        if (isGenuine(achievement)) addShopItem(achievement);
    }
    list_->setPro();
    if (!list_->rows().empty()) setUpdateArchi(list_->rows().front()->value1);
}

void ArchiView::addShopItem(const ArchiObjectOpen& achievement) {
    AppObject& row = list_->addRow();
    row.value1 = achievement.id;
    row.setDelegate(owner(), Action::ShowAchievement);
    row.addButton({.at = {188, 15}}, "btadd.png", "btadd_dis.png");
    const Placement name{
        .at = {2, 15}, .tag = kRowNameTag, .anchor = anchor::kLeft, .color = statusOf(achievement).color};
    // Qualified, because inside the class the inherited member of the same name hides the free
    // function that takes a parent.
    velor::addLabel(row, name, achievement.name).shrinkToWidth(170);
}

void ArchiView::setUpdateArchi(int id) {
    closeInfo();
    shownId_ = id;
    const ArchiObjectOpen* achievement = player().archiOpens.find(id);
    if (!achievement) return;
    // Set before the check below, so a record that fails it leaves the button off while the
    // previous details stay on screen.
    claimButton_->setEnabled(isClaimable(*achievement));
    if (!isGenuine(*achievement)) return;

    name_->setText(achievement->name);
    showRewards(*achievement);
    const Status status = statusOf(*achievement);
    status_->setText(text(status.wording));
    status_->setColor(status.color);
}

void ArchiView::showRewards(const ArchiObjectOpen& achievement) {
    for (RewardCell* cell : cells_) {
        // The code is stored first, since both the check value and `rewardIn` read it from the
        // cell.
        cell->controlId = achievement.values[static_cast<std::size_t>(cell->controlIndex)];
        cell->controlValue = cellCheck(cell->controlIndex, cell->controlId);
        cell->showItem(rewardIn(*cell));
        cell->setEnabled(cell->controlId > 0);
    }
    gold_->setText(std::to_string(achievement.gValue));
    // Placed by the width of the amount, so this must follow the change of text.
    goldIcon_->setX(kDetailsX + gold_->size().x * font::kScale + 20);
}

const ItemObjectOpen* ArchiView::rewardIn(const RewardCell& cell) const {
    return rewardOf(player(), cell.controlId);
}

void ArchiView::menuItemCallback(const RewardCell& cell) {
    if (const ItemObjectOpen* reward = rewardIn(cell)) {
        owner().viewItemOpen(*reward, designPointOf(game(), cell), PreviewMode::BestValues);
    }
}

void ArchiView::receiveUpdateArchi(int id) {
    ArchiObjectOpen* achievement = player().archiOpens.find(id);
    // Everything is tested again here, although the button is on only for a claimable record: the
    // data may have changed since it was shown.
    if (!achievement || !isClaimable(*achievement) || !game().isCharacterSealed())
        return claimButton_->setEnabled(false);
    if (const int cells = achievement::cellsToClaim(id); freeBagCells(player()) < cells) {
        return game().openMessage(formatText("%s (%d %s)", text(Text::BagFull), cells, text(Text::FreeCells)));
    }
    // Free cells may lie apart, where a large reward finds no room: then none is given, rather than that one lost.
    if (!rewardsFit()) return game().openMessage(Text::BagFull);
    if (!giveItems(*achievement)) return menu().setEnabled(false);

    // A refused payment saves and leaves, so the record and its tally must agree by then.
    markClaimed(*achievement);
    if (!game().earn(WalletKind::Gold, achievement->gValue)) return;
    saveAll();
    owner().actionDelegate(Action::BagItemAdded);
}

bool ArchiView::rewardsFit() const {
    std::vector<int> itemIds;
    // Runs from the last cell to the first, as `giveItems` does, because another order could pack
    // the bag differently. The test comes before the decrement, so the unsigned index visits size
    // - 1 down to 0 and stops without wrapping.
    for (std::size_t index = cells_.size(); index-- > 0;) {
        if (const ItemObjectOpen* definition = rewardIn(*cells_[index])) itemIds.push_back(definition->id);
    }
    return fitsInBag(player(), itemIds);
}

bool ArchiView::giveItems(const ArchiObjectOpen& achievement) {
    for (std::size_t index = cells_.size(); index-- > 0;) {
        const RewardCell& cell = *cells_[index];
        const int code = cell.controlId;
        if (code <= 0) continue;
        // The code must agree both with the check value stored when it was shown and with the
        // record itself; a change to either the cell or the record ends the claim.
        if (cell.controlValue != cellCheck(cell.controlIndex, code) || code != achievement.values[index]) return false;

        const ItemObjectOpen* definition = rewardIn(cell);
        if (!definition) continue;
        if (definition->id == achievement::kForgedReward) {
            // Breaks the seal that `receiveUpdateArchi` demands of the character before it pays
            // anything.
            voidSeal(*player().currentChar);
            return false;
        }
        if (isEquipment(definition->kind) && definition->setId > 0) return false;
        if (const ItemPtr reward = makeReward(game(), *definition)) {
            owner().actionDelegate(Action::BagItemAdded, reward->idrd);
        }
    }
    return true;
}

void ArchiView::markClaimed(ArchiObjectOpen& achievement) {
    achievement.isTaken = true;
    // Sealed after the flag changes; otherwise `isGenuine` would reject the record from then on.
    // The character below follows the same order.
    reseal(achievement);
    player().currentChar->cah += CharObject::kCahPerClaim;
    game().resealCharacter();

    for (const auto& row : list_->rows()) {
        if (row->value1 == achievement.id) row->child(kRowNameTag)->setColor(statusOf(achievement).color);
    }
}

}  // namespace velor
