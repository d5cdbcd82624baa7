/*
 * Scrolls through a long row of equal cells with nodes for just those in view. `offset_` decides
 * what is shown: `scrollTo` clamps it, then `showVisibleCells` puts aside the cells that left and
 * has the source fill those that came in. A touch starts a drag in `claimTouch`, `followTouch`
 * scrolls by it, and `animate` measures its speed and lets the list glide on afterwards. Until
 * `reload` has asked the source for count and size, there are no cells.
 */
#include "engine/nodes/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/render/renderer.h"

namespace velor {
namespace {

/// A finger that has moved further than this is scrolling, not tapping.
constexpr float kTapSlop = 8;
// Applied once a step, whatever the step's length: 600 becomes 564, then about 530.
constexpr float kGlideKeptPerStep = 0.94f;
constexpr float kSlowestGlide = 12;
/// A finger that lands on a list gliding faster than this only stops it.
constexpr float kFastestTappedGlide = 120;
constexpr float kScrollBarWidth = 2.5f;
constexpr Tint kScrollBarTint{235, 205, 140, 130};

}  // namespace

TableView::TableView(TableSource& source, Vec2 viewSize, Direction direction) : source_(source), direction_(direction) {
    setSize(viewSize);
    setAnchor(anchor::kCentre);
    placeByCorner();
}

// Puts every shown cell aside before scrolling, since `showVisibleCells` has the source fill only
// cells that are not yet there.
void TableView::reload() {
    count_ = source_.numberOfCellsInTableView();
    cellSize_ = source_.cellSizeForTable();
    while (!children().empty()) recycle(*children().back());
    scrollTo(offset_);
}

float TableView::cellLength() const {
    // At least 1, because other methods divide by it and the size is zero before `reload`.
    return std::max(vertical() ? cellSize_.y : cellSize_.x, 1.0f);
}

float TableView::maxOffset() const {
    return std::max(static_cast<float>(count_) * cellLength() - viewLength(), 0.0f);
}

void TableView::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    showVisibleCells();
}

/// A cell's tag is its index.
void TableView::showVisibleCells() {
    const int first = toInt(offset_ / cellLength());
    // With cells of 50, a view of 200 and an offset of 130, the first is 2 and the last 6. Without
    // cells the last is -1, and nothing is shown.
    const int last = std::min(toInt(std::ceil((offset_ + viewLength()) / cellLength())), count_) - 1;
    // Backwards, as `recycle` takes the cell out of this list.
    for (std::size_t i = children().size(); i-- > 0;) {
        if (!isBetween(children()[i]->tag().value, first, last)) recycle(*children()[i]);
    }
    for (int index = first; index <= last; ++index) {
        Node* cell = child(index);
        if (!cell) {
            if (spareCells_.empty()) spareCells_.push_back(std::make_shared<Node>());
            cell = spareCells_.back().get();
            // The index serves as both z and tag; the tag is how the next call finds the cell
            // again.
            addChild(std::move(spareCells_.back()), index, index);
            spareCells_.pop_back();
            source_.tableCellAtIndex(*cell, index);
        }
        const float depth = static_cast<float>(index) * cellLength() - offset_;
        // The y axis points up, so depth is taken from the top: in the example above, cell 2 has
        // depth -30 and y 180, and sticks out by 30.
        cell->setPosition(vertical() ? Vec2{0, size().y - depth - cellSize_.y} : Vec2{depth, 0});
    }
}

void TableView::recycle(Node& cell) {
    while (!cell.children().empty()) cell.children().back()->detach();
    // Shared before detaching, which gives up the parent's ownership.
    spareCells_.push_back(share(cell));
    cell.detach();
}

/// How far a point of the window lies from the edge where the view's first cell begins.
float TableView::depthAt(Vec2 inWindow) const {
    const Vec2 local = toLocal(inWindow);
    return vertical() ? size().y - local.y : local.x;
}

TouchClaim TableView::claimTouch(const Touch& touch) {
    // Shown, the list keeps its touches from what lies beneath, whether or not it takes them.
    if (!touchEnabled_) return TouchClaim::Swallow;
    const float depth = depthAt(touch.location);
    // Landing stops the glide, and a fast one counts as scrolling from the start, so lifting the
    // finger is no tap.
    const bool caught = std::abs(std::exchange(speed_, 0.0f)) > kFastestTappedGlide;
    drag_ = Drag{.serial = touch.serial, .start = depth, .last = depth, .scrolling = caught};
    setAnimating(true);
    return TouchClaim::Swallow;
}

void TableView::followTouch(TouchPhase phase, const Touch& touch) {
    // A newer touch replaces the drag, and the older finger is then ignored.
    if (!drag_ || drag_->serial != touch.serial) return;
    const float depth = depthAt(touch.location);
    if (phase == TouchPhase::Moved) {
        // Once set it stays, even if the finger comes back to where it started.
        drag_->scrolling |= std::abs(depth - drag_->start) > kTapSlop;
        if (!drag_->scrolling || !touchEnabled_) return;
        // A finger going from depth 100 to 90 adds 10 to the offset. The first move past the slop
        // includes the slop itself.
        const float moved = std::exchange(drag_->last, depth) - depth;
        drag_->sinceLastStep += moved;
        return scrollTo(offset_ + moved);
    }

    const bool tapped = phase == TouchPhase::Ended && !drag_->scrolling && touchEnabled_ && covers(touch.location);
    // Ended before the source hears of the tap, so its callback finds no drag in progress.
    drag_.reset();
    const int index = toInt((offset_ + depth) / cellLength());
    if (tapped && index < count_) source_.tableCellTouched(index);
}

void TableView::animate(float seconds) {
    if (drag_) {
        // Averaged with the speed so far: 10 points in a sixtieth of a second raise 0 to 300, and
        // a step at rest halves it. A finger that pauses before lifting thus leaves little glide.
        speed_ = (speed_ + std::exchange(drag_->sinceLastStep, 0.0f) / seconds) / 2;
        return;
    }
    speed_ *= kGlideKeptPerStep;
    if (std::abs(speed_) < kSlowestGlide) return setAnimating(false);
    scrollTo(offset_ + speed_ * seconds);
    // The clamp yields exactly these ends, so comparing for equality works; the next step then
    // stops the animation.
    if (offset_ == 0 || offset_ == maxOffset()) speed_ = 0;
}

void TableView::drawTree(Renderer& renderer, const Paint& paint) {
    renderer.pushClip(paint.transform.bounds(localBox()));
    Node::drawTree(renderer, paint);
    drawScrollBar(renderer, paint);
    renderer.popClip();
}

void TableView::drawScrollBar(Renderer& renderer, const Paint& paint) const {
    if (maxOffset() < cellLength() / 2) return;
    // A view of 200 with a greatest offset of 300 gives 0.4: a bar of 80 that starts at 120 when
    // scrolled to the end, and so finishes flush at 200.
    const float shrink = viewLength() / (viewLength() + maxOffset());
    const float start = offset_ * shrink;
    const float length = viewLength() * shrink;
    const Rect bar = vertical()
                         ? Rect{{size().x - kScrollBarWidth, size().y - start - length}, {kScrollBarWidth, length}}
                         : Rect{{start, 0}, {length, kScrollBarWidth}};
    renderer.fill(bar, {paint.transform, paint.tint * kScrollBarTint});
}

}  // namespace velor
