#pragma once

#include <array>

#include "engine/geometry.h"

/// The points of certain maps that rules name. The bake keeps obstacles off them.
namespace velor::mapplace {

constexpr Vec2 kFighterWavesBoss{1280, 700};
constexpr std::array<Vec2, 3> kClanWarTowers{{{1132, 1630}, {1836, 1246}, {2476, 862}}};
constexpr Vec2 kGuardianSiegeExit{864, 1184};
constexpr Vec2 kStatueDefenceExit{640, 678};
constexpr Vec2 kFactionBattleRestart{100, 350};
constexpr Vec2 kVaultPortal{864, 1440};
constexpr int kPrisonCell = 150;  ///< on both axes

constexpr Vec2 kEscortStart{288, 224};
constexpr std::array<Vec2, 19> kEscortRoute{{
    {480, 480},  {352, 736},   {96, 800},    {160, 1120}, {480, 992},  {800, 1184}, {1120, 1056},
    {1184, 800}, {1568, 1056}, {1952, 1120}, {2272, 928}, {2400, 736}, {2016, 608}, {1696, 672},
    {1440, 544}, {1504, 352},  {1888, 352},  {2144, 300}, {2336, 416},
}};

}  // namespace velor::mapplace
