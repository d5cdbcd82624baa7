/*
 * Enciphers and deciphers a block of 32-bit words in place, mixing into each word its two
 * neighbours, the key and the round; decipher takes encipher's steps in reverse.
 */
#include "engine/xxtea.h"

namespace velor::xxtea {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;

std::uint32_t roundsFor(std::size_t words) {
    // Short blocks get more rounds: 2 words get 32, and 53 or more get 6.
    return 6 + static_cast<std::uint32_t>(52 / words);
}

/// What a round adds to the word at `index`, from its two neighbours.
std::uint32_t mix(std::uint32_t before, std::uint32_t after, std::size_t index, std::uint32_t sum, const Key& key) {
    const std::uint32_t shifted = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
    const std::uint32_t keyed = (sum ^ after) + (key[(index ^ (sum >> 2)) & 3] ^ before);
    return shifted ^ keyed;
}

}  // namespace

void encipher(std::span<std::uint32_t> block, const Key& key) {
    const std::size_t last = block.size() - 1;
    for (std::uint32_t round = 1; round <= roundsFor(block.size()); ++round) {
        std::uint32_t before = block[last];
        for (std::size_t i = 0; i <= last; ++i) {
            before = block[i] += mix(before, block[i == last ? 0 : i + 1], i, round * kDelta, key);
        }
    }
}

void decipher(std::span<std::uint32_t> block, const Key& key) {
    const std::size_t last = block.size() - 1;
    for (std::uint32_t round = roundsFor(block.size()); round >= 1; --round) {
        std::uint32_t after = block[0];
        // Goes from the last word to the first, so that each mix sees the neighbours encipher saw;
        // the wrapping subtraction then cancels its addition exactly.
        for (std::size_t i = block.size(); i-- > 0;) {
            after = block[i] -= mix(block[i == 0 ? last : i - 1], after, i, round * kDelta, key);
        }
    }
}

}  // namespace velor::xxtea
