#pragma once

#include <vector>

#include "views/common/sealed.h"
#include "views/smith/events/exchanges.h"
#include "views/smith/workbench.h"

namespace velor {

/// An event exchange: items that are dragged onto its panel, and some gold, buy a reward.
class EventView : public Workbench {
public:
    static constexpr WindowTag kTag = WindowTag::EventExchange;

    EventView(ActionDelegate& owner, Exchange exchange);

private:
    bool accepts(const ItemObject& item, const ItemObjectOpen& definition) override;
    bool checkItem() override;

    void addIngredients();
    void addCost();
    void menuOpenCallback() override;
    void countDraw(const ItemObject& prize);
    void sendCollectorAway();

    Sealed<ExchangeTerms> terms_;
    Label* title_ = nullptr;
    std::vector<Label*> countLabels_;
};

}  // namespace velor
