/*
 * Keeps a hero's level, worn gear and skills as plain copies, and rebuilds that hero in a freshly
 * launched game. The rebuild starts a new character of the same class and level, replaces its
 * gear, levels its skills, empties its bag, and only then trains it and buys supplies. A failed
 * start or a problem found while running ends the process through giveUp, so callers get a usable
 * scene back without having to test for one.
 */
#include "balance/kit.h"

#include <algorithm>
#include <iostream>

#include "app/game_control.h"
#include "balance/errands.h"
#include "balance/training.h"
#include "core/ids/items.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "scene/city.h"

namespace velor {

// Items and skills are copied by value, so what later happens to the player's own objects does not
// reach the kit.
Kit::Kit(const PlayerClass& player) : hero_(player.hero()) {
    for (const ItemPtr& item : player.wornItems) worn_.push_back(*item);
    for (const SkillPtr& skill : player.learnedSkills) skills_.push_back(*skill);
}

city& Kit::enter(Driver& driver, int mapId, int leastUpgrade) const {
    constexpr int kPurse = 100'000;
    city& scene = startHero(driver, hero_.heroClass, hero_.level, mapId);
    GameplayDelegate& game = scene.game();
    PlayerClass& player = scene.player();
    player.hero().masterTier = hero_.masterTier;
    game.resealCharacter();
    player.wornItems.clear();
    for (const ItemObject& item : worn_) {
        // Each trial wears new objects, so nothing done to them in play changes the kit, and it
        // can be entered again.
        ItemObject& worn = *player.wornItems.emplace_back(std::make_shared<ItemObject>(item));
        // The level is only ever raised: with a least level of 6, gear at +4 becomes +6 and gear
        // at +9 stays.
        if (isGear(player.itemOpens.find(worn.itemId)->kind))
            worn.upgradeLevel = std::max(worn.upgradeLevel, leastUpgrade);
        game.reseal(worn);
    }
    for (const SkillObject& skill : skills_) {
        SkillObject* learned = findLearnedSkill(player, skill.skillId);
        if (!learned) continue;
        learned->level = skill.level;
        game.reseal(*learned);
    }
    // The loop walks a copy of the list, because taking items out changes the bag itself.
    for (const ItemPtr& item : ItemList(player.bagItems)) takeFromBag(player, item);
    train(scene);
    // The purse is filled just before the shopping that it pays for.
    game.earn(WalletKind::Gold, kPurse);
    buySupplies(scene);
    return scene;
}

city& startHero(Driver& driver, HeroClass heroClass, int level, int mapId) {
    if (const Outcome started = startCharacter(driver, heroClass, level, mapId); !started) giveUp(started.reason());
    city& scene = *driver.control().screen<city>();
    startAutoPlay(scene);
    return scene;
}

void runSoundly(Driver& driver, float seconds) {
    driver.wait(seconds);
    for (const std::string& problem : driver.takeProblems()) giveUp(problem);
    if (!driver.control().screen<city>()) giveUp("the game has left the world");
}

// In a child process started by main.cpp this ends that child alone, and its failure status tells
// the parent that the whole study is void.
void giveUp(std::string_view reason) {
    std::cerr << "balance: " << reason << '\n';
    std::exit(EXIT_FAILURE);
}

}  // namespace velor
