/*
 * Launches one game with a started knight, keeps a snapshot of its files and characters, and
 * brings that state back on demand. The constructor takes the snapshot, rewind restores it, play
 * goes from the character list into the city, and receive feeds a reply to the running game. They
 * share one driver, whose steps let the game act on what was called before.
 */
#include "fuzz/harness/game_target.h"

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "drive/setup.h"
#include "engine/files.h"
#include "rules/bag_grid.h"
#include "save/config_file.h"
#include "save/file_names.h"
#include "scene/city.h"
#include "screens/mychar.h"

namespace velor::fuzz {
namespace {

constexpr int kLevel = 200;

}  // namespace

GameTarget::GameTarget() {
    const Outcome started = startCharacter(driver_, HeroClass::Knight, kLevel, mapid::kMainTown);
    require(static_cast<bool>(started), started.reason());

    const ItemPtr stored = game().newItem(item::kPlainAmulet);
    takeFromBag(player(), stored);
    stored->itemLocation = Location::FirstChest;
    game().saves().saveChest(Location::FirstChest, {stored});
    world()->cityCloseCallback();

    startCharacters_ = player().characters;
    for (const std::string& name : game().files().list()) startFiles_[name] = game().files().read(name).value();
}

void GameTarget::rewind() {
    if (world()) world()->cityCloseCallback();
    game().removeModel(game().modelType());

    Files& files = game().files();
    files.removeFolder("");
    files.makeFolder("");
    for (const auto& [name, bytes] : startFiles_) files.write(name, bytes);
    // Overwrites without resizing, so player().characters must still have at least as many entries
    // as the snapshot.
    std::ranges::copy(startCharacters_, player().characters.begin());
    readConfigFile(SaveForm::decode(startFiles_[save_file::kConfig], player().saveKey), player(), game().clock());
    player().timeTrusted = true;
    // Assigned in place, because the server was given a pointer to random_.
    random_ = SeededRandom(1);

    game().addModel(ScreenType::CharacterList);
    driver_.step();
    driver_.takeProblems();
}

city* GameTarget::play() {
    if (auto* list = game().screen<mychar>()) list->mycharHeroPlayCallback();
    driver_.step();
    return world();
}

void GameTarget::receive(std::string_view reply) {
    // Makes a request first, so that answerLast has one to answer, whatever kind of reply is
    // given.
    game().getRankByType(0, 0, 1);
    server_.answerLast(enciphered(reply, player().saveKey));
    driver_.step();
}

std::string GameTarget::fileInTheClear(const std::string& name) const {
    return inTheClear(game().saves().readFile(name), player().saveKey);
}

}  // namespace velor::fuzz
