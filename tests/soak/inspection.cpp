/*
 * Checks a running game for consistency and checks that its characters survive a restart. The
 * checks read the player's records without repairing them and return the first failure found. For
 * a restart, the possessions of the character in play are written down as lines of text, the game
 * is ended and launched, every taken slot is entered, and the lines are taken again and compared.
 */
#include "soak/inspection.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "engine/numbers.h"
#include "rules/bag_grid.h"
#include "scene/city.h"

namespace velor {
namespace {

// The lists are joined without removing repeats, so an item held by two of them appears twice;
// itemsAreSound relies on this.
ItemList allItems(const PlayerClass& player) {
    ItemList items = player.bagItems;
    for (const ItemList* list : {&player.wornItems, &player.petItems}) {
        items.insert(items.end(), list->begin(), list->end());
    }
    return items;
}

Outcome itemsAreSound(GameControl& game) {
    std::set<const ItemObject*> seen;
    std::set<std::pair<Location, int>> places;
    for (const ItemPtr& item : allItems(game.player())) {
        const int id = item->itemId;
        if (!game.isSealed(*item)) return Outcome::failed("item %d is not sealed", id);
        if (item->count < 1) return Outcome::failed("there are %d of item %d", item->count, id);
        // Told apart by address, not by id: two stacks of the same potion are fine, one object
        // listed twice is not.
        if (!seen.insert(item.get()).second) return Outcome::failed("item %d is in two lists", id);
        const bool isWorn = isOneOf(item->itemLocation, Location::WornByHero, Location::WornByPet);
        // The location is part of the key, so hero and pet may both use the same slot number. Bag
        // items are left to bagCellsAgree, where an item can cover several cells.
        if (isWorn && !places.emplace(item->itemLocation, item->cell).second) {
            return Outcome::failed("item %d shares slot %d", id, item->cell);
        }
    }
    return Outcome::done();
}

// Rebuilds the map of covered cells from the items alone. Testing each item before marking it
// catches overlaps, and the final comparison catches cells that are marked with no item on them or
// covered but unmarked.
Outcome bagCellsAgree(const PlayerClass& player) {
    std::array<bool, bag::kCells> covered{};
    for (const ItemPtr& item : player.bagItems) {
        // Entries whose location is not the bag cover no cells.
        if (item->itemLocation != Location::Bag) continue;
        const ItemObjectOpen& definition = *player.itemOpens.find(item->itemId);
        if (!kBagGrid.fits(covered, item->cell, definition)) {
            return Outcome::failed("item %d does not fit on its cell %d", item->itemId, item->cell);
        }
        kBagGrid.mark(covered, item->cell, definition, true);
    }
    return covered == player.bagCells ? Outcome::done() : Outcome::failed("the bag's cells and items disagree");
}

/// What a save must keep of the character in play.
std::multiset<std::string> possessionsOf(GameControl& game) {
    const PlayerClass& player = game.player();
    const CharObject& c = *player.currentChar;
    // Entering the world cuts off what is more than the level needs.
    const int exp = std::min(c.hero.exp, game.getExp(c.hero.level));
    // A multiset, because two equal stacks give two equal lines, and the loss of one must show.
    std::multiset<std::string> facts{
        formatText("gold %d, money %d, honour %d", c.gold, c.money, c.honour),
        formatText("level %d, experience %d, rebirths %d", c.hero.level, exp, c.hero.resets),
    };
    for (const ItemPtr& item : allItems(player)) {
        facts.insert(formatText("%d of item %d +%d", item->count, item->itemId, item->upgradeLevel));
    }
    for (const SkillPtr& skill : player.learnedSkills) {
        facts.insert(formatText("skill %d at %d", skill->skillId, skill->level));
    }
    return facts;
}

// Both sides are sorted, as set_difference requires. A changed fact appears on both lists: a stack
// that shrinks from 5 to 4 is lost as 5 and gained as 4.
Outcome areTheSame(const std::multiset<std::string>& before, const std::multiset<std::string>& after) {
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    if (lost.empty() && gained.empty()) return Outcome::done();
    return Outcome::failed(
        "%s", fmt::format("the save lost [{}] and gained [{}]", fmt::join(lost, "; "), fmt::join(gained, "; ")));
}

std::vector<int> takenSlots(const PlayerClass& player) {
    std::vector<int> slots;
    for (const CharObject& character : player.characters) {
        if (!character.isEmpty()) slots.push_back(character.slotId);
    }
    return slots;
}

}  // namespace

Outcome hadNoProblems(Driver& driver) {
    const std::vector<std::string> problems = driver.takeProblems();
    // Passed as an argument to "%s", so that a percent sign in the problem is not read as a
    // format. Just the first problem is named.
    return problems.empty() ? Outcome::done() : Outcome::failed("%s", problems.front());
}

Outcome isInOrder(GameControl& game) {
    const PlayerClass& player = game.player();
    const CharObject& c = *player.currentChar;
    if (!game.isCharacterSealed()) return Outcome::failed("the character is not sealed");
    // One comparison covers all five amounts: if the least is not negative, none is.
    if (std::min({c.gold, c.money, c.honour, c.hero.innerEnergy, c.hero.exp}) < 0) {
        return Outcome::failed("a currency or the experience is negative");
    }
    for (const SkillPtr& skill : player.learnedSkills) {
        if (!game.isSealed(*skill)) return Outcome::failed("skill %d is not sealed", skill->skillId);
    }
    if (Outcome sound = itemsAreSound(game); !sound) return sound;
    return bagCellsAgree(player);
}

Outcome loadsAfter(Driver& driver, Ending ending) {
    const PlayerClass& before = driver.control().player();
    std::vector<int> slots = takenSlots(before);
    std::optional<std::multiset<std::string>> possessions;
    if (driver.control().screen<city>()) {
        // Moves the slot in play to the end and keeps the others in order: 0, 1, 2 with 1 in play
        // becomes 0, 2, 1. The comparison at the end needs this character to be the one in the
        // world.
        std::ranges::stable_partition(slots, [&before](int slot) { return slot != before.currentChar->slotId; });
        // Taken before the game ends, and just for an orderly quit. After a kill, progress since
        // the last save may be gone, so there it is enough that every character loads.
        if (ending == Ending::Quit) possessions = possessionsOf(driver.control());
    }

    ending == Ending::Kill ? driver.kill() : driver.quit();
    driver.launch();
    if (Outcome title = reachTitle(driver); !title) return title;
    for (const int slot : slots) {
        // Entering one character leaves the game in the world, so the next one needs a fresh
        // launch to be chosen.
        if (driver.control().screen<city>()) driver.launch();
        if (const Outcome resumed = resumeCharacter(driver, slot); !resumed) {
            return Outcome::failed("slot %d does not load: %s", slot, resumed.reason());
        }
    }
    return possessions ? areTheSame(*possessions, possessionsOf(driver.control())) : Outcome::done();
}

}  // namespace velor
