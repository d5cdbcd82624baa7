#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace velor {

/// A 32-bit digest of a record's fields, kept beside the record so that an edit made outside the game shows.
using CheckValue = std::uint32_t;

/// Folds numbers into a check value. Every step is a bijection, so changing one number always changes the result.
///
/// Saved games and cloud copies carry these values: neither this mix, nor a seed, nor the order in which a caller
/// adds its fields may ever change.
class Digest {
public:
    constexpr explicit Digest(CheckValue seed) : state_(seed) {}

    /// Adds integers, enumerators, flags and arrays of integers, in order.
    template <class... Fields>
    constexpr Digest& add(const Fields&... fields) {
        (addOne(fields), ...);
        return *this;
    }

    constexpr CheckValue value() const { return state_; }

private:
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    constexpr void addOne(Number number) {
        state_ = (state_ ^ static_cast<CheckValue>(number)) * 0x6C8E9CF5u + 0x3B1Du;
        state_ ^= state_ >> 15;
    }

    template <std::size_t Size>
    constexpr void addOne(const std::array<int, Size>& numbers) {
        for (const int number : numbers) addOne(number);
    }

    CheckValue state_;
};

}  // namespace velor
