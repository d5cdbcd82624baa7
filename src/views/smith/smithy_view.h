#pragma once

#include <array>
#include <optional>

#include "views/common/work_panel.h"
#include "views/smith/smithy.h"

namespace velor {

/// The smith's window, in any of its modes. It shows what `Smithy` quotes, and carries out what a run comes to.
class SmithyView0 : public WorkPanel {
public:
    static constexpr WindowTag kTag = WindowTag::Smith;

    SmithyView0(ActionDelegate& owner, SmithMode mode);

private:
    bool accepts(const ItemObject& item, const ItemObjectOpen& definition) override;
    bool checkItem() override;

    /// Hands back what an earlier visit left behind, and gives what the bag had no room for.
    ItemList tidyUp();
    void addRows();
    void addLineButtons();
    void showQuote();
    void showCost();
    void showSockets();

    void menuOpenCallback();
    void menuSelectCallback(int line);
    void menuGuideCallback();
    void menuCloseCallback();
    void carryOut(const Handiwork& work);
    void addToBag(const ItemPtr& item);

    Smithy smithy_;
    Label* requirementLabel_ = nullptr;
    Label* chanceLabel_ = nullptr;
    Label* costLabel_ = nullptr;
    Sprite* goldIcon_ = nullptr;
    std::array<Label*, Quote::kMostMaterials> materialRows_{};
    Label* noteRow_ = nullptr;
    std::array<Button*, Quote::kSockets> lineButtons_{};
};

}  // namespace velor
