#pragma once

#include "engine/nodes/node.h"

namespace velor {

class TableView;

/// What a `TableView` shows, and who hears of its taps.
class TableSource {
public:
    virtual int numberOfCellsInTableView() const = 0;
    virtual Vec2 cellSizeForTable() const = 0;
    /// Fills `cell`, which is empty: a cell's children are detached, not removed, when it scrolls out of view.
    virtual void tableCellAtIndex(Node& cell, int index) = 0;
    virtual void tableCellTouched(int /*index*/) {}

protected:
    ~TableSource() = default;
};

/// A scrolling list of equal cells that fills from the top (or the left) and clips to its size. It is placed by its
/// corner and scales about its centre. It tells a drag from a tap, and swallows neither.
class TableView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    /// Shows nothing until `reload`. The source must outlive the view's time in the scene.
    TableView(TableSource& source, Vec2 viewSize, Direction direction = Direction::Vertical);

    /// Fills the cells afresh. The offset stays, as far as the new length allows.
    void reload();
    /// How far the list has scrolled from its first cell, in points.
    float offset() const { return offset_; }
    float maxOffset() const;
    void scrollTo(float offset);
    /// Off, it neither scrolls nor reports taps, but still keeps them from what lies beneath. Buttons in the cells have
    /// their own flags.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;
    bool admitsTouchAt(Vec2 inWindow) const override { return covers(inWindow); }

protected:
    void drawTree(Renderer& renderer, const Paint& paint) override;
    void animate(float seconds) override;

private:
    struct Drag {
        std::uint32_t serial;
        float start;
        float last;
        float sinceLastStep = 0;
        bool scrolling = false;
    };

    bool vertical() const { return direction_ == Direction::Vertical; }
    float cellLength() const;
    float viewLength() const { return vertical() ? size().y : size().x; }
    float depthAt(Vec2 inWindow) const;
    void showVisibleCells();
    void recycle(Node& cell);
    void drawScrollBar(Renderer& renderer, const Paint& paint) const;

    TableSource& source_;
    Direction direction_;
    int count_ = 0;
    Vec2 cellSize_{0, 0};
    float offset_ = 0;
    float speed_ = 0;  ///< points a second; the list glides on after a flick
    bool touchEnabled_ = true;
    std::optional<Drag> drag_;
    std::vector<std::shared_ptr<Node>> spareCells_;
};

}  // namespace velor
