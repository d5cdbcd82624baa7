#pragma once

namespace velor::mount {

/// The lines of a mount's item: the first has its companion's monster kind as code and the mount as value.
constexpr int kKindLine = 12;
constexpr int kSkillLine = 13;
/// A companion's monster kind is its item id less this.
constexpr int kCompanionKindOffset = 100;

constexpr int kBlueWolf = 1;
constexpr int kBlackWolf = 2;
constexpr int kGoldenWolf = 3;
constexpr int kWarHorse = 4;

}  // namespace velor::mount
