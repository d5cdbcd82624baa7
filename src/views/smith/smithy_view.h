#pragma once

#include <array>

#include "views/smith/smithy.h"
#include "views/smith/workbench.h"

namespace velor {

/// The smith's window, in any of its modes. It shows what `Smithy` quotes, and carries out what a run comes to.
class SmithyView0 : public Workbench {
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

    void menuOpenCallback() override;
    void menuSelectCallback(int line);
    void menuGuideCallback();
    /// False when the payment is refused.
    bool carryOut(const Handiwork& work);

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
