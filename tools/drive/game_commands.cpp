/*
 * Binds script lines to the game itself: they print its state, start or resume a character, or
 * change the world. Commands for the world run through one wrapper, which looks up the current
 * screen, fails if it is not the world, and steps once after the operation. Changes to items and
 * gold are followed by actions sent to the world, which tell it what has changed.
 */
#include <algorithm>
#include <ostream>

#include "app/game_control.h"
#include "core/action_delegate.h"
#include "core/ids/items.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "drive/state.h"

namespace velor {
namespace {

using Words = const Arguments&;

/// Makes a command of an operation that needs the world, and gives the game a frame to answer it.
template <Outcome (*operation)(ActionDelegate&, Words)>
Outcome inWorld(Driver& driver, Words words) {
    // Null while another screen is up, for instance before a character has entered the world.
    auto* world = driver.control().screen<ActionDelegate>();
    if (!world) return Outcome::failed("the game is not in the world");
    Outcome outcome = operation(*world, words);
    // Steps even after a failure, since the operation may have done part of its work, as when the
    // bag fills up halfway through `give`.
    driver.step();
    return outcome;
}

Outcome state(Driver& driver, Words) {
    driver.output() << describeState(driver.control()) << '\n';
    return Outcome::done();
}

Outcome start(Driver& driver, Words words) {
    // In the order of the usage: class, level, map. The class is given as the number of its
    // HeroClass value.
    return startCharacter(driver, static_cast<HeroClass>(words.integer(0)), words.integer(1), words.integer(2));
}

/// What does not stack comes as that many single items.
Outcome give(ActionDelegate& world, Words words) {
    const ItemObjectOpen* definition = world.player().itemOpens.find(words.integer(0));
    if (!definition) return Outcome::failed("there is no such item");
    const int stack = isStackable(definition->kind) ? kMaxStack : 1;
    // One stack a round. If kMaxStack were 99, a count of 250 would come as 99, 99 and 52. What
    // does not stack takes one round for each item, and a count of zero or less adds nothing and
    // still succeeds.
    for (int left = words.integer(1); left > 0; left -= stack) {
        const ItemPtr item = world.game().newItem(definition->id, std::min(left, stack));
        // What earlier rounds added stays in the bag.
        if (!item) return Outcome::failed("the bag is full");
        world.actionDelegate(Action::BagItemAdded, item->idrd);
    }
    world.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    return Outcome::done();
}

Outcome setGold(ActionDelegate& world, Words words) {
    if (words.integer(0) < 0) return Outcome::failed("gold cannot be negative");
    // The wallet takes a change, not a total, so the difference is worked out first. With 500 in
    // hand, `gold 200` gives -300, booked as a loss; an equal amount gives 0, booked as a gain.
    const int missing = words.integer(0) - world.player().currentChar->gold;
    world.game().changeWallet(WalletKind::Gold, missing, missing < 0 ? WalletCode::Loss : WalletCode::Gain);
    // Here 0 stands where `give` passes an item's idrd, as no item was added.
    world.actionDelegate(Action::BagItemAdded, 0);
    return Outcome::done();
}

Outcome switchAutoPlay(ActionDelegate& world, Words words) {
    // The table lets only "on" and "off" through, so whatever is not "on" means off.
    setAutoPlay(world, words.text(0) == "on");
    return Outcome::done();
}

// The choice is fixed at compile time, so that `npc` and `service` share this body and still fit
// the wrapper's signature.
template <NpcChoice choice>
Outcome chooseAtNpc(ActionDelegate& world, Words words) {
    world.openNpc(choice, words.integer(0));
    return Outcome::done();
}

Outcome sendAction(ActionDelegate& world, Words words) {
    world.actionDelegate(static_cast<Action>(words.integer(0)), words.integer(1), words.integer(2));
    return Outcome::done();
}

// `auto` has a row for each state because words in small letters must match exactly: `auto maybe`
// is refused, and the failure shows both usages. The matched word is still passed on as the first
// argument. `state`, `start` and `resume` go without the wrapper, so they are not refused outside
// the world.
constexpr Command kCommands[] = {
    {"state", state},
    {"start CLASS LEVEL MAP", start},
    {"resume", [](Driver& driver, Words) { return resumeCharacter(driver); }},
    {"give ITEM COUNT", inWorld<give>},
    {"gold N", inWorld<setGold>},
    {"auto on", inWorld<switchAutoPlay>},
    {"auto off", inWorld<switchAutoPlay>},
    {"npc ID", inWorld<chooseAtNpc<NpcChoice::Tap>>},
    {"service ID", inWorld<chooseAtNpc<NpcChoice::Service>>},
    {"action CODE A B", inWorld<sendAction>},
};

}  // namespace

std::span<const Command> gameCommands() {
    return kCommands;
}

}  // namespace velor
