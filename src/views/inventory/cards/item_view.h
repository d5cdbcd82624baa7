#pragma once

#include "views/common/sealed.h"
#include "views/inventory/cards/card_view.h"

namespace velor {

/// The card of an item.
class ItemView : public CardView {
public:
    using CardView::CardView;

    /// False, with nothing shown, for an item without a definition and for an `own` one that fails its checks.
    bool setItem(const ItemObject& item, bool own, Vec2 point, const ItemList& list);
};

/// The preview of an item definition. That of a set piece sells it for honour.
class ItemOpenView : public CardView {
public:
    using CardView::CardView;

    /// False, with nothing shown, for an edited definition.
    bool setItem(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode);

private:
    struct Shown {
        int id = 0;
        void addTo(Digest& digest) const { digest.add(id); }
    };

    void addPurchase(int price);
    void menuSellCallback();

    Sealed<Shown> shown_;
};

}  // namespace velor
