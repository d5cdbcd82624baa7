#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace velor {

/// One row of a table of odds: it wins the throws below `below` that no earlier row has won.
template <class Outcome>
struct Band {
    int below;
    Outcome outcome;
};

/// The ways in which the rules turn a draw into a result. Each operation takes one draw, unless it says otherwise.
class Dice {
public:
    explicit Dice(Random& random) : random_(random) {}

    Random& random() const { return random_; }

    /// True with that probability, from 0 to 1.
    bool happens(float probability) const { return random_.unit() < probability; }
    /// True when the draw is at least `threshold`.
    bool reaches(float threshold) const { return !happens(threshold); }
    /// Two tests in a row: one draw below `first`, and then one above `second`.
    bool passesBoth(float first, float second) const { return happens(first) && random_.unit() > second; }

    /// 0 to 99.
    int percentile() const { return random_.below(100); }
    /// `least` to `most`, both included.
    int between(int least, int most) const { return least + random_.below(most - least + 1); }
    /// 1 to `most`, where the lowest draws give `most`.
    int upTo(int most) const {
        const int value = random_.below(most);
        return value == 0 ? most : value;
    }

    /// Throws a die with as many sides as the last band's bound.
    template <class Bands>
    auto choose(const Bands& bands) const {
        return outcomeAt(bands, random_.below(std::rbegin(bands)->below));
    }

    /// What a throw of `thrown` wins; takes no draw.
    template <class Bands>
    static auto outcomeAt(const Bands& bands, int thrown) {
        for (const auto& band : bands) {
            if (thrown < band.below) return band.outcome;
        }
        return std::rbegin(bands)->outcome;
    }

    /// Any one of the candidates, of which there must be some.
    template <class Candidates>
    auto pick(const Candidates& candidates) const {
        return candidates[indexInto(candidates)];
    }

    /// Like pick(), but the one that is picked leaves the candidates.
    template <class T>
    T take(std::vector<T>& candidates) const {
        const auto picked = candidates.begin() + static_cast<std::ptrdiff_t>(indexInto(candidates));
        T taken = std::move(*picked);
        candidates.erase(picked);
        return taken;
    }

private:
    std::size_t indexInto(const auto& candidates) const {
        return static_cast<std::size_t>(random_.below(static_cast<int>(std::size(candidates))));
    }

    Random& random_;
};

}  // namespace velor
