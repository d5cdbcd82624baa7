/*
 * Drives a freshly launched game from its loading screen to a chosen character standing in the
 * world. Starting a character fills the first slot and saves it, then takes the same path as
 * resuming a saved one: title, character list, play, world. Each stage hands back an Outcome, and
 * the first failure ends the run. Waits are bounded, and a failed one reports the labels then on
 * the screen.
 */
#include "drive/setup.h"

#include <algorithm>

#include "app/game_control.h"
#include "core/action_delegate.h"
#include "drive/driver.h"
#include "drive/survey.h"
#include "engine/stage.h"
#include "screens/characters/slots.h"
#include "screens/mychar.h"

namespace velor {
namespace {

constexpr float kPatienceSeconds = 10;

/// The labels that show once a dialog has had the time to open.
std::string complaint(Driver& driver) {
    // The half second comes before the survey, so that a dialog still opening has its labels in
    // the scene when they are read.
    driver.wait(0.5f);
    std::string labels;
    for (const Sight& sight : survey(driver.stage().scene())) {
        if (sight.kind == Sight::Kind::Label) labels += formatText(" \"%s\"", sight.name);
    }
    return labels;
}

}  // namespace

Outcome reachTitle(Driver& driver) {
    const GameControl& game = driver.control();
    // The result of the wait can be dropped: the test below fails alike for a timeout, still
    // Loading, and for loading that ended on another screen.
    driver.waitUntil([&game] { return game.modelType() != ScreenType::Loading; }, kPatienceSeconds);
    if (game.modelType() == ScreenType::Title) return Outcome::done();
    return Outcome::failed("the game is not at its title, and shows:%s", complaint(driver));
}

Outcome startCharacter(Driver& driver, HeroClass heroClass, int level, int mapId) {
    if (Outcome title = reachTitle(driver); !title) return title;
    GameControl& game = driver.control();
    PlayerClass& player = game.player();
    if (!player.heroOpens.contains(heroClass)) return Outcome::failed("there is no class %d", heroClass);
    if (!player.worldObjects.contains(mapId)) return Outcome::failed("there is no map %d", mapId);

    CharObject& character = player.characters.front();
    // Set before the deletion and the creation, so that both run with the first slot as the
    // current character.
    player.currentChar = &character;
    if (!character.isEmpty()) onDelete(game, character);
    if (!createHero(game, player, heroClass, "Tester")) return Outcome::failed("slot 1 is damaged");
    // Level and map go in after createHero has filled the slot, and before the reseal and the
    // save, so that both cover the final values.
    character.hero.level = level;
    character.mapId = mapId;
    game.resealCharacter();
    game.saveData();
    return resumeCharacter(driver);
}

Outcome resumeCharacter(Driver& driver, int slotId) {
    if (Outcome title = reachTitle(driver); !title) return title;
    GameControl& game = driver.control();
    // Slots count from 1 and the container from 0, so slot 1 is element 0.
    CharObject& character = game.player().characters.at(static_cast<std::size_t>(slotId - 1));
    if (character.isEmpty()) return Outcome::failed("slot %d is empty", slotId);

    // The list has to be the current screen before its play callback can be fetched and called.
    game.switchModel(ScreenType::Title, ScreenType::CharacterList);
    game.player().currentChar = &character;
    game.screen<mychar>()->mycharHeroPlayCallback();
    // The gate may have to ask the server for the date.
    if (!driver.waitUntil([&game] { return game.modelType() == ScreenType::World; }, kPatienceSeconds)) {
        return Outcome::failed("the world was not entered; the game shows:%s", complaint(driver));
    }
    driver.step();
    return Outcome::done();
}

void setAutoPlay(ActionDelegate& world, bool on) {
    constexpr int kLeastRange = 100;
    PlayerClass& player = world.player();
    player.autoPlay = on;
    // Switching on raises a short range and never lowers a long one: 40 becomes 100, 250 stays.
    // Switching off leaves the range as it is.
    if (on) player.autoRange = std::max(player.autoRange, kLeastRange);
    world.actionDelegate(Action::AutoPlay, AutoPlayChoice::Switched);
}

}  // namespace velor
