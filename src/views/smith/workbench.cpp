/*
 * Builds the side panel of a workbench and supplies the steps round a run: payment first, then
 * removal of the used items, and at the end the announcement, the save and a new check.
 */
#include "views/smith/workbench.h"

#include "core/gameplay_delegate.h"

namespace velor {

Label& Workbench::addFittings(Wording title, Wording caption, float titleDrop) {
    setSidePanel();
    // The handler reads the member when it is pressed, after this assignment has filled it.
    operationButton_ = &addButton({.at = {133, 46}}, caption, [this] {
        closeInfo();
        operationButton_->setEnabled(false);
        menuOpenCallback();
    });
    setWorkButton(*operationButton_);
    addCloseButton([this] { menuCloseCallback(); });
    addGrid({6, 4}, {60, 335});
    return addTitle(title, titleDrop);
}

bool Workbench::charge(int cost, const ItemList& usedUp) {
    if (!game().pay(WalletKind::Gold, cost)) return false;
    for (const ItemPtr& item : usedUp) removeItemDopho(item);
    return true;
}

void Workbench::finishWork() {
    owner().actionDelegate(Action::BagItemAdded);
    saveAll();
    updateCheck();
}

void Workbench::menuCloseCallback() {
    setEnable(false);
    closeInfo();
    close();
}

}  // namespace velor
