#pragma once

#include <vector>

#include "views/common/sealed.h"
#include "views/common/work_panel.h"
#include "views/smith/events/exchanges.h"

namespace velor {

/// An event exchange: items that are dragged onto its panel, and some gold, buy a reward.
class EventView : public WorkPanel {
public:
    static constexpr WindowTag kTag = WindowTag::EventExchange;

    EventView(ActionDelegate& owner, Exchange exchange);

private:
    bool accepts(const ItemObject& item, const ItemObjectOpen& definition) override;
    bool checkItem() override;

    void addIngredients();
    void addCost();
    void menuOpenCallback();
    /// Takes the items and the gold for a product that has been made.
    void settle(const ItemList& handedIn);
    void sendCollectorAway();

    Sealed<ExchangeTerms> terms_;
    Label* title_ = nullptr;
    Button* exchangeButton_ = nullptr;
    std::vector<Label*> countLabels_;
};

}  // namespace velor
