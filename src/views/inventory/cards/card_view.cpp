/*
 * Draws a card's rows as labels and sprites and fits a framed window around them. Both ways of
 * showing first clear the view, draw the rows around x = 0 while noting the widest, and only then
 * size the frame, keep it on the screen and move the rows to its middle. One puts the rows in a
 * list that scrolls when the frame had to be cut, the other places them directly. The flag for
 * scrolling that they leave behind decides how the next touch is claimed.
 */
#include "views/inventory/cards/card_view.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "core/game_layer.h"
#include "core/widgets/list_app.h"
#include "views/inventory/cards/card.h"

namespace velor {
namespace {

constexpr float kRowHeight = 20;
constexpr float kTextY = 12;
// A still card's rows, and the room that its frame adds above and below them in all.
constexpr float kStillRowPitch = 20.1f;
constexpr float kStillTextY = 15;
constexpr float kStillMargins = 10;
constexpr float kTailGap = 10;
constexpr float kCaptionDrop = 28;
constexpr float kScrollBarInset = 4;
/// Between the frame and the edges of the screen.
constexpr Vec2 kScreenMargin{10, 10};

float shownWidth(const Node& node) {
    return node.size().x * node.scale().x;
}

// Centres label and tail as a pair. With a label 60 wide, a tail 20 wide and the gap of 10, the
// label goes to -15 and the tail to 35, so together they span -45 to 45. Only a label without a
// tail is shrunk to the screen.
void drawText(Node& parent, const CardRow& row, float textY, float side) {
    Label& label = addLabel(parent, {.at = {0, textY}, .z = 5, .color = row.color}, row.text);
    Node* tail = nullptr;
    if (!row.tail.empty()) tail = &addLabel(parent, {.color = row.tailColor}, row.tail);
    if (!row.tailFrame.empty()) tail = &parent.add<Sprite>({.scale = 0.8f}, row.tailFrame);
    if (!tail) return label.shrinkToWidth(kDesignSize.x - 2 * (kScreenMargin.x + side));

    label.setX(-(shownWidth(*tail) + kTailGap) / 2);
    tail->setPosition({(shownWidth(label) + kTailGap) / 2, textY});
}

void drawIcon(Node& parent, const CardIcon& icon) {
    constexpr float kCaptionWidth = 38;
    parent.add<Sprite>({.at = icon.at, .z = 5}, icon.frame);
    if (icon.caption.empty()) return;
    addLabel(parent, {.at = icon.at - Vec2{0, kCaptionDrop}, .color = icon.captionColor}, icon.caption)
        .shrinkToWidth(kCaptionWidth);
}

/// Draws the row around x = 0, and gives the whole width that it takes when it is centred.
float drawRow(Node& parent, const CardRow& row, float side, float textY = kTextY) {
    if (!row.text.empty()) drawText(parent, row, textY, side);
    for (const CardIcon& icon : row.icons) drawIcon(parent, icon);

    // Parts are measured as centred on their own x, so the part reaching farthest to either side
    // sets half the width. A row without parts gives 0.
    float reach = 0;
    for (const auto& part : parent.children()) {
        reach = std::max(reach, std::abs(part->position().x) + shownWidth(*part) / 2);
    }
    return std::floor(2 * reach);
}

}  // namespace

void CardView::show(const Card& card, Vec2 point, const Margins& margins) {
    removeAllChildren();
    ListApp& list = add<ListApp>({.at = {0, margins.bottom}, .z = 10}, Vec2{}, Vec2{});
    float widest = 0;
    for (const CardRow& row : card.rows) widest = std::max(widest, drawRow(list.addRow(), row, margins.side));

    const float marginsHeight = margins.bottom + margins.top;
    const Vec2 needed{widest + 2 * margins.side, kRowHeight * static_cast<float>(card.rows.size()) + marginsHeight};
    // This limit also keeps inset from exceeding kDesignSize - inset, which the clamp below needs.
    // Three rows with margins of 10 need 3 * 20 + 20 = 80 in height.
    const Vec2 size = glm::min(needed, kDesignSize - 2.0f * kScreenMargin);
    const Vec2 inset = size / 2.0f + kScreenMargin;
    setWindow("formview3.png", size, glm::clamp(point, inset, kDesignSize - inset));

    for (const auto& row : list.rows()) row->setX(size.x / 2);
    // The band hangs on the first row, so a golden card must have one.
    if (card.golden)
        list.rows().front()->add<Sprite>({.at = {0, kTextY - 2}}, "mvitemnamehk.png", Vec2{size.x, kRowHeight});
    scrolls_ = needed.y > size.y;
    list.updateTable({size.x - kScrollBarInset, size.y - marginsHeight}, {size.x, kRowHeight});
    list.onSelected = [this](AppObject&) { close(); };
    list.setEnable(scrolls_);
    list.setPro();
}

void CardView::showStill(const Card& card, Vec2 point, float side) {
    removeAllChildren();
    scrolls_ = false;
    std::vector<Node*> rows;
    float widest = 0;
    for (std::size_t index = 0; index < card.rows.size(); ++index) {
        // Counts up from the bottom, so the first row is on top: three rows stand at 40.2, 20.1
        // and 0.
        const float y = kStillRowPitch * static_cast<float>(card.rows.size() - 1 - index);
        Node& row = add({.at = {0, y}, .z = 10});
        widest = std::max(widest, drawRow(row, card.rows[index], side, kStillTextY));
        rows.push_back(&row);
    }

    const Vec2 size{widest + 2 * side, kRowHeight * static_cast<float>(card.rows.size()) + kStillMargins};
    const Vec2 inset = size / 2.0f + kScreenMargin;
    const Vec2 far = kDesignSize - inset;
    // The height has no limit here, so inset.y may exceed far.y, a case for which glm::clamp has
    // no defined result. A point below inset.y takes inset.y, which leaves the bottom edge at the
    // margin.
    const Vec2 at{point.x < inset.x ? inset.x : std::min(point.x, far.x),
                  point.y < inset.y ? inset.y : std::min(point.y, far.y)};
    setWindow("formview3.png", size, at);
    for (Node* row : rows) row->setX(size.x / 2);
}

TouchClaim CardView::claimTouch(const Touch& touch) {
    return scrolls_ && covers(touch.location) ? TouchClaim::Swallow : WorldPopup::claimTouch(touch);
}

}  // namespace velor
