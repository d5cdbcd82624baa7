/*
 * Converts between cells, corners and their numbers in row order, finds which ground shows in a
 * cell, and derives repeatable pseudo-random numbers from a seed.
 */
#include "bake/maps/map_layout.h"

#include <algorithm>

namespace velor {
namespace {

uint32_t scramble(uint32_t bits) {
    // Unsigned arithmetic wraps around by rule, so results are the same everywhere. The added 1
    // keeps zero from staying zero.
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x9E3779B1u + 1;
    return bits;
}

}  // namespace

// Undoes indexOf: on a map of 13 by 9, index 15 is column 2 of row 1, which is cell -4,3.
Cell MapLayout::cellAt(size_t index) const {
    const int number = static_cast<int>(index);
    return {number % size.x - size.x / 2, size.y / 2 - number / size.x};
}

Spot MapLayout::cornerAt(size_t index) const {
    const int number = static_cast<int>(index);
    return Spot(number % (size.x + 1) - size.x / 2, size.y / 2 - number / (size.x + 1)) + Spot(-0.5f, 0.5f);
}

std::array<size_t, 4> MapLayout::cornersOf(Cell cell) const {
    const auto columns = static_cast<size_t>(size.x);
    // A row has one corner more than it has cells, so each row above shifts the number by one.
    // Cell 15 of a map 13 wide, in row 1, has corners 16, 17, 30 and 31.
    const size_t first = indexOf(cell) + indexOf(cell) / columns;
    return {first, first + 1, first + columns + 1, first + columns + 2};
}

int MapLayout::cornersInside(const Ground& ground, Cell cell) const {
    return static_cast<int>(std::ranges::count_if(cornersOf(cell), [&](size_t i) { return ground.depths[i] > 0; }));
}

const Ground* MapLayout::topGround(Cell cell) const {
    const auto shows = [&](const Ground& ground) { return cornersInside(ground, cell) > 0; };
    const auto top = std::find_if(grounds.rbegin(), grounds.rend(), shows);
    return top == grounds.rend() ? nullptr : &*top;
}

float chanceAt(Cell cell, uint32_t seed) {
    const uint32_t bits = scramble(scramble(seed + static_cast<uint32_t>(cell.x)) + static_cast<uint32_t>(cell.y));
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

uint32_t mixSeed(uint32_t seed, const std::string& word) {
    for (const char letter : word) seed = scramble(seed + static_cast<unsigned char>(letter));
    return seed;
}

}  // namespace velor
