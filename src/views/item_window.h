#pragma once

#include <optional>

#include "core/records/item_object.h"
#include "engine/geometry.h"

namespace velor {

/// Where an item lies: its container, and its top left cell or its slot there.
struct ItemPlace {
    Location location = Location::Bag;
    int cell = 0;

    bool operator==(const ItemPlace&) const = default;
};

/// The shop's answer to a drop: it has paid for the item, which is now to go.
inline constexpr ItemPlace kSold{Location{-1}};

/// How often an item that joins a list draws a new `idrd`, while its own is taken there.
inline constexpr int kIdrdTries = 5;

/// A window that items are dragged out of and dropped into. A window only decides and shows: the world screen follows
/// the finger and moves the item, so a drag that ends early has changed nothing. Points are design points.
class ItemWindow {
public:
    /// A finger has gone down somewhere, and no window has been asked yet: the shop closes its buy popup.
    virtual void removeBuy(Vec2 /*point*/) {}
    /// The item under a finger, or null. The shop, whose stock is never dragged, opens its buy popup instead.
    virtual ItemPtr setTouchBegin(Vec2 point) = 0;
    /// One of its items starts to be dragged: hides the icon.
    virtual void updateItemTouchBegin(const ItemPtr& /*item*/) {}
    /// Nobody took that item: shows the icon again.
    virtual void resetTouch(const ItemPtr& /*item*/) {}

    /// Where an item dropped at `point` would lie, if the window takes it. The item's check values hold.
    virtual std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) = 0;
    /// The item now lies at the place that `setTouchEnd` named; it may have come from elsewhere in this window.
    virtual void addItemIn(const ItemPtr& /*item*/) {}
    /// One of its items has gone to another window, or for good.
    virtual void removeTouch(const ItemPtr& /*item*/) {}

    /// Whether the point lies on a part that sticks out of the window, where a drop throws nothing away.
    virtual bool getIsBuy(Vec2 /*point*/) const { return false; }

protected:
    ~ItemWindow() = default;
};

}  // namespace velor
