#include "scene/services/world_replies.h"

namespace velor {

// PENDING(WorldReplies): every operation of this file; GameControl::receiveData calls them on
// screen<city>()->replies().

void WorldReplies::checkGift(const ReceiveObject& /*reply*/) {}

void WorldReplies::getRankByType(const ReceiveObject& /*reply*/) {}

void WorldReplies::checkTimeServer(const ReceiveObject& /*reply*/) {}

void WorldReplies::updateGifttime(const ReceiveObject& /*reply*/) {}

}  // namespace velor
