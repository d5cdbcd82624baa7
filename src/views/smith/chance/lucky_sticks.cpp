/*
 * Holds the rules of the lucky-stick draw. start takes the sticks and random digits; tick rolls
 * the digits and stops them one by one, and the last stop moves the phase on by the score.
 */
#include "views/smith/chance/lucky_sticks.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"

namespace velor {
namespace {

constexpr int kMostHonour = 5;

int drawTicksToStop(Random& random) {
    return 50 + random.below(40);
}

}  // namespace

Stick Stick::of(const ItemObject& item) {
    Stick stick{.level = item.lineCode(1)};
    for (int i = 0; i < kStickDigits; ++i) stick.digits[i] = item.lineValue(i + 1);
    return stick;
}

void StickDraw::addTo(Digest& digest) const {
    digest.add(phase, digits, stoppedDigits, ticksToStop, sticks.size());
    for (const Stick& stick : sticks) digest.add(stick.level, stick.digits);
}

void StickDraw::start(std::vector<Stick> played, Random& random) {
    phase = Phase::Spinning;
    sticks = std::move(played);
    for (int& digit : digits) digit = random.below(10);
    stoppedDigits = 0;
    ticksToStop = drawTicksToStop(random);
}

bool StickDraw::tick(Random& random) {
    // Stopped digits are skipped, so they keep the value that is scored.
    for (int i = stoppedDigits; i < kStickDigits; ++i) digits[i] = (digits[i] + 1) % 10;
    if (--ticksToStop > 0) return false;

    ticksToStop = drawTicksToStop(random);
    if (++stoppedDigits == kStickDigits) phase = score() > 0 ? Phase::RewardReady : Phase::Idle;
    return true;
}

int StickDraw::scoreOf(const Stick& stick) const {
    int points = 0;
    for (int i = 0; i < stoppedDigits; ++i) {
        // Places further right count for more: a stick of level 2 that matches the first and third
        // digits gets 3 * 1 + 3 * 3 = 12.
        if (digits[i] == stick.digits[i]) points += (stick.level + 1) * (i + 1);
    }
    return points;
}

int StickDraw::score() const {
    int points = 0;
    for (const Stick& stick : sticks) points += scoreOf(stick);
    return std::min(points, kTopStickScore);
}

int honourForScore(int score) {
    // A score of 5 gives 2; 80 would give 17 and is cut to 5.
    return score > 0 ? std::min(toInt(static_cast<float>(score) * 0.2f + 1), kMostHonour) : 0;
}

}  // namespace velor
