#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/touch.h"

namespace velor {

class EditBox;
class Layer;

/// Carries fingers and keys to the nodes of a scene: first the controls, topmost first, then the listening layers.
class Input {
public:
    /// Whatever number the device tells its fingers apart by.
    using FingerId = std::int64_t;

    Input(Node& scene, Vec2 windowSize) : scene_(scene), windowSize_(windowSize) {}

    /// `location` is in window points from the bottom left.
    void touch(TouchPhase phase, FingerId id, Vec2 location);
    void cancelTouches();
    /// The back key was released. While a box is being edited, it only ends the editing.
    void back();

    void type(std::string_view text);
    void backspace();
    void enter();
    /// The box that gets what is typed, or null.
    EditBox* focus() const;
    void setFocus(EditBox* box);

private:
    struct Finger {
        FingerId id;
        Touch touch;
        std::vector<std::weak_ptr<Node>> followers;
        bool swallowed = false;
    };

    void begin(FingerId id, Vec2 location);
    void moveTo(Touch& touch, Vec2 location) const;
    int lowestFreeIndex() const;
    Finger* findFinger(FingerId id);
    Node* topmostModal() const;
    bool offer(Node& node, Finger& finger);
    void findListeners(bool (Layer::*listens)() const);
    void tellListeners(TouchPhase phase, const Touch& touch);

    Node& scene_;
    Vec2 windowSize_;
    std::vector<Finger> fingers_;
    std::vector<Layer*> listeners_;  ///< those that were listening when the current event began
    std::uint32_t lastSerial_ = 0;
    Watch<EditBox> focus_;
};

}  // namespace velor
