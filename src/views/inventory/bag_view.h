#pragma once

#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

class BagViewExpand;
class BagViewHero;
class ItemGrid;
class ItemShelf;

/// The inventory: what the hero wears, the bag's grid and the two currencies. It reads the player's lists once; every
/// later change has to be reported to it.
class BagView : public WorldPopup, public ItemWindow {
public:
    static constexpr WindowTag kTag = WindowTag::Bag;

    explicit BagView(ActionDelegate& owner);

    // An `idrd` of 0, or one that no item of the bag has, does nothing.
    void addItemToBag(int idrd);
    void removeItemFromBag(int idrd);
    void addItemToBagCount(int idrd, int count);
    void updateMoney();

    /// Applies a material from the bag to the equipment under the point. True when that has used the material up,
    /// which the caller then removes.
    bool checkJoinItem(const ItemObject& material, Vec2 point);

    /// Closes the extra equipment panel.
    void removePop() override;

    ItemPtr setTouchBegin(Vec2 point) override;
    void updateItemTouchBegin(const ItemPtr& item) override;
    void resetTouch(const ItemPtr& item) override;
    std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) override;
    void addItemIn(const ItemPtr& item) override;
    void removeTouch(const ItemPtr& item) override;
    bool getIsBuy(Vec2 point) const override;

private:
    void addButtons();
    Label& addCurrency(float y, std::string_view iconFrame);
    void openExpand();
    /// Null for a worn item of the extra panel while that is closed.
    ItemShelf* shelfOf(const ItemObject& item) const;
    std::optional<ItemPlace> placeOnGrid(const ItemObject& item, Vec2 point) const;

    ItemGrid* grid_;
    BagViewHero* heroPanel_;
    Watch<BagViewExpand> expand_;
    Label* money_;
    Label* gold_;
};

}  // namespace velor
