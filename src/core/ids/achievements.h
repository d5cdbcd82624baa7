#pragma once

#include <array>

#include "core/ids/items.h"

namespace velor::achievement {

/// The three master tiers; the achievement's id is the tier.
constexpr int kMasterTier1 = 1;
constexpr int kMasterTier2 = 2;
constexpr int kMasterTier3 = 3;
constexpr int kGiftCode = 4;
constexpr int kFirstPurchase = 9;

/// An achievement that completes when a figure reaches `goal`.
struct Milestone {
    int id;
    int goal;
};

inline constexpr std::array<Milestone, 9> kLevelMilestones{
    {{10, 5}, {11, 30}, {12, 60}, {13, 100}, {14, 140}, {15, 180}, {16, 220}, {17, 260}, {18, 300}}};

inline constexpr std::array<Milestone, 8> kAttendanceMilestones{
    {{19, 5}, {20, 50}, {21, 100}, {22, 200}, {23, 500}, {24, 1000}, {25, 1500}, {26, 2000}}};

/// The two whose rewards are whole suits of equipment.
constexpr int kAttendance200 = 22;
constexpr int kAttendance500 = 23;

/// The free bag cells that a claim asks for. A reward that does not fit is lost.
constexpr int cellsToClaim(int id) {
    return id == kAttendance200 || id == kAttendance500 ? 30 : 10;
}

/// The reward codes that stand for an item of the hero's class.
constexpr int kClassArmourCode = 80100;
constexpr int kClassWeaponCode = 90100;

/// No genuine achievement pays this item, so claiming it voids the character.
constexpr int kForgedReward = item::kSetBox;

}  // namespace velor::achievement
