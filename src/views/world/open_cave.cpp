/*
 * Sells packs of gold for money, and gives one away when a wait has run out. A purchase first goes
 * through `payFor`, then draws, credits and lists its packs one by one, and ends with a save and a
 * notice to the owner. The time of the next free pack lies on the character, not in the window. A
 * tick each second compares it with the game clock and renews the countdown and the first button's
 * caption.
 */
#include "views/world/open_cave.h"

#include <algorithm>
#include <array>

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "rules/dice.h"

namespace velor {
namespace {

struct Pack {
    int gold;
    Color color;
};

constexpr std::array kPacks{Pack{20000, color::kAmber}, Pack{5000, color::kWhite}, Pack{10000, color::kMagenta}};
constexpr std::uint32_t kFreePackSeconds = 1800;
constexpr int kTickKey = 0;
constexpr float kPriceY = 145;
constexpr float kDescriptionWidth = 250;

}  // namespace

// The price is in money. A price of 0 marks the free pack, and `payFor` then starts the wait
// instead of charging the wallet.
struct OpenCave::Offer {
    int packs;
    int price;
    WalletCode code;
};

const OpenCave::Offer OpenCave::kFreePack{1, 0, WalletCode::OneGoldPack};
const OpenCave::Offer OpenCave::kOnePack{1, 20, WalletCode::OneGoldPack};
const OpenCave::Offer OpenCave::kTenPacks{10, 180, WalletCode::TenGoldPacks};

/// Where an offer's price, coin and button stand; the coin keeps its gap from the right end of the price.
struct OpenCave::OfferLayout {
    float buttonX;
    float priceX;
    float coinGap;
};

const OpenCave::OfferLayout OpenCave::kOneLayout{.buttonX = 73, .priceX = 58, .coinGap = 20};
const OpenCave::OfferLayout OpenCave::kTenLayout{.buttonX = 193, .priceX = 178, .coinGap = 30};

OpenCave::OpenCave(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(Text::GoldExchange, kLowTitleDrop);
    addParagraph({.at = {133, 420}, .z = 10, .anchor = anchor::kCentre, .color = color::kGreen},
                 player().inLanguage("Ngẫu nhiên nhận 5000, 10000, 20000 vàng cho mỗi lần mua",
                                     "Randomly receive 5000, 10000, 20000 golds"),
                 kDescriptionWidth)
        .setAlign(TextAlign::Centre);
    buyOne_ = &addOffer(kOneLayout, Text::BuyOne, kOnePack.price, [this] { buyOne(); });
    // Below the button: on it, the countdown would cross the button's lower edge.
    countdown_ = &addLabel({.at = {kOneLayout.buttonX, 72}, .z = 600, .color = color::kRed}, "");
    buyTen_ = &addOffer(kTenLayout, Text::BuyTen, kTenPacks.price, [this] { receiveBuySilver(kTenPacks); });
    results_ = &add<ListApp>({.at = {15, 165}, .z = 10}, Vec2{250, 230}, Vec2{250, 30});
    addCloseButton([this] { close(); });

    // Without this call the countdown would stay blank until the first tick.
    showCountdown();
    schedule(kTickKey, 1, [this](float) { updateSecond(); });
}

Button& OpenCave::addOffer(const OfferLayout& layout, Text caption, int price, Callback pressed) {
    const Label& label = addLabel({.at = {layout.priceX, kPriceY}}, std::to_string(price));
    // The coin is placed from the measured end of the price, so a longer number pushes it to the
    // right.
    addSprite({.at = {label.boundingBox().right() + layout.coinGap, kPriceY}}, "mvmoney.png");
    return addButton({.at = {layout.buttonX, 105}}, caption, std::move(pressed));
}

int OpenCave::secondsToWait() const {
    // The subtraction is done in 64 bits because the stored time is unsigned: a pack due 10
    // seconds ago gives -10, which becomes 0, and not a huge wait.
    return std::max(saturate(std::int64_t{player().currentChar->nextFreeGoldTime} - game().clock().now()), 0);
}

void OpenCave::showCountdown() {
    const int seconds = secondsToWait();
    // 1799 seconds are shown as 00:29:59.
    countdown_->setText(seconds > 0 ? formatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60)
                                    : "");
}

void OpenCave::updateSecond() {
    const bool isFree = secondsToWait() == 0;
    showCountdown();
    buyOne_->setCaption(text(isFree ? Text::Free : Text::BuyOne));
    buyOne_->setCaptionColor(isFree ? color::kGreen : color::kWhite);
}

void OpenCave::buyOne() {
    // The offer is chosen by the clock at the press, not by the caption, which may be up to a tick
    // old.
    receiveBuySilver(secondsToWait() == 0 ? kFreePack : kOnePack);
}

void OpenCave::receiveBuySilver(const Offer& offer) {
    if (!payFor(offer)) return;
    // The old results go only after the payment, so a refused purchase leaves them in view.
    results_->clearRows();
    for (int i = 0; i < offer.packs; ++i) {
        const Pack pack = Dice(game().random()).pick(kPacks);
        // The gold is credited before the pack is listed, so the list shows no pack that was not
        // received.
        if (!game().earn(WalletKind::Gold, pack.gold)) return;
        openGold(pack.gold, pack.color);
    }
    results_->setPro();
    // Shows the new wait at once after a free pack, without waiting for the tick.
    updateSecond();
    saveAll();
    owner().actionDelegate(Action::BagItemAdded);
}

bool OpenCave::payFor(const Offer& offer) {
    CharObject& character = *player().currentChar;
    if (character.money < offer.price) {
        owner().viewDialog({.text = text(Text::NotEnoughFunds)});
        return false;
    }
    if (!game().isCharacterSealed()) {
        // Nothing in this class turns the buttons on again, so they stay off for as long as the
        // window is open.
        buyOne_->setEnabled(false);
        buyTen_->setEnabled(false);
        return false;
    }
    if (offer.price != 0) return game().changeWallet(WalletKind::Money, -offer.price, offer.code);
    // The wait runs from now and not from the time the last pack fell due, so missed half hours do
    // not add up.
    character.nextFreeGoldTime = static_cast<std::uint32_t>(game().clock().now()) + kFreePackSeconds;
    game().resealCharacter();
    return true;
}

void OpenCave::openGold(int amount, Color color) {
    AppObject& row = results_->addRow();
    row.value1 = amount;
    velor::addLabel(row, {.at = {10, 20}, .anchor = anchor::kLeft, .color = color}, text(Text::Receive));
    velor::addLabel(row, {.at = {200, 20}, .anchor = anchor::kRight, .color = color}, std::to_string(amount));
    row.add<Sprite>({.at = {220, 20}, .scale = 0.8f}, "mvgold.png");
}

}  // namespace velor
