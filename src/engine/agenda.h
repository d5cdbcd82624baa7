#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/nodes/node.h"

namespace velor {

/// One node's acts and schedules. Their callbacks may change the agenda, so an entry is only marked when it stops, and
/// swept once no callback can be running inside it.
class Agenda {
public:
    /// `stepNow` is the stage's step count: what starts during a step first moves in the next.
    void addAct(Act act, std::uint64_t stepNow);
    void addTimer(Tag key, float interval, bool repeats, std::function<void(float)> tick, std::uint64_t stepNow);
    void stopActs();
    void stopTimer(Tag key);
    void stopTimers();

    bool hasTimer(Tag key) const;
    bool empty() const { return acts_.empty() && timers_.empty(); }

    void step(Node& node, float seconds, std::uint64_t stepNow);

private:
    struct RunningAct {
        Act act;
        std::uint64_t startStep;
        bool stopped = false;
        std::optional<double> secondsAfterCall = std::nullopt;  ///< set while a callback waits for its turn
    };

    struct Timer {
        Tag key;
        float interval;
        bool repeats;
        std::function<void(float)> tick;
        std::uint64_t startStep;
        double elapsed = 0;
        bool stopped = false;
    };

    static void advance(RunningAct& running, Node& node, double seconds, bool mayCall);
    void stepActs(Node& node, float seconds, std::uint64_t stepNow);
    void stepTimers(const Node& node, float seconds, std::uint64_t stepNow);
    void sweep();

    std::vector<std::unique_ptr<RunningAct>> acts_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool stepping_ = false;
};

}  // namespace velor
