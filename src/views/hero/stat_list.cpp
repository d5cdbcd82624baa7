/*
 * Builds rows of headings and stat lines and formats their text. Each line stores a function that
 * reads its value, and `refresh` runs them all to rewrite the labels, so a changed stat shows up
 * only then.
 */
#include "views/hero/stat_list.h"

#include <algorithm>
#include <utility>

#include "engine/strings.h"

namespace velor {
namespace {

constexpr float kMargin = 3;
constexpr int kLabelZ = 600;

}  // namespace

std::string captioned(std::string_view caption, int value) {
    return formatText("%s: %d", caption, value);
}

void setLine(Label& label, std::string_view text, float width, float scale) {
    label.setText(text);
    // The full scale is restored before shrinking; otherwise a line that was once long would stay
    // small after its text got shorter.
    label.setScale(scale);
    label.shrinkToWidth(width);
}

void showFreePoints(Label& label, std::string_view caption, int free) {
    // With -2 points this shows 0, in the colour of an unmet requirement.
    label.setText(captioned(caption, std::max(free, 0)));
    label.setColor(color::ofRequirement(free > 0));
}

StatList::StatList(float height) : ListApp({kRowSize.x, height}, kRowSize) {}

void StatList::addHeading(std::string_view heading) {
    AppObject& row = addRow();
    row.add<Sprite>({.at = kRowSize / 2.0f}, "mvtitle.png").setScaleX(2);
    addLabel(row, {.at = kRowSize / 2.0f, .z = kLabelZ, .color = color::kOrange}, heading);
}

void StatList::addLine(std::function<std::string()> read, float scale) {
    lines_.push_back({&addCaption(addRow(), kMargin, ""), std::move(read), scale});
}

void StatList::addValue(const std::string& caption, const int& value, float scale) {
    // The caption is copied, but the value is captured by reference, so a refresh reads its
    // current number.
    addLine([caption, &value] { return captioned(caption, value); }, scale);
}

void StatList::addPercent(const std::string& caption, const int& value) {
    addLine([caption, &value] { return captioned(caption, value) + '%'; });
}

Label& StatList::addCaption(AppObject& row, float x, std::string_view text, Color color) {
    return addLabel(row, {.at = {x, kMiddle}, .z = kLabelZ, .anchor = anchor::kLeft, .color = color}, text);
}

void StatList::refresh() {
    // The margin is kept at both ends, which leaves 240 - 2 * 3 = 234 for the text.
    for (const Line& line : lines_) setLine(*line.label, line.read(), kRowSize.x - 2 * kMargin, line.scale);
}

}  // namespace velor
