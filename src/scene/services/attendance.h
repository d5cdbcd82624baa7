// Carries out the server's answer to an attendance; WorldReplies::updateGifttime is defined with it.
#pragma once

namespace velor {

class GameplayDelegate;

/// Completes each achievement that so many attendances have earned.
void reachAttendanceMilestones(GameplayDelegate& game, int attendances);

}  // namespace velor
