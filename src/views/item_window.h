#pragma once

#include "core/records/item_object.h"
#include "engine/geometry.h"

namespace velor {

class BagItemObject;

/// A window that items are dragged out of and dropped into. The world screen follows the finger and moves an item
/// between the player's lists; the window keeps its own cells and icons. Points are design points.
///
/// A dragged icon is off its window and has no children, but the screen keeps it alive until the drop.
class ItemWindow {
public:
    /// A finger has gone down somewhere, and no window has been asked yet: the shop closes its buy popup.
    virtual void removeBuy(Vec2 /*point*/) {}
    /// The icon under a finger that has gone down, or null.
    virtual BagItemObject* setTouchBegin(Vec2 point) = 0;
    /// The item of an icon that was pressed at `point`, or null.
    virtual ItemPtr getItemByIdrd(int idrd, Vec2 point) = 0;
    /// One of its items starts to be dragged: frees the item's cells, if the window keeps its own.
    virtual void updateItemTouchBegin(const ItemPtr& /*item*/) {}

    /// Offers it a dropped item. True when it has placed the icon and given the item its new cell.
    virtual bool setTouchEnd(BagItemObject& icon, const ItemPtr& item, Vec2 point) = 0;
    /// One of its items has gone elsewhere: forgets the icon.
    virtual void removeTouch(BagItemObject& icon, const ItemPtr& item) = 0;
    /// Nobody took one of its items: puts the icon back.
    virtual void resetTouch(BagItemObject& icon, const ItemPtr& item) = 0;

    /// An item has arrived on a working panel, or moved within it: refreshes the panel's button.
    virtual void updateCheck() {}
    /// Whether the point lies on a part that sticks out of the window, where a drop throws nothing away.
    virtual bool getIsBuy(Vec2 /*point*/) const { return false; }

protected:
    ~ItemWindow() = default;
};

}  // namespace velor
