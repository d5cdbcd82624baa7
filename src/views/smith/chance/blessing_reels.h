// The blessing reels. A needle is stopped on a dial of the five elements, up to five times; the first stop wins a
// prize, and so does each that repeats the one before it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/check_value.h"

namespace velor {

class Random;

inline constexpr int kBlessingSlots = 5;
inline constexpr int kBlessingCoolDownMinutes = 15;

struct DialSector {
    int element;            ///< Numbers its pictures.
    std::string_view name;  ///< The same in either language.
    int end;                ///< In degrees, clockwise from the top. The sectors are unequal on purpose.
};

/// Metal, wood, water, fire and earth.
inline constexpr std::array<DialSector, 5> kDial{
    {{1, "Kim", 72}, {2, "Mộc", 144}, {4, "Thủy", 226}, {5, "Hỏa", 298}, {3, "Thổ", 360}}};

struct Needle {
    int rotation = 0;
    int speed = 0;       ///< Degrees a tick.
    int stopBudget = 0;  ///< Degrees left to turn, once it brakes.
    bool freeSpinning = false;

    void addTo(Digest& digest) const { digest.add(rotation, speed, stopBudget, freeSpinning); }

    void start();
    void brake(Random& random);
    /// False when it has come to rest.
    bool tick();
    /// The index in `kDial` of the sector that it points at.
    int sector() const;
};

struct BlessingPrize {
    int itemId = 0;  ///< 0 for none.
    int grade = 0;   ///< For the item generator, where 1 makes the weaker token.

    void addTo(Digest& digest) const { digest.add(itemId, grade); }
    bool operator==(const BlessingPrize&) const = default;
};

/// The stops of one draw.
struct BlessingDraw {
    std::array<int, kBlessingSlots> sectors{};
    int stops = 0;
    bool isOver = false;

    void addTo(Digest& digest) const { digest.add(sectors, stops, isOver); }

    /// Fills the next slot, and gives what it wins. The draw must not be over.
    std::optional<BlessingPrize> stopOn(int sector, Random& random);
    /// The elements so far, with commas between them.
    std::string names() const;
};

/// For 0 to 5 prizes.
int blessingPointsFor(int prizes);

}  // namespace velor
