// The looping pictures that show an effect on an actor.
#include <algorithm>
#include <array>

#include "core/figures/figures.h"
#include "engine/strings.h"
#include "world/actors/monter_object.h"

namespace velor {
namespace {

/// Where on the actor an aura is drawn.
struct Seat {
    // Measured from the bottom of the actor's 80-point box, since `addBuff2` uses it as the y of a
    // child sprite.
    float height;
    int z;
};

// `setFigure` adds the figure at z 10, so an aura at 15 covers it and one at -5 is hidden behind
// it.
constexpr int kInFront = 15;
constexpr int kBehind = -5;
constexpr Seat kFeet{40, kBehind};
constexpr Seat kChest{75, kInFront};
constexpr Seat kHead{130, kInFront};
constexpr Seat kHalo{130, kBehind};
constexpr Seat kOverhead{140, kInFront};

/// Effects, by their skill's id, that are drawn alike.
struct AuraRow {
    // Places that a row leaves unfilled hold 0. A row for more than seven ids needs a longer
    // array.
    std::array<int, 7> effects;
    int frames;
    Seat seat;
    int picture = 0;  ///< Shared by all of them; with 0 each has its own.
};

// No id stands in two rows; if one did, the first row would win.
constexpr std::array kAuras{
    AuraRow{{3, 17}, 9, kChest},
    AuraRow{{39, 159}, 10, kChest, 39},
    AuraRow{{40, 50, 68, 85, 100}, 8, kChest},
    AuraRow{{65}, 16, kChest},
    AuraRow{{78}, 4, kChest},
    AuraRow{{4, 21}, 10, kFeet},
    AuraRow{{29, 47, 86}, 4, kFeet},
    AuraRow{{32}, 5, kFeet},
    AuraRow{{35}, 20, kFeet},
    AuraRow{{43, 103}, 6, kFeet},
    AuraRow{{53, 58, 102}, 9, kFeet},
    AuraRow{{67, 124, 415}, 8, kFeet},
    AuraRow{{125}, 7, kFeet},
    AuraRow{{370, 371, 372, 373, 374, 375, 376}, 8, kFeet},
    AuraRow{{418}, 10, {72, kBehind}},
    AuraRow{{6}, 6, kHead},
    AuraRow{{20}, 18, kHalo},
    AuraRow{{28, 109, 158}, 4, kHead},
    AuraRow{{30}, 9, kHead},
    AuraRow{{69}, 7, kHalo},
    AuraRow{{123}, 16, kHead},
    AuraRow{{126, 157}, 5, kHead, 126},
    AuraRow{{127}, 8, kHead},
    AuraRow{{496}, 5, kHead},
    AuraRow{{31, 52}, 6, {135, kInFront}, 31},
    AuraRow{{62, 83, 95, 98, 99, 101}, 8, kOverhead},
    AuraRow{{63, 233, 240, 241, 242, 307, 421}, 6, kOverhead},
    AuraRow{{73, 74, 76, 77, 243, 310}, 4, kOverhead},
    AuraRow{{97}, 5, kOverhead},
    AuraRow{{380, 381, 382, 383, 384, 385, 386}, 4, kOverhead},
    AuraRow{{331}, 4, {150, kInFront}},
    AuraRow{{495}, 12, {86, kInFront}},
};

const AuraRow* auraOf(int effectId) {
    // Without this check, 0 would match the padding of the first row.
    if (effectId == 0) return nullptr;
    for (const AuraRow& row : kAuras) {
        if (std::ranges::find(row.effects, effectId) != row.effects.end()) return &row;
    }
    return nullptr;
}

}  // namespace

void MonterObject::addBuff2(int effectId, int tag, bool mounted) {
    const AuraRow* aura = auraOf(effectId);
    if (!aura) return;

    // On a mount a chest aura moves from 75 to 107, while those at the feet stay at 40.
    const bool lifted = mounted && aura->seat.height > kFeet.height;
    auto& sprite = add<Sprite>({.at = {kBoxSize / 2, aura->seat.height + (lifted ? kSaddleLift : 0)},
                                .z = aura->seat.z,
                                .tag = tag != 0 ? tag : auraTag(effectId)});
    // Effects 39 and 159 both play `daneff39_`, but 17 plays its own `daneff17_`. Dividing by the
    // frame count, 0.125 for 8 frames, gives every loop the same length.
    playerRun(sprite, formatText("daneff%d_", aura->picture != 0 ? aura->picture : effectId), aura->frames,
              1.0f / static_cast<float>(aura->frames), true);
}

// Finds only an aura added under its default tag; one added with a tag of its own has to be
// removed by that tag.
void MonterObject::removeBuff(int effectId) {
    removeChild(auraTag(effectId));
}

}  // namespace velor
