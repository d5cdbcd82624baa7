// The controller's calls into the rules, the seals and the wallet.
#include "app/game_control.h"
#include "core/ids/sounds.h"
#include "core/widgets/dialog_success.h"
#include "engine/log.h"
#include "rules/achievements.h"
#include "rules/bag_grid.h"
#include "rules/experience.h"
#include "rules/items/item_generator.h"
#include "rules/stats/hero_stats.h"
#include "rules/stats/pet_stats.h"
#include "save/check_values.h"
#include "save/wallet.h"

namespace velor {
namespace {

// Toasts, spinner and screens are all children of the controller, so this tag must differ from the
// spinner's 123 and the message toast's 234.
constexpr int kAchievementToastTag = 300;
// Over the screens at 0 and the spinner at 300, but under a message toast at 1000.
constexpr int kAchievementToastZ = 500;

}  // namespace

ItemPtr GameControl::newItem(int itemId, ItemRequest request) {
    return velor::newItem(player_, random(), itemId, request);
}

void GameControl::updateIdrd(int tries, ItemObject& item, const ItemList& others) {
    velor::updateIdrd(player_, random(), tries, item, others);
}

void GameControl::updateBox(const ItemObject& item, bool occupy) {
    velor::updateBox(player_, item, occupy);
}

bool GameControl::checkBox(int cell, const ItemObjectOpen& definition) const {
    return velor::checkBox(player_, cell, definition);
}

int GameControl::getBox(const ItemObjectOpen& definition) const {
    return velor::getBox(player_, definition);
}

void GameControl::updateHeroUpc(bool rebuildSkills) {
    velor::updateHeroUpc(player_, random(), rebuildSkills);
}

void GameControl::updatePetUpc() {
    velor::updatePetUpc(player_);
}

// The velor:: is needed: without it the name would find this member, which takes the same
// arguments, and the call would recurse without end. The same holds for getExpBook and x9e.
int GameControl::getExp(int level, int guard) const {
    return velor::getExp(level, guard);
}

int GameControl::getExpBook(int level, int count, int guard) const {
    return velor::getExpBook(level, count, guard);
}

int GameControl::x9e(CharObject& character, int level, int requirement, int guard) {
    return velor::x9e(character, level, requirement, guard);
}

// Returns 0, with no sound, save or toast, when completeAchievement gives null, and the id
// otherwise. The sound plays whatever show and save say.
int GameControl::checkArchi(int id, bool show, bool save) {
    const ArchiObjectOpen* achievement = completeAchievement(player_, id);
    if (!achievement) return 0;
    openSound(sound::kAchievement);
    if (save) saveArchiOpen();
    if (show) openArchi(*achievement);
    return id;
}

void GameControl::openArchi(const ArchiObjectOpen& achievement) {
    removeChild(kAchievementToastTag);
    add<DialogSuccess>({.at = fromDesign({0, 0}), .z = kAchievementToastZ, .tag = kAchievementToastTag},
                       achievement.name);
}

// True only when a character is chosen and the wallet function accepts the change. After false the
// world screen has already been removed, so a caller inside it must not carry on as if it were
// still shown.
bool GameControl::x7m21g42(WalletKind kind, int amount, int guard, WalletCode code) {
    if (player_.currentChar && velor::x7m21g42(*player_.currentChar, kind, amount, guard, code)) return true;

    logText("wallet change refused: kind %d, amount %d, code %d", kind, amount, code);
    player_.playerLoaded = false;  // Or a later save would put these lists under whichever character is chosen next.
    if (modelType_ == ScreenType::World) {
        // The removal has to be explicit, since addModel would only overwrite modelType_ and leave
        // the world as a child beneath the title.
        removeModel(ScreenType::World);
        addModel(ScreenType::Title);
    }
    return false;
}

// Needs a character in play: currentChar is dereferenced without a test here and in the seal calls
// below.
bool GameControl::isCharacterSealed() const {
    return velor::isSealed(*player_.currentChar);
}

void GameControl::resealCharacter() {
    velor::reseal(*player_.currentChar);
}

// The check takes the character in play along with the item, as the reseal does, so both must run
// under the same currentChar.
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
