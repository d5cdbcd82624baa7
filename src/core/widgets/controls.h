// Labels and buttons in the game's look, for any parent. Inside a window, `Popup` has shorter forms.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/nodes/menu.h"

namespace velor {

/// Ordinary text: centred and at `font::kScale`, unless the placement says otherwise. With `.anchor = anchor::kLeft`
/// its left edge stays put whatever its text becomes.
Label& addLabel(Node& parent, Placement placement, std::string_view text, std::string_view fontName = font::kText);

/// Text that wraps at `width` points of the parent. The placement is its top left corner, unless it has an anchor.
Label& addParagraph(Node& parent, Placement placement, std::string_view text, float width);

/// Wraps the label at `width` points of its parent, and scales it down as far as it must to be at most `height` high.
void fitParagraph(Label& label, float width, float height);

/// An empty menu whose items are placed like the parent's own children.
Menu& addMenu(Node& parent, int z, Tag tag = kNoTag);

/// The pictures of a `Button`, and the room for its caption.
struct ButtonLook {
    std::string_view frame;
    std::string_view disabledFrame;
    Vec2 captionAt;
    float captionWidth;
    float captionScale = font::kScale;
};

namespace look {
constexpr ButtonLook kButton{"btsmall.png", "btsmall_dis.png", {60, 28}, 84};
/// The chosen tab is the disabled one.
constexpr ButtonLook kTab{"bttab_dis.png", "bttab.png", {50, 12}, 90, 0.7f};
}  // namespace look

/// A menu item with a caption that shrinks to fit it.
class Button : public MenuItem {
public:
    Button(std::string_view caption, Callback callback, const ButtonLook& look = look::kButton);

    void setCaption(std::string_view text);
    /// The scale of a caption that has room enough.
    Button& setCaptionScale(float scale);
    Button& setCaptionColor(Color color);
    Label& caption() const { return caption_; }

private:
    void fitCaption();

    Label& caption_;
    float captionWidth_;
    float captionScale_;
};

/// A switch that flips when it is pressed, and then reports its new state.
class CheckBox : public MenuItem {
public:
    CheckBox(bool checked, std::function<void(bool)> onToggled);

    bool checked() const { return checked_; }
    /// Reports nothing.
    void setChecked(bool checked);
    /// Stretches the touch box to the right over the caption, so that a touch on its words ticks the box too. The
    /// picture stays where it is. Both must be on the stage.
    void reachOver(const Node& caption);

private:
    void stretch();

    bool checked_ = false;
    /// The right edge of the touch box in the box's own points, or 0 for the picture's own.
    float reach_ = 0;
};

/// Items of which one is chosen, such as tabs. The chosen one is disabled, and so shows its disabled picture.
class ChoiceGroup {
public:
    /// The item must last as long as the group is used. Gives the item back.
    template <class Item>
    Item& add(Item& item) {
        items_.push_back(&item);
        return item;
    }
    /// By order of adding; any other index leaves none chosen.
    void choose(int index) const;
    void choose(const MenuItem& item) const;
    void clear() { items_.clear(); }

private:
    std::vector<MenuItem*> items_;
};

}  // namespace velor
