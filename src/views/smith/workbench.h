#pragma once

#include "views/common/work_panel.h"

namespace velor {

/// The side panel of the smith and of the exchanges, whose one button turns items and gold into something else. A run
/// first makes its products, which lie nowhere yet; then it calls `charge`, hands them out, and calls `finishWork`.
class Workbench : public WorkPanel {
protected:
    using WorkPanel::WorkPanel;

    /// Adds the frame, the two buttons and the grid, and gives the title.
    Label& addFittings(Wording title, Wording caption, float titleDrop = kTitleDrop);
    /// The run. The button is off from here until the next check.
    virtual void menuOpenCallback() = 0;

    /// Takes the gold, and then the items. False when the wallet refuses: the world has been left, and nothing taken.
    [[nodiscard]] bool charge(int cost, const ItemList& usedUp);
    /// Shows the gold that is left, saves, and checks what the panel holds now.
    void finishWork();

private:
    void menuCloseCallback();

    Button* operationButton_ = nullptr;
};

}  // namespace velor
