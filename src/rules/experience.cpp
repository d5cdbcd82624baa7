/*
 * Computes the experience that a level or a book is worth, with forms that first check a guard
 * derived from the same arguments. All level requirements come from one curve of six parabolas.
 */
#include "rules/experience.h"

#include <array>

#include "core/guards.h"
#include "engine/numbers.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kRefused = -1;
constexpr int kBookFactor = 11220;

/// One parabola of the curve, which jumps at the first level of each.
struct CurveBand {
    int firstLevel;
    int square;
    int linear;
    int constant;

    constexpr int at(int level) const {
        // Level 50 needs (15 * 50 + 395) * 50 + 250 = 57500.
        return wrappingAdd(wrappingMultiply(level, wrappingAdd(wrappingMultiply(square, level), linear)), constant);
    }
};

constexpr std::array<CurveBand, 6> kCurve{{
    {1, 10, 165, 200},
    {50, 15, 395, 250},
    {100, 20, 725, 350},
    {150, 25, 1155, 450},
    {200, 30, 1685, 550},
    {250, 35, 2315, 650},
}};

const CurveBand& bandOf(int level) {
    // Levels below 1 fall into the first band. The bands must stay in rising order, because the
    // last match wins.
    const CurveBand* found = &kCurve.front();
    for (const CurveBand& band : kCurve) {
        if (level >= band.firstLevel) found = &band;
    }
    return *found;
}

}  // namespace

int expToComplete(int level) {
    return bandOf(level).at(level);
}

int getExp(int level, int guard) {
    return guard == guard::exp(level) ? expToComplete(level) : kRefused;
}

int getExpBook(int level, int count, int guard) {
    if (guard != guard::expBook(level, count)) return kRefused;
    // Level 10 gives 10 * 11 * 11220 = 1234200. The wrapping helpers keep high levels from
    // overflowing a signed int.
    return wrappingMultiply(wrappingMultiply(level, wrappingAdd(level, 1)), kBookFactor);
}

int x9e(CharObject& character, int level, int requirement, int guard) {
    const CurveBand& band = bandOf(level);
    // The last test also rejects requirements that match the formula but lie below the band's
    // start: level 0 computes 200, while level 1 needs 375.
    if (guard == guard::level(level, requirement) && requirement == band.at(level) &&
        requirement >= band.at(band.firstLevel)) {
        return 0;
    }
    voidSeal(character);
    return kRefused;
}

}  // namespace velor
