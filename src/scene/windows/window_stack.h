#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/ids/actions.h"
#include "engine/nodes/node.h"

namespace velor {

class ActionDelegate;
class city;

/// The open windows of the world screen. Each is the screen's child under its tag, and opens as its row of the window
/// table says. However the last one goes, the player gets the input back.
class WindowStack {
public:
    explicit WindowStack(city& scene);

    /// Makes room, locks the input, and adds `Window(owner, arguments...)` under `Window::kTag`. Null when such a
    /// window stays open instead, or when the world has been left.
    template <class Window, class... Arguments>
    Window* open(Arguments&&... arguments) {
        if (!prepare(Window::kTag)) return nullptr;
        const auto window = std::make_shared<Window>(owner_, std::forward<Arguments>(arguments)...);
        return attach(Window::kTag, window) ? window.get() : nullptr;
    }
    /// The two halves of `open`, for a window that is made in another way.
    bool prepare(WindowTag tag);
    bool attach(WindowTag tag, std::shared_ptr<Node> window);

    /// The open window of that class, or the one under that tag as any of its bases; else null.
    template <class Window>
    Window* find(WindowTag tag = Window::kTag) const {
        return dynamic_cast<Window*>(node(tag));
    }
    bool isOpen(WindowTag tag) const { return node(tag) != nullptr; }
    /// The stacked windows, oldest first.
    const std::vector<WindowTag>& openViews() const { return openViews_; }
    /// Whether a stacked window, or a popup that stands out of one, lies under the design point.
    bool covers(Vec2 point) const;

    /// Removes the window, if it is open. While others stay open, so do its locks.
    void close(WindowTag tag);
    /// Closes the window and unlocks whatever the others leave free.
    void dismiss(WindowTag tag);
    /// Closes a window that has reported `a`: 0 dismisses it, anything else leads on to something that may lock again.
    void answer(WindowTag tag, int a) { a == 0 ? dismiss(tag) : close(tag); }
    void removeHeroForm(CloseMode mode);
    void bringToFront(WindowTag tag);

private:
    Node* node(WindowTag tag) const;
    void remove(WindowTag tag);
    void removePop(WindowTag tag);
    void unlockIfNoneIsOpen();

    city& scene_;
    ActionDelegate& owner_;
    std::vector<WindowTag> openViews_;
};

}  // namespace velor
