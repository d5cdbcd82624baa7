#pragma once

namespace velor {

struct ArchiObjectOpen;
struct PlayerClass;

/// Marks the achievement as done and gives it. Null, with no change, when it is unknown, done already or edited.
const ArchiObjectOpen* completeAchievement(PlayerClass& player, int id);

}  // namespace velor
