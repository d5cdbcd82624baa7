#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/widgets/list_app.h"

namespace velor {

/// "Caption: 12", as nearly every line of these windows reads.
std::string captioned(std::string_view caption, int value);

/// Sets the text of a one-line label, at `scale` or as much smaller as it must be to fit `width`.
void setLine(Label& label, std::string_view text, float width, float scale = font::kScale);

/// Shows how many points are left to spend: in green, or as 0 in red.
void showFreePoints(Label& label, std::string_view caption, int free);

/// The scrolling list of the hero's or the pet's stats. Each line knows how to read its value again.
class StatList : public ListApp {
public:
    static constexpr Vec2 kRowSize{240, 30};
    static constexpr float kMiddle = kRowSize.y / 2;

    explicit StatList(float height);

    void addHeading(std::string_view heading);
    /// The line is empty until the next `refresh`.
    void addLine(std::function<std::string()> read, float scale = font::kScale);
    /// The value must outlast the list.
    void addValue(const std::string& caption, const int& value, float scale = font::kScale);
    void addPercent(const std::string& caption, const int& value);
    /// A label in a row that has been laid out by hand, with its left end at `x`.
    static Label& addCaption(AppObject& row, float x, std::string_view text, Color color = color::kWhite);

    void refresh();

private:
    struct Line {
        Label* label;
        std::function<std::string()> read;
        float scale;
    };

    std::vector<Line> lines_;
};

}  // namespace velor
