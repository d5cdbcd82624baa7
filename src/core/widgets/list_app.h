#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/widgets/controls.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/table_view.h"

namespace velor {

class ActionDelegate;
enum class Action : int;

/// A row of a `ListApp`, placed by its lower left corner, with at most one button.
class AppObject : public Sprite {
public:
    /// With no frame the row is only a holder of its labels.
    explicit AppObject(std::string_view frameName = "");

    /// Makes the row's button; a caption suits only the pictures of `look::kButton`.
    Button& addButton(const Placement& placement, std::string_view frameName, std::string_view disabledFrame,
                      std::string_view caption = "");
    /// Where a press of the button goes: `actionDelegate(code, value1, value3)`.
    void setDelegate(ActionDelegate& delegate, Action code);
    void setEnable(bool enabled);

    /// In place of `setDelegate`, for a press that the row's own window handles.
    std::function<void()> onPressed;
    Button* button = nullptr;
    int value1 = 0;  ///< The row's id.
    int value2 = 0;  ///< The row's kind, for its owner.
    int value3 = 0;  ///< The argument of its button.
};

/// A scrolling list of rows in equal cells, placed by its lower left corner. Add the rows, then call `setPro`.
class ListApp : public Node, private TableSource {
public:
    ListApp(Vec2 viewSize, Vec2 cellSize, TableView::Direction direction = TableView::Direction::Vertical);

    /// `at` is the row's place within its cell.
    AppObject& addRow(std::string_view frameName = "", Vec2 at = {0, 0});
    void removeRow(int index);
    void clearRows();
    const std::vector<std::shared_ptr<AppObject>>& rows() const { return rows_; }
    /// The row that was last tapped or selected.
    AppObject* selectedRow() const { return selectedRow_; }

    /// Where a tap on a row goes: `actionDelegate(code, value1, 0)`. A list without a receiver only shows its rows.
    void setDelegate(ActionDelegate& delegate, Action code);
    /// In place of `setDelegate`, for taps that the list's own window handles.
    std::function<void(AppObject&)> onSelected;

    /// Shows the rows as they now are. `selectFirst` then reports the first as if it were tapped; `resetOffset`
    /// scrolls to the content's lower left corner, which for a vertical list is its last row.
    void setPro(bool selectFirst = false, bool resetOffset = false);
    void updateTable(Vec2 viewSize, Vec2 cellSize);
    /// Switches taps, scrolling and every row's button.
    void setEnable(bool enabled);
    bool enabled() const { return enabled_; }
    TableView& tableView() const { return tableView_; }

private:
    int numberOfCellsInTableView() const override { return static_cast<int>(rows_.size()); }
    Vec2 cellSizeForTable() const override { return cellSize_; }
    void tableCellAtIndex(Node& cell, int index) override;
    void tableCellTouched(int index) override;
    bool hasRow(int index) const { return index >= 0 && index < numberOfCellsInTableView(); }

    std::vector<std::shared_ptr<AppObject>> rows_;
    AppObject* selectedRow_ = nullptr;
    Vec2 cellSize_;
    bool vertical_;
    bool enabled_ = true;
    TableView& tableView_;
};

}  // namespace velor
