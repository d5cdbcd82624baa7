#pragma once

#include <compare>
#include <vector>

namespace velor {

class TableRow;

/// A pitch in hertz that slides from one value to another while it is held.
struct Tone {
    float from = 0;
    float to = 0;
    float seconds = 0;

    auto operator<=>(const Tone&) const = default;
};

/// Sine partials and a band of noise under one envelope. The fields are the columns of sounds/instruments.tsv.
class Instrument {
public:
    explicit Instrument(const TableRow& row);

    /// The samples of one note, its release included.
    std::vector<float> play(Tone tone) const;

private:
    struct Partial {
        float ratio;
        float level;
    };

    void addPartial(std::vector<float>& samples, const std::vector<float>& pitches, Partial partial) const;
    void addNoise(std::vector<float>& samples, const std::vector<float>& pitches) const;
    float fadePerSample(float ratio) const;

    std::vector<Partial> partials_;
    float attack_, decay_, release_, damping_, vibrato_, chorus_, noise_, band_, focus_;
};

}  // namespace velor
