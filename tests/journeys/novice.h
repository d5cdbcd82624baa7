#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "support/journey.h"

namespace velor {

class city;
class Node;

/// Someone who only looks at the screen and touches it. A target is a label's whole text or "@frame.png", and where
/// several match, the one nearest to the hero is meant.
class Novice {
public:
    using Result = testing::AssertionResult;
    using Goal = std::function<bool()>;

    explicit Novice(Driver& driver) : driver_(driver) {}

    /// On the ground, not in a window or in the message log.
    std::optional<Vec2> spot(std::string_view target) const;
    /// Taps each in turn, and gives the screen time to answer.
    Result tap(std::initializer_list<std::string_view> targets);
    /// Taps the `button` nearest to `neighbour`: the one of its row, or of its window.
    Result tapBeside(std::string_view neighbour, std::string_view button);
    Result drag(std::string_view target, Vec2 to);
    Result closeWindow(std::string_view title) { return tapBeside(title, "@close.png"); }

    /// One push of the stick towards the target, which is looked up on the minimap as `marker` if it is out of sight.
    /// True, with no push, once the target is close enough to be tapped.
    bool approach(std::string_view target, std::string_view marker);
    /// Walks up to the NPC or portal of that name, and taps it until `goal` holds.
    Result visit(std::string_view name, const Goal& goal);

    /// A failure that lists what can be read on the screen.
    Result lost(std::string_view lookingFor) const;

private:
    city& scene() const;
    Vec2 hero() const;
    std::optional<Vec2> nearest(const Node& within, std::string_view target, Vec2 to) const;
    std::optional<Vec2> bearingOnMinimap(std::string_view marker);
    void steer(Vec2 bearing);

    Driver& driver_;
    int bumps_ = 0;
};

}  // namespace velor
