/*
 * The buy popup: a card for the goods, a counter and the total price. The order is sealed and
 * holds the shop, the item, the unit price and the count. The counter buttons change it through
 * changeCount, and showCount then brings the texts and buttons into line. Nothing is paid here:
 * the order goes to the shop as an id and a count, and the shop also closes the popup.
 */
#include "views/world/shop_view_go.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "core/napthe_delegate.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/items/requirements.h"
#include "save/wallet.h"
#include "views/world/shop_catalogue.h"

namespace velor {
namespace {

constexpr float kMiddle = 133;
constexpr float kTextWidth = 240;
constexpr float kLineHeight = 19;

bool hasRandomOptions(int itemId) {
    using namespace item;
    return isOneOf(itemId, kSkillTalisman, kOptionTalisman, kPet, kPowerShard, kOptionShard, kBossSummon, kTreasureMap);
}

}  // namespace

ShopViewGo::ShopViewGo(ActionDelegate& owner, NaptheDelegate& shop, const ItemObjectOpen& goods, ShopKind shopKind)
    : WorldPopup(owner, WindowTag::Shop),
      shop_(shop),
      goods_(goods),
      maxCount_(mostPerPurchase(goods)),
      order_(Order{shopKind, goods.id, unitPrice(goods, shopKind)}) {
    setWindow("formsarun2_popup.png", {266, 300}, {366, 280});
    addTitle(Text::Goods);
    addCloseButton([this] { shop_.CancelNap(); });
    addCard();
    addCounter();
    // Comes last because it writes to the labels and buttons that addCounter has made.
    showCount();
}

void ShopViewGo::addCard() {
    constexpr float kTextTop = 170;
    constexpr float kTextBottom = 112;
    constexpr float kIconRoom = 72;

    Sprite& icon = addSprite({.at = {kMiddle, 235}}, formatText("itemicon%d.png", goods_.icon));
    // Kinds from Charm on are enlarged, but no icon grows taller than 72: one 100 high is scaled
    // to 0.72, while a charm 40 high gets the full 1.3.
    icon.setScale(std::min(goods_.kind >= ItemKind::Charm ? 1.3f : 1.0f, kIconRoom / icon.size().y));
    addSprite({.at = {kMiddle, 185}}, "barherostat.png");
    addLabel({.at = {kMiddle, 185}, .z = 5, .color = color::kGold}, goods_.name).shrinkToWidth(kTextWidth);

    // The description gets what the other lines leave between 170 and 112. The note on random
    // options raises the bottom by 19 and each class lowers the top by 19. Two classes leave 132 -
    // 112 = 20, enough for a description; with the note as well only 1 is left and it is dropped.
    float bottom = kTextBottom;
    if (order_->shop == ShopKind::Honour && hasRandomOptions(goods_.id)) {
        addLabel({.at = {kMiddle, bottom + kLineHeight / 2}, .color = color::kRed},
                 formatText("%s %s", text(Text::Random), text(Text::Option)));
        bottom += kLineHeight;
    }
    const float top = addClassLines(kTextTop);
    if (goods_.description.empty() || top - bottom < kLineHeight / 2) return;
    Label& description = addLabel({.at = {kMiddle, top}, .anchor = anchor::kTop}, goods_.description);
    description.setAlign(TextAlign::Centre);
    fitParagraph(description, kTextWidth, top - bottom);
}

// Lists the classes that can use the goods, the hero's own in white and others in red. Returns the
// height at which the next text may start, which is the top itself if there are none.
float ShopViewGo::addClassLines(float top) {
    for (const HeroClass heroClass : classesOf(goods_.classDigits)) {
        if (heroClass == HeroClass::None) continue;
        const Color color = heroClass == player().hero().heroClass ? color::kWhite : color::kRed;
        addLabel({.at = {kMiddle, top - kLineHeight / 2}, .color = color},
                 formatText("%s %s", text(Text::Class), nameIn(player().heroOpens, heroClass)));
        top -= kLineHeight;
    }
    return top;
}

void ShopViewGo::addCounter() {
    // The callbacks read the count when tapped, so they step from the current value.
    oneLess_ =
        &addIconButton({.at = {80, 95}}, "btdown.png", "btdown_dis.png", [this] { changeCount(order_->count - 1); });
    oneMore_ =
        &addIconButton({.at = {183, 95}}, "btadd.png", "btadd_dis.png", [this] { changeCount(order_->count + 1); });
    most_ = &addIconButton({.at = {233, 95}}, "btaddmax.png", "btaddmax_dis.png", [this] { changeCount(maxCount_); });
    buy_ = &addButton({.at = {kMiddle, 25}}, Text::Buy, [this] { menuNap1Callback(); });
    count_ = &addLabel({.at = {kMiddle, 95}}, "");

    const bool inHonour = order_->shop == ShopKind::Honour;
    // Sits higher in the honour shop to make room for the currency's name below it.
    const float totalY = inHonour ? 70 : 60;
    total_ = &addLabel({.at = {40, totalY}, .anchor = anchor::kLeft, .color = color::kMagenta}, "");
    // The x of 0 is provisional; showCount moves the coin to the end of the total.
    coin_ = &addSprite({.at = {0, totalY}, .anchor = anchor::kLeft}, currencyOf(order_->shop).icon);
    if (inHonour) {
        addLabel({.at = {40, 52}, .anchor = anchor::kLeft, .color = color::kMagenta},
                 formatText("(%s)", text(Text::Honour)));
    }
}

// Does not check the range itself. The count stays between 1 and maxCount_ because showCount
// disables the buttons that would leave it.
void ShopViewGo::changeCount(int count) {
    if (!order_.holds()) return shop_.OpenMess("ERROR BUY");
    order_.edit()->count = count;
    showCount();
}

void ShopViewGo::showCount() {
    // Worked out in 64 bits, since a high unit price times a full stack may not fit an int.
    const std::int64_t total = std::int64_t{order_->unitPrice} * order_->count;
    count_->setText(formatText("%d/%d", order_->count, maxCount_));
    total_->setText(formatText("%s: %d", text(Text::TotalPrice), total));
    coin_->setX(total_->position().x + total_->boundingBox().size.x + 5);

    oneLess_->setEnabled(order_->count > 1);
    oneMore_->setEnabled(order_->count < maxCount_);
    most_->setEnabled(order_->count < maxCount_);
    const int balance = balanceOf(*player().currentChar, currencyOf(order_->shop).kind);
    // With a balance of 700 and a unit price of 250, two can be bought for 500, but at three the
    // total is 750 and the button goes dark. A total of 0 cannot be bought either.
    buy_->setEnabled(total > 0 && total <= balance && game().isCharacterSealed());
}

void ShopViewGo::menuNap1Callback() {
    if (!order_.holds()) return shop_.OpenMess("ERROR ID BUY");
    // The shop removes this popup during the call, so no member may be used after it. The unit
    // price is not passed on; here it serves the display alone.
    shop_.OkNap(order_->itemId, order_->count);
}

}  // namespace velor
