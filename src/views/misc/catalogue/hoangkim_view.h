#pragma once

#include <vector>

#include "views/world_popup.h"

namespace velor {

class ControlObject;
class ListApp;
struct CatalogueRow;

/// The catalogue of the golden items ("hoàng kim"): the sets that honour buys. A piece is bought on its preview.
class HoangkimView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::GoldenItems;

    explicit HoangkimView(ActionDelegate& owner);

    /// Lays that set out on the slots.
    void setGroupView(int setId);
    void updateView() override { updateVinhdu(); }

private:
    void iniView();
    void openViewUI();
    void addShopItem(ListApp& list, const CatalogueRow& entry);
    void showPiece(const ItemObjectOpen& piece);
    /// Shows the honour ("vinh dự") afresh.
    void updateVinhdu();
    void menuItemCallback(const ControlObject& cell);

    Label* honour_ = nullptr;
    Label* setName_ = nullptr;
    std::vector<ControlObject*> cells_;
};

}  // namespace velor
