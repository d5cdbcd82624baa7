#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace velor {

class ActStep;

/// Something that a node does over time:
///
///     panel.run(act::sequence(act::moveTo(0.2f, {400, 240}), act::call([this] { movefinish(); })));
class Act {
public:
    explicit Act(std::unique_ptr<ActStep> step);
    Act(Act&&) noexcept;
    Act& operator=(Act&&) noexcept;
    ~Act();

    ActStep& step() const { return *step_; }

private:
    std::unique_ptr<ActStep> step_;
};

/// A "to" act takes its start value when it starts, and ends exactly on its target.
namespace act {

Act moveTo(float seconds, Vec2 position);
Act moveBy(float seconds, Vec2 offset);
Act scaleTo(float seconds, Vec2 scale);
Act scaleTo(float seconds, float scale);
/// `opacity` goes from 0 to 255.
Act fadeTo(float seconds, int opacity);
/// Turns the shorter way round.
Act rotateTo(float seconds, float degrees);
Act rotateBy(float seconds, float degrees);
Act delay(float seconds);
/// The callback may stop its node's acts, start new ones or remove the node.
Act call(std::function<void()> callback);
Act removeSelf();
/// For a sprite: shows the frames "<prefix>1.png" to "<prefix><count>.png", and stays on the last.
Act animate(std::string_view prefix, int count, float secondsPerFrame);

Act sequence(std::vector<Act> acts);
Act repeat(int times, Act act);
Act forever(Act act);

template <class... Rest>
Act sequence(Act first, Rest... rest) {
    std::vector<Act> acts;
    acts.reserve(1 + sizeof...(rest));
    acts.push_back(std::move(first));
    (acts.push_back(std::move(rest)), ...);
    return sequence(std::move(acts));
}

}  // namespace act
}  // namespace velor
