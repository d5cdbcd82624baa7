#pragma once

#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

class ItemGrid;

/// One of the character's storage chests. It holds the chest's items while it is open, and saves after every change.
class CubeView : public WorldPopup, public ItemWindow {
public:
    static constexpr WindowTag kTag = WindowTag::Chest;

    explicit CubeView(ActionDelegate& owner);

    /// Reads and shows that chest. False when its file is refused; the player has then been told why.
    bool openCube(Location kind);

    ItemPtr setTouchBegin(Vec2 point) override;
    void updateItemTouchBegin(const ItemPtr& item) override;
    void resetTouch(const ItemPtr& item) override;
    std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) override;
    void addItemIn(const ItemPtr& item) override;
    void removeTouch(const ItemPtr& item) override;

private:
    bool loadItemIn();
    void saveItemIn();

    Location chestKind_ = Location::FirstChest;
    ItemList chestItems_;
    ItemGrid* grid_;
};

}  // namespace velor
