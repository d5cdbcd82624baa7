/*
 * Steps the acts and timers of one node. All acts move first, then those that wait to call get a
 * second turn, then the timers tick. Callbacks may add or stop entries meanwhile, so stopping only
 * marks them until `sweep` runs outside a step.
 */
#include "engine/agenda.h"

#include <algorithm>

#include "engine/act_step.h"

namespace velor {

void Agenda::addAct(Act act, std::uint64_t stepNow) {
    // Held by pointer, so that a callback that adds an act cannot move the one that is running.
    acts_.push_back(std::make_unique<RunningAct>(RunningAct{std::move(act), stepNow}));
}

void Agenda::addTimer(Tag key, float interval, bool repeats, std::function<void(float)> tick, std::uint64_t stepNow) {
    stopTimer(key);
    timers_.push_back(std::make_unique<Timer>(Timer{key, interval, repeats, std::move(tick), stepNow}));
}

void Agenda::stopActs() {
    for (const auto& running : acts_) running->stopped = true;
    sweep();
}

void Agenda::stopTimer(Tag key) {
    for (const auto& timer : timers_) timer->stopped |= timer->key == key;
    sweep();
}

void Agenda::stopTimers() {
    for (const auto& timer : timers_) timer->stopped = true;
    sweep();
}

bool Agenda::hasTimer(Tag key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key && !timer->stopped; });
}

void Agenda::step(Node& node, float seconds, std::uint64_t stepNow) {
    stepping_ = true;
    stepActs(node, seconds, stepNow);
    stepTimers(node, seconds, stepNow);
    stepping_ = false;
    sweep();
}

void Agenda::advance(RunningAct& running, Node& node, double seconds, bool mayCall) {
    ActTurn turn{node, running.stopped, seconds, mayCall};
    if (running.act.step().advance(turn)) running.stopped = true;
    // Keeps the time left when the call was reached, so the second turn goes on from there and
    // does not spend the step twice.
    running.secondsAfterCall = turn.waitsToCall ? std::optional(turn.seconds) : std::nullopt;
}

void Agenda::stepActs(Node& node, float seconds, std::uint64_t stepNow) {
    for (const auto& running : acts_) {
        if (!running->stopped && running->startStep != stepNow) advance(*running, node, seconds, false);
    }
    // Goes by index, since a callback may add acts and so invalidate iterators.
    for (std::size_t i = 0; i < acts_.size() && node.isRunning(); ++i) {
        RunningAct& running = *acts_[i];
        if (!running.stopped && running.secondsAfterCall) advance(running, node, *running.secondsAfterCall, true);
    }
}

void Agenda::stepTimers(const Node& node, float seconds, std::uint64_t stepNow) {
    for (std::size_t i = 0; i < timers_.size() && node.isRunning(); ++i) {
        Timer& timer = *timers_[i];
        if (timer.stopped || timer.startStep == stepNow) continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        // Set before the tick: afterwards it would undo a stop that a repeating timer's own
        // callback had asked for.
        timer.stopped = !timer.repeats;
        // Ticks at most once a step, with all the time gathered: an interval of 0.1 and a step of
        // 0.25 give one tick of 0.25.
        timer.tick(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
}

void Agenda::sweep() {
    if (stepping_) return;
    std::erase_if(acts_, [](const auto& running) { return running->stopped; });
    std::erase_if(timers_, [](const auto& timer) { return timer->stopped; });
}

}  // namespace velor
