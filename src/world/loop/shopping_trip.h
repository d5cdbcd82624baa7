#pragma once

#include "engine/geometry.h"

namespace velor {

class World;

/// Auto-play's errand: after a return scroll it sells and buys in town, then goes back to where it was hunting.
class ShoppingTrip {
public:
    enum class State { None, Begun, Selling, Buying, Returning };

    explicit ShoppingTrip(World& world) : world_(world) {}

    /// Auto-play is about to use a return scroll. On a field map that begins a trip; elsewhere it ends one.
    void begin();
    /// Forgets the trip and its map.
    void cancel();

    /// One tick of the shopping, and of the way back. Each gives true when it did something.
    bool autoMapBuy();
    bool autoMapReturn();

    int returnMapId = 0;  ///< 0 for none.
    Vec2 returnPoint{0, 0};

private:
    bool isInTownOnAuto() const;
    /// Counts the wait down; true once it is over.
    bool waited();
    void moveOn(State next);
    bool sellOne();
    bool buyOne();

    World& world_;
    State tripState_ = State::None;
    int tripTimer_ = 0;  ///< Ticks to wait.
};

}  // namespace velor
