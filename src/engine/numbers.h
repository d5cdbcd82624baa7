#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace velor {

/// Truncates toward zero as a phone does: out of range gives the nearest int, and not-a-number gives 0.
constexpr int toInt(double value) {
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}

/// The nearest int to a sum or product that was computed in 64 bits.
constexpr int saturate(std::int64_t value) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
    return static_cast<int>(value > kMost ? kMost : value < kLeast ? kLeast : value);
}

constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int wrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// The number behind an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int raw(Enum value) {
    return static_cast<int>(value);
}

/// Whether `value` equals any of the others.
template <class T, class... Choices>
constexpr bool isOneOf(const T& value, const Choices&... choices) {
    return ((value == choices) || ...);
}

/// Whether `value` lies from `first` to `last`, both included.
template <class T>
constexpr bool isBetween(const T& value, const std::type_identity_t<T>& first, const std::type_identity_t<T>& last) {
    return value >= first && value <= last;
}

}  // namespace velor
