// The controller's link to the game server.
#include "app/game_control.h"
#include "core/receive_object.h"
#include "engine/nodes/sprite.h"
#include "engine/settings.h"
#include "net/case_process.h"
#include "net/server_link.h"
#include "scene/city.h"
#include "scene/services/world_replies.h"
#include "screens/mychar.h"

namespace velor {
namespace {

constexpr int kSpinnerTag = 123;
constexpr int kSpinnerZ = 300;
// A full turn takes 4 x 0.8 = 3.2 seconds.
constexpr float kQuarterTurnSeconds = 0.8f;

enum class Failure { Shown, Silent };

// The flag is a single field of the player state and stays as set until the next request, so with
// several under way it holds the choice of the latest. ClientExec does not pass through here and
// leaves it alone.
CaseProcess request(GameControl& control, Failure failure = Failure::Shown) {
    control.player().showNetErrors = failure == Failure::Shown;
    return CaseProcess(control);
}

// The type of the current screen picks the overload. A reply meant for the other screen falls to
// the default and is dropped: a Ranking that reaches the character list does nothing.
void dispatch(mychar& list, const ReceiveObject& reply) {
    switch (reply.answerType) {
        case ReplyType::CloudSave: return list.saveAccount(reply);
        case ReplyType::CloudLoad: return list.getAccount(reply);
        case ReplyType::Account: return list.createAccount(reply);
        case ReplyType::DateWindow: return list.checkDate(reply);
        case ReplyType::AccountDeleted: return list.delAccount(reply);
        default: return;
    }
}

void dispatch(WorldReplies& world, const ReceiveObject& reply) {
    switch (reply.answerType) {
        case ReplyType::Gift: return world.checkGift(reply);
        case ReplyType::Ranking: return world.getRankByType(reply);
        case ReplyType::ServerClock: return world.checkTimeServer(reply);
        case ReplyType::Attendance: return world.updateGifttime(reply);
        default: return;
    }
}

}  // namespace

void GameControl::checkFbOk(int id) {
    request(*this).checkFbOk(id);
}

void GameControl::deleteAccount(std::string_view user, std::string_view password) {
    request(*this).deleteAccount(user, password);
}

void GameControl::createAccount(int loginType, std::string_view user, std::string_view password,
                                std::string_view passwordAgain) {
    request(*this).createAccount(loginType, user, password, passwordAgain);
}

void GameControl::saveDataOnline(const CloudSave& save) {
    request(*this).saveDataOnline(save, services_.settings.get("pass3"));
}

void GameControl::checkGift(int accountId, std::string_view code, std::string_view parabonus) {
    request(*this).checkGift(accountId, code, parabonus);
}

void GameControl::getRankByType(int accountId, int type, int page) {
    request(*this).getRankByType(accountId, type, page);
}

void GameControl::checkDate(int accountId) {
    // The one request here that turns the showing of network errors off; the others turn it on
    // again.
    request(*this, Failure::Silent).checkDate(accountId);
}

void GameControl::getGifttime(int accountId, int slotId, std::uint32_t createTime) {
    request(*this).getGifttime(accountId, slotId, createTime);
}

void GameControl::ClientExec(std::string_view path, const std::vector<ParaObject>& pairs, std::string_view key) {
    link_->ClientExec(path, pairs, key);
}

// Replies go to the screen that is current now, not to the one that asked. An Attendance reply
// that arrives after the player has left for the title finds neither screen and is dropped. Share
// is tested first because it goes to the bridge and needs no screen.
void GameControl::receiveData(const ReceiveObject& reply) {
    if (reply.errorCode != 0) return;
    if (reply.answerType == ReplyType::Share) {
        if (reply.hasPayload) bridge_.postMessageToFB(reply.payload().text("fbid"));
    } else if (auto* list = screen<mychar>()) {
        dispatch(*list, reply);
    } else if (auto* world = screen<city>()) {
        dispatch(world->replies(), reply);
    }
}

// The old spinner goes first, so repeated calls leave one. They are not counted: a single
// removeLoading ends them all. The screen is not switched off here.
void GameControl::addLoading() {
    removeChild(kSpinnerTag);
    add<Sprite>({.at = fromDesign(kDesignCentre), .z = kSpinnerZ, .tag = kSpinnerTag}, "mvloading.png")
        .run(act::forever(act::rotateBy(kQuarterTurnSeconds, 90)));
}

// With reEnable false the screen keeps the state it has, and whoever switched it off must switch
// it on again. If the current screen is no GameLayer, only the spinner goes.
void GameControl::removeLoading(bool reEnable) {
    removeChild(kSpinnerTag);
    auto* current = screen<GameLayer>();
    if (reEnable && current) current->setEnablePopup(true);
}

}  // namespace velor
