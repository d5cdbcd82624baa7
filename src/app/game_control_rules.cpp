// The controller's calls into the rules, the seals and the wallet.
#include "app/game_control.h"
#include "engine/log.h"
#include "save/check_values.h"
#include "save/wallet.h"

namespace velor {

// PENDING(rules): forward each of these.

ItemPtr GameControl::newItem(int, ItemRequest) {
    return nullptr;
}

void GameControl::updateIdrd(int, ItemObject&, const ItemList&) {}

void GameControl::updateBox(const ItemObject&, bool) {}

bool GameControl::checkBox(int, const ItemObjectOpen&) const {
    return false;
}

int GameControl::getBox(const ItemObjectOpen&) const {
    return bag::kNoRoom;
}

void GameControl::updateHeroUpc(bool) {}

void GameControl::updatePetUpc() {}

int GameControl::getExp(int, int) const {
    return -1;
}

int GameControl::getExpBook(int, int, int) const {
    return -1;
}

int GameControl::x9e(CharObject&, int, int, int) {
    return -1;
}

int GameControl::checkArchi(int, bool, bool) {
    return 0;
}

bool GameControl::x7m21g42(WalletKind kind, int amount, int guard, WalletCode code) {
    if (player_.currentChar && velor::x7m21g42(*player_.currentChar, kind, amount, guard, code)) return true;

    logText("wallet change refused: kind %d, amount %d, code %d", kind, amount, code);
    player_.playerLoaded = false;  // Or a later save would put these lists under whichever character is chosen next.
    if (modelType_ == ScreenType::World) {
        removeModel(ScreenType::World);
        addModel(ScreenType::Title);
    }
    return false;
}

bool GameControl::isCharacterSealed() const {
    return velor::isSealed(*player_.currentChar);
}

void GameControl::resealCharacter() {
    velor::reseal(*player_.currentChar);
}

bool GameControl::isSealed(const ItemObject& item) const {
    return velor::isSealed(item, *player_.currentChar);
}

void GameControl::reseal(ItemObject& item) const {
    velor::reseal(item, *player_.currentChar);
}

bool GameControl::isSealed(const SkillObject& skill) const {
    return velor::isSealed(skill, *player_.currentChar);
}

void GameControl::reseal(SkillObject& skill) const {
    velor::reseal(skill, *player_.currentChar);
}

}  // namespace velor
