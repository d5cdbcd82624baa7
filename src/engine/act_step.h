#pragma once

#include <optional>

namespace velor {

class Node;

/// Sums of sixtieths fall just short of the round times that they stand for.
inline constexpr double kTimeTolerance = 1e-4;

/// One act's turn within a step of its node.
struct ActTurn {
    Node& node;
    /// Becomes true when a callback stops the act, which must then do nothing more.
    const bool& stopped;
    /// What is left of the step. An act that ends leaves the rest to the one after it.
    double seconds;
    /// Callbacks wait until all the node's acts have moved, so that none can cut another's last step short.
    bool mayCall;
    bool waitsToCall = false;
};

/// The working part of an `Act`.
class ActStep {
public:
    virtual ~ActStep() = default;

    /// Starts, or starts over.
    virtual void start(Node& node) = 0;
    /// True once the act has ended.
    virtual bool advance(ActTurn& turn) = 0;
};

}  // namespace velor
