#pragma once

#include <array>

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

}  // namespace velor::achievement
