/*
 * Keeps a list's rows and feeds them to a table view, which asks for them through the TableSource
 * calls. Rows are added or removed in rows_ first, and setPro then makes the table read them
 * again. A tap comes back through tableCellTouched, which records the selected row and passes it
 * to onSelected. A row's own button takes a separate path, through the row's onPressed.
 */
#include "core/widgets/list_app.h"

#include "core/action_delegate.h"

namespace velor {

AppObject::AppObject(std::string_view frameName) : Sprite(frameName) {
    setAnchor(anchor::kBottomLeft);
}

Button& AppObject::addButton(const Placement& placement, std::string_view frameName, std::string_view disabledFrame,
                             std::string_view caption) {
    ButtonLook pictures = look::kButton;
    pictures.frame = frameName;
    pictures.disabledFrame = disabledFrame;
    // A copy runs, since the press may rebuild the list and replace the handler.
    const auto press = [this] {
        if (const auto handler = onPressed) handler();
    };
    // The handler is looked up at the press, so onPressed may be set before or after the button is
    // made.
    button = &addMenu(*this, 5).add<Button>(placement, caption, press, pictures);
    return *button;
}

void AppObject::setDelegate(ActionDelegate& delegate, Action code) {
    // The values are read at the press, so they may still change after this call. The delegate is
    // held by reference and must outlive the row's use.
    onPressed = [this, &delegate, code] { delegate.actionDelegate(code, value1, value3); };
}

void AppObject::setEnable(bool enabled) {
    if (button) button->setEnabled(enabled);
}

ListApp::ListApp(Vec2 viewSize, Vec2 cellSize, TableView::Direction direction)
    : cellSize_(cellSize),
      vertical_(direction == TableView::Direction::Vertical),
      tableView_(add<TableView>({}, static_cast<TableSource&>(*this), viewSize, direction)) {}

AppObject& ListApp::addRow(std::string_view frameName, Vec2 at) {
    AppObject& row = *rows_.emplace_back(std::make_shared<AppObject>(frameName));
    row.setPosition(at);
    return row;
}

void ListApp::removeRow(int index) {
    if (!hasRow(index)) return;
    const auto row = rows_.begin() + index;
    // selectedRow_ is a plain pointer that owns nothing, so it is cleared before the row can go.
    if (row->get() == selectedRow_) selectedRow_ = nullptr;
    (*row)->removeFromParent();
    rows_.erase(row);
}

void ListApp::clearRows() {
    for (const auto& row : rows_) row->removeFromParent();
    rows_.clear();
    selectedRow_ = nullptr;
}

void ListApp::setDelegate(ActionDelegate& delegate, Action code) {
    onSelected = [&delegate, code](const AppObject& row) { delegate.actionDelegate(code, row.value1, 0); };
}

void ListApp::setPro(bool selectFirst, bool resetOffset) {
    // The reload comes first, so that the offset below is measured on the new rows.
    tableView_.reload();
    if (resetOffset) tableView_.scrollTo(vertical_ ? tableView_.maxOffset() : 0);
    if (selectFirst) tableCellTouched(0);
}

void ListApp::updateTable(Vec2 viewSize, Vec2 cellSize) {
    tableView_.setSize(viewSize);
    // Only stored here; the table gets it when it next asks cellSizeForTable.
    cellSize_ = cellSize;
}

void ListApp::setEnable(bool enabled) {
    enabled_ = enabled;
    tableView_.setTouchEnabled(enabled);
    for (const auto& row : rows_) row->setEnable(enabled);
}

void ListApp::tableCellAtIndex(Node& cell, int index) {
    // The cell shares the row with rows_, which keeps the row and its state while no cell shows
    // it.
    if (hasRow(index)) cell.addChild(rows_[static_cast<std::size_t>(index)]);
}

void ListApp::tableCellTouched(int index) {
    // setPro also comes here with index 0, so an empty list, a disabled one or one without a
    // handler selects nothing.
    if (!enabled_ || !onSelected || !hasRow(index)) return;
    // The handler may empty the list; this keeps the row for it.
    const std::shared_ptr<AppObject> row = rows_[static_cast<std::size_t>(index)];
    // Set before the handler runs, so that the handler can already ask for selectedRow. If it
    // clears the list, the pointer is reset and stays so.
    selectedRow_ = row.get();
    onSelected(*row);
}

}  // namespace velor
