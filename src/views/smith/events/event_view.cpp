/*
 * Shows one exchange and carries it out. The constructor fixes the terms and builds the texts, the
 * ingredient icons and the cost from them; checkItem then compares the panel with those terms. A
 * press runs the check again, has the product made, charges for it and only then puts it into the
 * bag. Event draws and the collector need some bookkeeping of their own before the character is
 * sealed and the work finished.
 */
#include "views/smith/events/event_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/tallies.h"

namespace velor {
namespace {

constexpr float kTextWidth = 236;

struct ExchangeTexts {
    std::string title;
    Text caption;
    std::string description;
};

ExchangeTexts textsOf(Exchange exchange, const PlayerClass& player) {
    const auto text = [&](Text id) -> const std::string& { return player.getText(id); };
    const auto named = [&](Text verb, int itemId) {
        return formatText("%s [%s]", text(verb), itemName(player, itemId));
    };
    // An item without a definition still gets its title, with an empty description after it.
    const auto described = [&](Text verb, int itemId) -> ExchangeTexts {
        const ItemObjectOpen* definition = player.itemOpens.find(itemId);
        const std::string title = named(verb, itemId);
        return {title, verb, formatText("%s %s", title, definition ? definition->description : "")};
    };
    const auto book = [&](int grade) -> ExchangeTexts {
        return {formatText("%s [%s %d]", text(Text::Exchange), text(Text::Skill), grade), Text::Exchange,
                formatText("%s %s %d %s", named(Text::Requires, item::kSkillVolume), text(Text::Skill), grade,
                           text(Text::FiveElements))};
    };

    switch (exchange) {
        case Exchange::Decree:
            return {named(Text::Exchange, item::kDecree), Text::Exchange, named(Text::Receive, item::kDecree)};
        case Exchange::TreasureMap: return described(Text::Exchange, item::kTreasureMap);
        case Exchange::EventDraw:
            // The title carries the number of draws made, so countDraw has to build it anew after
            // each one.
            return {formatText("%s: %d/%d", text(Text::Event), player.currentChar->eventDrawCount, kEventDraws),
                    Text::Draw, text(Text::Event)};
        case Exchange::Book120: return book(120);
        case Exchange::Book150: return book(150);
        case Exchange::GoldenBox: return described(Text::Activate, item::kSetBox);
        case Exchange::Collector:
            // For this exchange campaignNodeId is used as the id of the wanted item, as it is in
            // the terms. The text must therefore be built before sendCollectorAway sets it to 0.
            return {formatText("%s [%s]", text(Text::Reward), nameIn(player.npcOpens, npcid::kCollector)),
                    Text::Exchange,
                    formatText("%s. %s %s %s", named(Text::Requires, player.campaignNodeId), text(Text::Gain),
                               text(Text::Goods), text(Text::Random))};
    }
    return {};
}

}  // namespace

EventView::EventView(ActionDelegate& owner, Exchange exchange)
    : Workbench(owner, kTag, Location::EventPanel), terms_(termsOf(exchange, player(), game().random())) {
    const ExchangeTexts texts = textsOf(exchange, player());
    title_ = &addFittings(texts.title, texts.caption);
    addIngredients();
    fitParagraph(addParagraph({.at = {18, 218}}, texts.description, kTextWidth), kTextWidth, 80);
    addCost();
    updateCheck();
}

void EventView::addIngredients() {
    addLabel({.at = {20, 435}, .anchor = anchor::kLeft}, Text::Requires);
    float x = 35;
    for (const Ingredient& wanted : terms_->ingredients) {
        if (const ItemObjectOpen* definition = player().itemOpens.find(wanted.itemId)) {
            addSprite({.at = {x, 400}}, formatText("itemicon%d.png", definition->icon));
        }
        // Added even when the item has no definition and so no icon. checkItem relies on
        // countLabels_[i] belonging to ingredients[i].
        countLabels_.push_back(&addLabel({.at = {x, 370}}, ""));
        x += 50;
    }
}

void EventView::addCost() {
    const Label& cost =
        addLabel({.at = {40, 120}, .anchor = anchor::kLeft}, formatText("%s: %d", text(Text::Cost), terms_->cost));
    // The icon follows the width of the text, which starts at 40: a label 60 wide puts it at 125,
    // which is 25 past its end.
    addSprite({.at = {cost.boundingBox().size.x + 65, 120}}, "mvgold.png");
}

bool EventView::accepts(const ItemObject& item, const ItemObjectOpen&) {
    if (terms_->takes(item.itemId)) return true;
    game().openMessage(Text::ItemDoesNotFit);
    return false;
}

// The counts must match exactly, so six of a wanted five shows 6/5 as unmet and blocks the
// exchange. The labels are updated in any case; the result also depends on the seal of the terms,
// the gold and the limit on event draws.
bool EventView::checkItem() {
    const ItemList placed = panelItems();
    for (std::size_t i = 0; i < countLabels_.size(); ++i) {
        const Ingredient wanted = terms_->ingredients[i];
        const int count = countPlaced(placed, wanted.itemId);
        countLabels_[i]->setText(formatText("%d/%d", count, wanted.count));
        countLabels_[i]->setColor(color::ofRequirement(count == wanted.count));
    }
    return terms_.holds() && terms_->areMet(placed, *player().currentChar);
}

void EventView::menuOpenCallback() {
    if (!game().isCharacterSealed() || !checkItem() || !arePanelItemsSealed()) return;

    // What another exchange has left on the panel stays there.
    ItemList handedIn = panelItems();
    std::erase_if(handedIn, [this](const ItemPtr& item) { return !terms_->takes(item->itemId); });

    const Exchange exchange = terms_->eventMode;
    const auto [product, message] = makeExchangeProduct(exchange, handedIn, player(), game().random());
    // The product is made first and charged for second, so a refusal costs neither gold nor items.
    // Until addToBag it is in no list, and a failed charge can simply return.
    if (product && !charge(terms_->cost, handedIn)) return;
    if (!message.empty()) game().openMessage(message);
    if (!product) return;

    addToBag(product);
    if (exchange == Exchange::EventDraw) countDraw(*product);
    if (exchange == Exchange::Collector) sendCollectorAway();
    // Both special cases above may change the character's counters, so the seal is renewed after
    // them.
    game().resealCharacter();
    finishWork();
    // Comes last, since nothing may use the view once it is closed. The terms still name the item
    // of the collector who has just left, so the window cannot serve a second exchange.
    if (exchange == Exchange::Collector) close();
}

void EventView::countDraw(const ItemObject& prize) {
    owner().openChat(prize);
    ++player().currentChar->eventDrawCount;
    // Read after the increment, so that the title shows the draw just made. The text is then
    // placed by its left edge at 20.
    title_->setText(textsOf(Exchange::EventDraw, player()).title);
    title_->setAnchor(anchor::kLeft);
    title_->setX(20);
}

void EventView::sendCollectorAway() {
    owner().actionDelegate(Action::RemoveNpc, npcid::kCollector);
    player().campaignNodeId = 0;
    countPrize(*player().currentChar);
}

}  // namespace velor
