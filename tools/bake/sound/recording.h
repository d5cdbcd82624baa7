#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace velor {

inline constexpr int kSampleRate = 44100;

/// Samples of the left (x) and right (y) channel; 1 is full scale.
using Recording = std::vector<glm::vec2>;

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// Adds the echo of a hall. In a loop the echo of the end sounds over the beginning.
void addReverb(Recording& recording, float amount, bool loops);

/// Fades out and cuts off the end, from where it has become too quiet to hear.
void trimEnd(Recording& recording);

/// The level of the loudest fifth of a second in decibels below full scale, with the bass counting less, as in the ear.
float loudnessOf(const Recording& recording);
float peakOf(const Recording& recording);

}  // namespace velor
