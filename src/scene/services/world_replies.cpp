/*
 * Hands a leaderboard page to its window, if that is still open, and compares the server's clock
 * with the device's. Both clocks are measured from a shared base reading, so a constant difference
 * between them does not count.
 */
#include "scene/services/world_replies.h"

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "views/misc/ranking/rank_view.h"

namespace velor {
namespace {

constexpr int kToleratedLeadSeconds = 5;
constexpr int kSecondsPerClockBase = 600;

}  // namespace

void WorldReplies::getRankByType(const ReceiveObject& reply) {
    scene_.setEnablePopup(true);
    if (auto* window = scene_.windows().find<RankView>()) window->getRankByType(reply);
}

void WorldReplies::checkTimeServer(const ReceiveObject& reply) {
    const ClockReading now{reply.payload().integer("tsv"), static_cast<int>(scene_.game().clock().now())};
    const std::int64_t serverSpan = std::int64_t{now.server} - serverTimeBase_.server;
    const std::int64_t deviceSpan = std::int64_t{now.device} - serverTimeBase_.device;
    const bool hasBase = serverTimeBase_.device != 0;
    // With 100 server seconds since the base, 105 on the device still pass and 106 are a fault. A
    // fault leaves the base as it was, so the next reply is measured from the same moment.
    if (hasBase && deviceSpan > serverSpan + kToleratedLeadSeconds) {
        scene_.character().clockFaultCount = wrappingAdd(scene_.character().clockFaultCount, 1);
        scene_.player().timeTrusted = false;
    } else if (!hasBase || serverSpan >= kSecondsPerClockBase) {
        serverTimeBase_ = now;
    }
}

}  // namespace velor
