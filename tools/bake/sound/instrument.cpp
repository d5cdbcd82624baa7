/*
 * Synthesises single notes from the settings in a table row. play first works out the pitch at
 * every sample, then lets the partials and the noise add themselves to one buffer along that
 * curve. Each of them decays at its own rate, while attack and release are applied once, to the
 * sum.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <fmt/format.h>

#include "bake/pipeline/table.h"
#include "bake/pipeline/words.h"
#include "bake/sound/recording.h"

namespace velor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHighestPitch = 12000;
// Attack and release are divisors in play, so they are kept at or above this.
constexpr float kShortestRamp = 0.001f;
constexpr float kVibratoHertz = 5.2f;
constexpr float kVibratoOnset = 0.4f;

// 1200 cents are an octave, a factor of 2; -1200 give 0.5.
float ratioOfCents(float cents) {
    return std::exp2(cents / 1200);
}

/// From 0 to 1, with no corner that would click.
float swell(float share) {
    // Clamping lets callers pass times outside the ramp: they get a steady 0 or 1.
    share = std::clamp(share, 0.f, 1.f);
    return share * share * (3 - 2 * share);
}

}  // namespace

// An empty band or focus gives 1, not 0, because the one scales the pitch and the other is a
// divisor in addNoise.
Instrument::Instrument(const TableRow& row)
    : attack_(std::max(row.number("attack"), kShortestRamp)),
      decay_(row.number("decay")),
      release_(std::max(row.number("release"), kShortestRamp)),
      damping_(row.number("damping")),
      vibrato_(row.number("vibrato")),
      chorus_(row.number("chorus")),
      noise_(row.number("noise")),
      band_(row.number("band", 1)),
      focus_(row.number("focus", 1)) {
    for (const std::string& word : splitWords(row.text("partials"))) {
        const std::vector<std::string> pair = splitFields(word, ':');
        const auto ratio = parseFloat(pair.front());
        const auto level = parseFloat(pair.back());
        // A word without a colon is one piece, both front and back, so without the size check "2"
        // would pass as ratio 2 at level 2.
        if (pair.size() != 2 || !ratio || !level) {
            row.fail(fmt::format("expected ratio:level, not \"{}\"", word));
        } else {
            partials_.push_back({*ratio, *level});
        }
    }
}

std::vector<float> Instrument::play(Tone tone) const {
    std::vector<float> samples(samplesIn(tone.seconds + release_));
    std::vector<float> pitches(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // In cents. The swing grows from nothing, so a note begins on its true pitch.
        const float waver = vibrato_ * swell(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoHertz * time);
        // The slide covers equal ratios in equal times: from 200 to 800 Hz it passes 400 halfway.
        // Both pitches must be above zero. During the release the pitch stays at its end value.
        pitches[i] =
            tone.from * std::pow(tone.to / tone.from, std::min(time / tone.seconds, 1.f)) * ratioOfCents(waver);
    }
    for (const auto [ratio, level] : partials_) {
        addPartial(samples, pitches, {ratio, level});
        // Without detuning the copies would have the same pitch and phase and only make the
        // partial louder.
        if (chorus_ == 0) continue;
        addPartial(samples, pitches, {ratio * ratioOfCents(chorus_), level * 0.4f});
        addPartial(samples, pitches, {ratio * ratioOfCents(-chorus_ * 0.7f), level * 0.4f});
    }
    if (noise_ > 0) addNoise(samples, pitches);

    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // Stays 1 while the tone is held, as the share is then 1 or more. Halfway through the
        // release swell gives 0.5, squared 0.25.
        const float left = swell(1 - (time - tone.seconds) / release_);
        samples[i] *= swell(time / attack_) * left * left;
    }
    return samples;
}

// The factor for one sample. After decay_ seconds a partial of ratio 1 or less has fallen to 1/e;
// with damping 0.5, one of ratio 3 has the exponent 1 + 0.5 * 2 = 2 and has fallen to 1/e². No
// decay means a steady level.
float Instrument::fadePerSample(float ratio) const {
    return decay_ > 0 ? std::exp(-(1 + damping_ * std::max(ratio - 1, 0.f)) / (decay_ * kSampleRate)) : 1;
}

void Instrument::addPartial(std::vector<float>& samples, const std::vector<float>& pitches, Partial partial) const {
    constexpr float kSilent = 1e-5f;
    // Apart from vibrato a slide runs one way, so its highest pitch is at one of its ends. A
    // partial too high there is left out for the whole note.
    if (std::max(pitches.front(), pitches.back()) * partial.ratio > kHighestPitch) return;
    const float fade = fadePerSample(partial.ratio);
    // Partials that began in step would pile up into a spike.
    float phase = std::fmod(partial.ratio * partial.ratio * 0.19f, 1.f);
    for (size_t i = 0; i < samples.size() && partial.level > kSilent; ++i) {
        samples[i] += partial.level * std::sin(2 * kPi * phase);
        // The phase, in turns, is summed from sample to sample, so a changing pitch bends the wave
        // without a jump. Wrapping it keeps the float precise in long notes.
        phase += pitches[i] * partial.ratio / kSampleRate;
        if (phase >= 1) phase -= 1;
        partial.level *= fade;
    }
}

void Instrument::addNoise(std::vector<float>& samples, const std::vector<float>& pitches) const {
    constexpr float kHighestStableBand = 7000;
    // Starts from the default seed each time, so the same note always gets the same noise.
    std::minstd_rand dice;
    // The noise fades as a partial at the ratio band_ would.
    const float fade = fadePerSample(band_);
    float level = noise_;
    struct {
        float low = 0;
        float band = 0;
    } filters[2];  // In a row, so that the hiss above the band falls away steeply.
    for (size_t i = 0; i < samples.size(); ++i) {
        // Sets the filters' centre, which follows the note's pitch up to the cap that keeps them
        // stable.
        const float step = 2 * std::sin(kPi * std::min(pitches[i] * band_, kHighestStableBand) / kSampleRate);
        // A narrower band passes less of the noise, which is made up for here.
        float value =
            (static_cast<float>(dice()) / static_cast<float>(dice.max()) * 2 - 1) * std::sqrt(focus_ * 6 / step);
        // Bound by reference, since the state must last to the next sample. The first filter's
        // output is the second's input, and dividing by the focus keeps the gain at the centre
        // near 1.
        for (auto& [low, band] : filters) {
            low += step * band;
            band += step * (value - low - band / focus_);
            value = band / focus_;
        }
        samples[i] += value * level;
        level *= fade;
    }
}

}  // namespace velor
