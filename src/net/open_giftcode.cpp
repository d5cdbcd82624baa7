/*
 * Builds two gift-code popups on one shared frame, whose confirm button calls the `confirm` of the
 * derived popup. The online one tests only the length of the code and reports to its owner. The
 * other compares the code on the device, pays the gift, saves and then reports. In both, a refused
 * code empties the box and leaves the popup open.
 */
#include "net/open_giftcode.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "engine/numbers.h"
#include "engine/settings.h"
#include "engine/strings.h"
#include "net/local_gift.h"
#include "rules/bag_grid.h"
#include "views/common/reward_cell.h"

namespace velor {
namespace {

constexpr std::size_t kShortCode = 6;
constexpr std::size_t kLongCode = 9;
constexpr int kCellsInARow = 6;

}  // namespace

GiftCodePopup::GiftCodePopup(ActionDelegate& owner, WindowTag tag, Text guide) : WorldPopup(owner, tag) {
    popIn(1);
    showBanner();
    addTitle(Text::GiftCode);
    codeBox_ = &addEditBox({.at = {120, 70}}, Text::GiftCode);
    confirmButton_ = &addButton({.at = {73, 30}}, Text::Ok, [this] { confirm(); });
    addButton({.at = {193, 30}}, Text::Share, [&owner] { owner.actionDelegate(Action::Shared, 1); });
    addIconButton({.at = {240, 70}}, "btguide.png", [this, guide] { game().openMessage(guide); });
    addCloseButton({255, 173}, [this] { popOut([this] { close(); }); });
}

const std::string& GiftCodePopup::getCode() const {
    return codeBox_->text();
}

void GiftCodePopup::refuseCode() {
    game().openMessage(Text::GiftCodeInvalid);
    codeBox_->setText("");
}

OpenGiftcodeOnline::OpenGiftcodeOnline(ActionDelegate& owner) : GiftCodePopup(owner, kTag, Text::EnterGiftCode) {
    addLabel({.at = {20, 110}, .anchor = anchor::kLeft}, Text::EnterGiftCode);
}

void OpenGiftcodeOnline::confirm() {
    // Exactly 6 or 9 bytes pass, so a code of 7 is refused at once. The report carries only
    // `kAccepted`; the code itself stays in the box for `getCode`.
    if (!isOneOf(getCode().size(), kShortCode, kLongCode)) return refuseCode();
    setEnable(false);
    report(kAccepted);
}

OpenGiftcode::OpenGiftcode(ActionDelegate& owner) : GiftCodePopup(owner, kTag, Text::GiftCodeGuide) {
    addRewardCells();
}

void OpenGiftcode::addRewardCells() {
    int index = 0;
    const auto addCell = [&](std::string description) -> RewardCell& {
        // Index 0 lands at (38, 140). Index 7 lands at (76, 105), since 7 % 6 = 1 and 7 / 6 = 1.
        const Vec2 at{38 + index % kCellsInARow * 38, 140 - index / kCellsInARow * 35};
        ++index;
        return menu().add<RewardCell>({.at = at}, [this, description] { game().openMessage(description); });
    };
    addCell(formatText("%d %s", local_gift::kMoney, text(Text::Money))).showPicture("mvmoney.png");
    addCell(formatText("%d %s", local_gift::kGold, text(Text::Gold))).showPicture("mvgold.png");
    for (const local_gift::Items& items : local_gift::kItems) {
        const ItemObjectOpen* definition = player().itemOpens.find(items.itemId);
        // Skipped before `addCell` advances the index, so an item without a definition leaves no
        // gap in the grid.
        if (!definition) continue;
        addCell(formatText("%s %d %s: %s", text(Text::Gain), items.stacks * items.count, definition->name,
                           definition->description))
            .showItem(definition);
    }
}

void OpenGiftcode::confirm() {
    // Each test fails in its own way: a broken seal only switches the button off, a used code
    // closes the popup, too few free cells keep the typed code, and a wrong code empties the box.
    if (!game().isCharacterSealed()) return confirmButton().setEnabled(false);
    if (player().currentChar->giftCodeUsed) return close();
    if (freeBagCells(player()) < local_gift::kCellsNeeded) return game().openMessage(Text::BagFull);
    if (!local_gift::matches(getCode(), game().settings().get("localGiftCode"))) return refuseCode();

    setEnable(false);
    // A refusal means that the world has been left, so the refresh, the save and the report are
    // skipped.
    if (!local_gift::grant(game(), *player().currentChar)) return;
    owner().actionDelegate(Action::RefreshRing, RingPart::Consumables);
    saveAll();
    report(kAccepted);
}

}  // namespace velor
