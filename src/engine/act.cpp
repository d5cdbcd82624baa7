/*
 * Builds the acts that nodes run: the factories at the end wrap a step class in an `Act`. A step
 * keeps its own progress, so `start` must come before the first `advance`, which is then called
 * until it returns true. Time passes through `ActTurn::seconds`: a step that ends leaves there
 * what it did not use, and `Sequence` and `Repeat` hand that on within the same turn. Callbacks
 * run only in turns that allow them.
 */
#include "engine/act.h"

#include <algorithm>
#include <cmath>

#include "engine/act_step.h"
#include "engine/assets.h"
#include "engine/nodes/sprite.h"
#include "engine/stage.h"

namespace velor {
namespace {

/// An act of a fixed length, which shows how far it has come.
class Timed : public ActStep {
public:
    explicit Timed(float seconds) : length_(seconds) {}

    void start(Node&) override { elapsed_ = 0; }

    // Past its end it gives back the surplus: a length of 0.2 after two steps of 0.15 shows 1 and
    // leaves 0.1. An act that goes on leaves 0.
    bool advance(ActTurn& turn) final {
        elapsed_ += turn.seconds;
        const bool ended = elapsed_ + kTimeTolerance >= length_;
        turn.seconds = std::max(elapsed_ - length_, 0.0);
        // A length of 0 has ended on the first turn, so it never divides.
        show(turn.node, ended ? 1 : static_cast<float>(elapsed_ / length_));
        return ended;
    }

protected:
    virtual void show(Node&, float /*fraction*/) {}
    double elapsed() const { return elapsed_; }

private:
    double length_;
    double elapsed_ = 0;
};

/// Carries one property from its value at the start to the value that `aim` works out from that.
template <class Value, class Get, class Set, class Aim>
class Tween final : public Timed {
public:
    Tween(float seconds, Get get, Set set, Aim aim) : Timed(seconds), get_(get), set_(set), aim_(aim) {}

    // Start and target are fixed here, not when the act is built. A `moveBy` of 10 repeated three
    // times from x = 5 therefore goes to 15, 25 and 35.
    void start(Node& node) override {
        Timed::start(node);
        from_ = std::invoke(get_, node);
        to_ = aim_(from_);
    }

private:
    void show(Node& node, float fraction) override {
        // At the end the target itself is set, since the sum could miss it by a rounding error.
        std::invoke(set_, node, fraction == 1 ? to_ : from_ + (to_ - from_) * fraction);
    }

    Get get_;
    Set set_;
    Aim aim_;
    Value from_{};
    Value to_{};
};

class Call final : public ActStep {
public:
    explicit Call(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    void start(Node&) override {}

    // Takes no time and leaves `seconds` as it is. In a turn without calls it only reports that it
    // waits, and has not ended; the agenda then gives it a second turn.
    bool advance(ActTurn& turn) override {
        turn.waitsToCall = !turn.mayCall;
        if (turn.mayCall) callback_(turn.node);
        return turn.mayCall;
    }

private:
    std::function<void(Node&)> callback_;
};

// Shows its frames for equal times. With four frames of 0.1 seconds, 0.25 seconds give index 2,
// the third frame.
class FrameRun final : public Timed {
public:
    FrameRun(std::vector<const Frame*> frames, float secondsPerFrame)
        : Timed(static_cast<float>(frames.size()) * secondsPerFrame),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame) {}

    void start(Node& node) override {
        Timed::start(node);
        // Without frames, or on a node that is no sprite, the run only lets its time pass. `show`
        // relies on this null, as `size() - 1` would wrap round for an empty list.
        sprite_ = frames_.empty() ? nullptr : dynamic_cast<Sprite*>(&node);
        if (sprite_) sprite_->setFrame(frames_.front());
    }

private:
    void show(Node&, float fraction) override {
        if (!sprite_) return;
        const std::size_t last = frames_.size() - 1;
        const auto index =
            fraction == 1 ? last : static_cast<std::size_t>((elapsed() + kTimeTolerance) / secondsPerFrame_);
        // The length is a rounded product, so the quotient could reach the count just before the
        // end; the minimum keeps the index in the list.
        if (const Frame* frame = frames_[std::min(index, last)]; frame != sprite_->frame()) sprite_->setFrame(frame);
    }

    std::vector<const Frame*> frames_;
    float secondsPerFrame_;
    Sprite* sprite_ = nullptr;
};

class Sequence final : public ActStep {
public:
    explicit Sequence(std::vector<Act> acts) : acts_(std::move(acts)) {}

    void start(Node& node) override {
        current_ = 0;
        if (!acts_.empty()) acts_.front().step().start(node);
    }

