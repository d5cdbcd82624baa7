#pragma once

#include <vector>

#include "core/napthe_delegate.h"
#include "views/common/sealed.h"
#include "views/item_window.h"
#include "views/world_popup.h"

namespace velor {

class ItemGrid;

/// A shop. A touch on its stock opens the buy popup; an item that is dropped on its grid is sold.
class ShopView : public WorldPopup, public ItemWindow, public NaptheDelegate {
public:
    static constexpr WindowTag kTag = WindowTag::Shop;

    ShopView(ActionDelegate& owner, ShopKind kind);

    void removePop() override { CancelNap(); }

    // ItemWindow
    void removeBuy(Vec2 point) override;
    ItemPtr setTouchBegin(Vec2 point) override;
    std::optional<ItemPlace> setTouchEnd(const ItemPtr& item, Vec2 point) override;
    bool getIsBuy(Vec2 point) const override;

    // NaptheDelegate
    /// Buys `count` of the goods whose popup is open.
    void OkNap(int itemId, int count) override;
    void OpenMess(std::string_view message) override;
    void CancelNap() override;

private:
    struct Stock {
        ShopKind kind;
        std::vector<int> itemIds{};
        int selectedId = 0;  ///< The goods whose popup was opened last.

        void addTo(Digest& digest) const;
    };

    /// Draws the stock and lays it out.
    void resetItem();
    /// Shows the balance. ("Vinh dự" is honour.)
    void updateVinhduView();
    void openBuyView(const ItemObjectOpen& goods);

    Sealed<Stock> stock_;
    ItemGrid* grid_ = nullptr;
    Label* balance_ = nullptr;
    Watch<> buyPopup_;
};

}  // namespace velor
