#pragma once

#include "views/common/sealed.h"
#include "views/world_popup.h"

namespace velor {

class NaptheDelegate;

/// The popup beside a shop that shows one of its goods and asks how many. It only reports; the shop does the buying.
class ShopViewGo : public WorldPopup {
public:
    ShopViewGo(ActionDelegate& owner, NaptheDelegate& shop, const ItemObjectOpen& goods, ShopKind shopKind);

    /// The popup lies over the map and the edge of the bag, which must not feel its touches.
    TouchClaim claimTouch(const Touch& touch) override {
        return covers(touch.location) ? TouchClaim::Swallow : TouchClaim::None;
    }

private:
    struct Order {
        ShopKind shop;
        int itemId;
        int unitPrice;
        int count = 1;

        void addTo(Digest& digest) const { digest.add(shop, itemId, unitPrice, count); }
    };

    void addCard();
    /// Gives the height at which the lines end.
    float addClassLines(float top);
    void addCounter();
    void changeCount(int count);
    void showCount();
    void menuNap1Callback();

    NaptheDelegate& shop_;
    const ItemObjectOpen& goods_;
    int maxCount_;
    Sealed<Order> order_;

    MenuItem* buy_ = nullptr;
    MenuItem* oneMore_ = nullptr;
    MenuItem* most_ = nullptr;
    MenuItem* oneLess_ = nullptr;
    Label* count_ = nullptr;
    Label* total_ = nullptr;
    Sprite* coin_ = nullptr;
};

}  // namespace velor
