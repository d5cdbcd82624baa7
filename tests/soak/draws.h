#pragma once

#include <iterator>

#include "engine/random.h"

namespace velor {

/// One of `choices`, which must not be empty.
template <class Choices>
const auto& anyOf(const Choices& choices, Random& random) {
    return *std::next(std::begin(choices), random.below(static_cast<int>(std::size(choices))));
}

}  // namespace velor
