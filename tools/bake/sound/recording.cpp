/*
 * Finishes and measures stereo recordings: adds an echoing hall, cuts off and fades the end, and
 * finds the loudness and the peak. The hall keeps its state from sample to sample, so samples must
 * reach it in order.
 */
#include "bake/sound/recording.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace velor {
namespace {

/// Four delay lines that feed one another, each losing some treble on the way round.
class Hall {
public:
    Hall() {
        for (int line = 0; line < kLines; ++line) lines_[line].resize(kDelays[line]);
    }

    glm::vec2 echo(glm::vec2 input) {
        float sum = 0;
        for (int line = 0; line < kLines; ++line) {
            // The slot is read here before the loop below overwrites it, so it holds what was
            // written one full delay ago.
            heard_[line] += (lines_[line][clock_ % kDelays[line]] - heard_[line]) * kBrightness;
            sum += heard_[line];
        }
        // With 1, 0, 0, 0 heard, the sum is 1 and the lines get back 0.5 once and -0.5 three
        // times: the energy is still 1.
        for (int line = 0; line < kLines; ++line) {
            // A reflection in the mean keeps the energy while it spreads each line over all the others.
            const float returned = heard_[(line + 1) % kLines] - sum * 2 / kLines;
            lines_[line][clock_ % kDelays[line]] = input[line % 2] + returned * kFeedback;
        }
        ++clock_;
        return glm::vec2(heard_[0] - heard_[2], heard_[1] - heard_[3]) / 2.f;
    }

private:
    static constexpr int kLines = 4;
    // Primes, so that the lines' echoes rarely coincide.
    static constexpr size_t kDelays[kLines] = {1087, 1583, 2039, 2693};
    // Must stay below 1, or the echoes would not die away.
    static constexpr float kFeedback = 0.8f;
    static constexpr float kBrightness = 0.45f;

    std::vector<float> lines_[kLines];
    float heard_[kLines]{};
    size_t clock_ = 0;
};

float magnitude(glm::vec2 sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

}  // namespace

void addReverb(Recording& recording, float amount, bool loops) {
    Hall hall;
    if (loops) {
        // A silent first pass leaves the tail of the loop's end ringing, to be heard at its start.
        for (const glm::vec2 sample : recording) hall.echo(sample);
    }
    for (glm::vec2& sample : recording) sample += hall.echo(sample) * amount;
}

void trimEnd(Recording& recording) {
    constexpr float kAudibleShare = 0.004f;
    // In a silent recording the floor is 0 and every sample is at it, so nothing remains.
    const float floor = peakOf(recording) * kAudibleShare;
    while (!recording.empty() && magnitude(recording.back()) <= floor) recording.pop_back();
    const size_t fade = recording.size() / 8;
    // Counts from the end: the last sample becomes 0 and the gain rises towards the front. Below
    // eight samples there is no fade and no division by zero.
    for (size_t i = 0; i < fade; ++i) recording.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// The loudest 0.2 seconds, in decibels. A shorter sound is still divided by the full window and so
// measures quieter; silence gives minus infinity.
float loudnessOf(const Recording& recording) {
    constexpr float kBassFollowing = 0.02f;  // What lies below about 140 Hz is taken away.
    const size_t window = samplesIn(0.2);
    // Entry n is the energy of the first n samples, so one subtraction gives the energy of any
    // window.
    std::vector<double> energyBefore{0};
    glm::vec2 bass{0, 0};
    double most = 0;
    for (const glm::vec2 sample : recording) {
        bass += (sample - bass) * kBassFollowing;
        energyBefore.push_back(energyBefore.back() + glm::dot(sample - bass, sample - bass) / 2);
        const size_t end = energyBefore.size() - 1;
        most = std::max(most, energyBefore[end] - energyBefore[end - std::min(end, window)]);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

float peakOf(const Recording& recording) {
    float peak = 0;
    for (const glm::vec2 sample : recording) peak = std::max(peak, magnitude(sample));
    return peak;
}

}  // namespace velor
