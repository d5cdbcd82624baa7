#pragma once

#include "engine/nodes/node.h"

namespace velor {

/// A window-sized node that is placed by its corner and scales about its centre. It can listen for the touches that
/// no menu swallowed, and for the back key. A listener switched on during an event does not get that event.
class Layer : public Node {
public:
    Layer();

    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool backKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}
    /// Runs when the key is released.
    virtual void onBackKey() {}

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace velor
