#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The bare block cipher. A block has two words or more.
namespace velor::xxtea {

using Key = std::array<std::uint32_t, 4>;

void encipher(std::span<std::uint32_t> block, const Key& key);
void decipher(std::span<std::uint32_t> block, const Key& key);

}  // namespace velor::xxtea
