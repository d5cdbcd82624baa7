#include "scene/services/world_replies.h"

#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "views/misc/ranking/rank_view.h"

namespace velor {

// PENDING(WorldReplies): every operation of this file; GameControl::receiveData calls them on
// screen<city>()->replies().

void WorldReplies::checkGift(const ReceiveObject& /*reply*/) {}

void WorldReplies::getRankByType(const ReceiveObject& reply) {
    scene_.setEnablePopup(true);
    if (auto* window = scene_.windows().find<RankView>()) window->getRankByType(reply);
}

void WorldReplies::checkTimeServer(const ReceiveObject& /*reply*/) {}

}  // namespace velor
