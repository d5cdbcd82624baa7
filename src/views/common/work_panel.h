#pragma once

#include "views/common/item_grid.h"
#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

/// A window on whose grid items are parked for some work, such as the smith's. They stay in the bag's list under the
/// panel's location, so every save has them. When the window goes they return to the bag while it has room; the rest
/// wait for the next opening. The drag operations are all here, so a panel only says what it takes and checks:
///
///     SomeView::SomeView(ActionDelegate& owner) : WorkPanel(owner, kTag, Location::SmithPanel) {
///         setSidePanel();
///         setWorkButton(addButton({.at = {133, 46}}, Text::Exchange, [this] { exchange(); }));
///         addGrid({6, 4}, {60, 335});
///         updateCheck();
///     }
class WorkPanel : public WorldPopup, public ItemWindow {
public:
    ItemPtr setTouchBegin(Vec2 point) override;
    void updateItemTouchBegin(const ItemPtr& item) override;
    void resetTouch(const ItemPtr& item) override;
    std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) override;
    void addItemIn(const ItemPtr& item) override;
    void removeTouch(const ItemPtr& item) override;

    /// Runs the check, and enables the work button when it passes and none of the panel's items is being dragged.
    void updateCheck();

protected:
    WorkPanel(ActionDelegate& owner, WindowTag tag, Location location) : WorldPopup(owner, tag), location_(location) {}

    /// Whether an item from outside, dropped on a cell, may lie on the panel. Shows the toast of a refusal itself.
    virtual bool accepts(const ItemObject& item, const ItemObjectOpen& definition) = 0;
    /// Looks over `panelItems()` after every change, and tells whether the work can be done.
    virtual bool checkItem() = 0;

    /// Adds the grid, with what an earlier visit left on it. `firstCell` is the centre of its top left cell.
    void addGrid(Grid shape, Vec2 firstCell);
    /// Null before `addGrid`, and after the grid was removed; the window then takes no drops.
    ItemGrid* grid() const { return grid_.get(); }
    void setWorkButton(MenuItem& button) { workButton_ = button; }

    /// What lies on the panel, in the order of the bag's list.
    ItemList panelItems() const;
    /// Whether the check values of those items and of their definitions all hold.
    bool arePanelItemsSealed() const;

    // None of these runs the check. ("Dopho" is a crafting recipe, "vongsang" a halo.)

    /// Puts a new item on the panel, with a flash: at `cell` if it fits there, else on the first cells that are free.
    void addItemDopho(const ItemPtr& item, int cell);
    /// Puts a new item into the bag. Should it find no room there, it waits for the panel's next opening.
    void addToBag(const ItemPtr& item);
    /// Uses an item up.
    void removeItemDopho(ItemPtr item);
    /// Shows an item afresh that has changed where it lies, with a flash.
    void updateVongsang0(const ItemPtr& item);
    /// False, and the item stays, when the bag has no room for it.
    bool returnToBag(const ItemPtr& item);
    /// In list order, up to the first that finds no room.
    void returnAllToBag();

    /// An override has to call this one.
    void onRemoved() override;

private:
    /// Makes a new item the character's, at the panel's location.
    void adopt(const ItemPtr& item);
    /// The wanted cell if the item fits there, else the first where it does.
    std::optional<int> placeFor(const ItemObject& item, int wanted) const;

    Location location_;
    Watch<ItemGrid> grid_;
    Watch<MenuItem> workButton_;
};

}  // namespace velor
