// The controller's link to the game server.
#include "app/game_control.h"

namespace velor {

// PENDING(CaseProcess): every operation of this file.

void GameControl::checkFbOk(int) {}

void GameControl::deleteAccount(std::string_view, std::string_view) {}

void GameControl::createAccount(int, std::string_view, std::string_view, std::string_view) {}

void GameControl::saveDataOnline(const CloudSave&) {}

void GameControl::checkGift(int, std::string_view, std::string_view) {}

void GameControl::getRankByType(int, int, int) {}

void GameControl::checkDate(int) {}

void GameControl::getGifttime(int, int, std::uint32_t) {}

void GameControl::ClientExec(std::string_view, const std::vector<ParaObject>&, std::string_view) {}

void GameControl::receiveData(const ReceiveObject&) {}

void GameControl::addLoading() {}

void GameControl::removeLoading(bool) {}

}  // namespace velor