    // One turn can pass through several acts. With a delay of 0.1 before a move of 0.2, a step of
    // 0.15 ends the delay and moves a quarter of the way with the 0.05 left.
    bool advance(ActTurn& turn) override {
        while (current_ < acts_.size()) {
            // A callback inside the act may have stopped the whole sequence, and then the next act
            // must not even start.
            if (!acts_[current_].step().advance(turn) || turn.stopped) return false;
            if (++current_ < acts_.size()) acts_[current_].step().start(turn.node);
        }
        return true;
    }

private:
    std::vector<Act> acts_;
    std::size_t current_ = 0;
};

class Repeat final : public ActStep {
public:
    /// No count means for ever.
    Repeat(std::optional<int> times, Act act) : times_(times), act_(std::move(act)) {}

    // A count of 0 or less never starts the act, and the first turn ends the repeat.
    void start(Node& node) override {
        done_ = 0;
        if (!ended()) act_.step().start(node);
    }

    bool advance(ActTurn& turn) override {
        while (!ended()) {
            const double before = turn.seconds;
            if (!act_.step().advance(turn) || turn.stopped) return false;
            // Counted before the restart, so that the last round is not followed by another
            // `start`.
            if (times_ && ++done_ == *times_) break;
            act_.step().start(turn.node);
            // An act that takes no time would never let the step end.
            if (!times_ && turn.seconds >= before) return false;
        }
        return true;
    }

private:
    bool ended() const { return times_ && done_ >= *times_; }

    std::optional<int> times_;
    Act act_;
    int done_ = 0;
};

template <class Step, class... Arguments>
Act make(Arguments&&... arguments) {
    return Act(std::make_unique<Step>(std::forward<Arguments>(arguments)...));
}

template <class Value, class Get, class Set, class Aim>
Act tween(float seconds, Get get, Set set, Aim aim) {
    return make<Tween<Value, Get, Set, Aim>>(seconds, get, set, aim);
}

}  // namespace

Act::Act(std::unique_ptr<ActStep> step) : step_(std::move(step)) {}
// These members are defined here because deleting an `ActStep` needs its full type, which the
// header only declares.
Act::Act(Act&&) noexcept = default;
Act& Act::operator=(Act&&) noexcept = default;
Act::~Act() = default;

namespace act {

Act moveTo(float seconds, Vec2 position) {
    return tween<Vec2>(seconds, &Node::position, &Node::setPosition, [=](Vec2) { return position; });
}

Act moveBy(float seconds, Vec2 offset) {
    return tween<Vec2>(seconds, &Node::position, &Node::setPosition, [=](Vec2 from) { return from + offset; });
}

Act scaleTo(float seconds, Vec2 scale) {
    const auto set = [](Node& node, Vec2 value) { node.setScale(value); };
    return tween<Vec2>(seconds, &Node::scale, set, [=](Vec2) { return scale; });
}

Act scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

// Fades in floats and cuts to whole numbers: halfway from 255 to 0 the node gets 127.
Act fadeTo(float seconds, int opacity) {
    const auto get = [](const Node& node) { return static_cast<float>(node.opacity()); };
    const auto set = [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); };
    return tween<float>(seconds, get, set, [=](float) { return static_cast<float>(opacity); });
}

// From 350 to 10 degrees the remainder of 340 is -20, so the turn starts at -10 and covers 20
// degrees, not 340.
Act rotateTo(float seconds, float degrees) {
    // Whole turns are taken off the start, not added to the end, so that the target reads back as it was given.
    const auto get = [=](const Node& node) { return degrees + std::remainder(node.rotation() - degrees, 360.0f); };
    return tween<float>(seconds, get, &Node::setRotation, [=](float) { return degrees; });
}

Act rotateBy(float seconds, float degrees) {
    return tween<float>(seconds, &Node::rotation, &Node::setRotation, [=](float from) { return from + degrees; });
}

Act delay(float seconds) {
    return make<Timed>(seconds);
}

Act call(std::function<void()> callback) {
    return make<Call>([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and does nothing; calling it would throw.
        if (callback) callback();
    });
}

Act removeSelf() {
    return make<Call>(&Node::removeFromParent);
}

// Frames are looked up now, not at the start, so their sheet must already be loaded. A missing one
// stays in the list as null and keeps its share of the time.
Act animate(std::string_view prefix, int count, float secondsPerFrame) {
    std::vector<const Frame*> frames;
    frames.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::string name(prefix);
    for (int number = 1; number <= count; ++number) {
        // Cuts the last number off again; otherwise "run_1.png" would grow to "run_1.png2.png".
        name.resize(prefix.size());
        frames.push_back(Stage::current().assets().frame(name.append(std::to_string(number)).append(".png")));
    }
    return make<FrameRun>(std::move(frames), secondsPerFrame);
}

Act sequence(std::vector<Act> acts) {
    return make<Sequence>(std::move(acts));
}

Act repeat(int times, Act act) {
    return make<Repeat>(times, std::move(act));
}

Act forever(Act act) {
    return make<Repeat>(std::nullopt, std::move(act));
}

}  // namespace act
}  // namespace velor
