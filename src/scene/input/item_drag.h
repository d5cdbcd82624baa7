#pragma once

#include <optional>

#include "core/ids/windows.h"
#include "core/records/item_object.h"
#include "engine/nodes/node.h"

namespace velor {

class city;

/// An item under a finger. It still lies in its container; only its icon is hidden.
struct DraggedItem {
    WindowTag source;
    ItemPtr item;
};

/// Has the item's own window, if it is still open, show the icon again.
void putBack(city& scene, const DraggedItem& dragged);

/// A finger on an item of an open window: a press, which becomes a drag when it moves and a tap when it does not.
class ItemDrag {
public:
    explicit ItemDrag(city& scene) : scene_(scene) {}

    /// Asks the open item windows for an item under the point; true when one of them took the touch.
    bool press(Vec2 point);
    /// Turns the press into a drag once it has moved far enough.
    void pull(Vec2 point);
    /// Ends a press that never became a drag by showing the item's card.
    void tap(Vec2 point);
    void forgetPress() { press_.reset(); }

    bool isDragging() const { return dragged_.has_value(); }
    /// Whether that item is being dragged.
    bool getItemMove(int idrd) const { return dragged_ && dragged_->item->idrd == idrd; }
    void moveTo(Vec2 point);
    void drop(Vec2 point, bool firstFinger);
    /// Ends a drag where it began.
    void cancel();

private:
    struct Press {
        WindowTag source;
        ItemPtr item;
        Vec2 at;
    };

    /// Null if the window has closed since, or the item is gone or edited.
    ItemPtr itemOf(const Press& press) const;
    std::optional<DraggedItem> release();

    city& scene_;
    std::optional<Press> press_;
    std::optional<DraggedItem> dragged_;
    Watch<> dragSprite_;
};

}  // namespace velor
