// The arithmetic that the hero's and the pet's stats have in common.
#pragma once

#include <array>

#include "core/records/item_object.h"
#include "engine/numbers.h"

namespace velor {

struct ItemObjectOpen;
struct SkillEffect;

/// Adds `value` to each of the stats.
template <class... Stats>
void raiseBy(int value, Stats&... stats) {
    ((stats = wrappingAdd(stats, value)), ...);
}

void raiseByPercent(int percent, int& stat);

/// What an item gives by its kind, rolls and upgrade level, before any option line. Unused entries are empty.
std::array<OptionLine, 3> baseLines(const ItemObject& item, const ItemObjectOpen& definition);
/// The percent of damage that wings add for a hero; they absorb half as much.
int wingPercent(const ItemObject& wings, const ItemObjectOpen& definition);

OptionLine effectAt(const SkillEffect& effect, int level);

constexpr int kResistSoftCap = 75;
/// A resist ("kháng") after diminishing returns: each of up to ten points above `softCap` costs more than the last.
int updateKhang(int resist, int softCap = kResistSoftCap);

/// The chance in percent of suffering the status of one of the five elements ("ngũ hành"), and how long it lasts.
struct StatusRisk {
    int chance;
    int duration;
};
/// Turns the points that guard against a status into its risk.
StatusRisk updateNguhanh(int chanceGuard, int durationGuard, int toughness, int fullDuration);

}  // namespace velor
