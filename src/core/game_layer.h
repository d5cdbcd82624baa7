#pragma once

#include "engine/nodes/layer.h"

namespace velor {

class GameplayDelegate;
struct PlayerClass;

/// The space in which every screen and window is laid out.
inline constexpr Vec2 kDesignSize{800, 480};
inline constexpr Vec2 kDesignCentre{400, 240};

/// The base of every screen. A screen builds itself in its constructor; the controller outlives it.
class GameLayer : public Layer {
public:
    /// Switches the screen's buttons and back key, as the controller does around a server request.
    virtual void setEnablePopup(bool /*enabled*/) {}

protected:
    GameLayer(GameplayDelegate& game, PlayerClass& player) : game_(game), player_(player) {}

    GameplayDelegate& game_;
    PlayerClass& player_;
};

}  // namespace velor
