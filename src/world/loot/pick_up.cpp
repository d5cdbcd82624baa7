/*
 * Brings items into the bag and announces them. A found item goes through stowItem, which tries to
 * merge it into a stack before looking for free cells; autoItem puts a filter in front of that and
 * a trip to sell behind it. A freshly generated item already has its place when it gets here, so
 * placeNewItem only announces it or lays it on the map.
 */
#include "world/loot/pick_up.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/items/option_lines.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

void reportGain(World& world, const ItemObject& item, const ItemObjectOpen& definition, Action bagChange) {
    if (definition.kind == ItemKind::Consumable) world.hub.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    world.hub.actionDelegate(bagChange, item.idrd, item.count);
    world.hub.openChat(item);
}

bool joinStack(World& world, const ItemObject& item, const ItemObjectOpen& definition) {
    const ItemList& bag = world.player.bagItems;
    // An item joins a stack whole or not at all: five pieces do not go into a stack with room for
    // three. Unsealed stacks are passed over, as the reseal below would seal their contents too.
    const auto found = std::ranges::find_if(bag, [&](const ItemPtr& stack) {
        return stack->itemId == item.itemId && stack->count < kMaxStack && stack->count + item.count <= kMaxStack &&
               world.game.isSealed(*stack);
    });
    if (found == bag.end()) return false;
    const ItemPtr stack = *found;
    stack->count += item.count;
    world.game.reseal(*stack);
    reportGain(world, *stack, definition, Action::BagItemCounted);
    return true;
}

// Gear needs autoOption1 and at least one option line with a code; consumables need autoOption5.
// Other kinds pass with either option, but stackable ones only until the bag holds kMaxStack of
// them.
bool isWanted(const PlayerClass& player, const ItemObject& item, const ItemObjectOpen& definition) {
    if (!player.autoPlay || !(player.autoOption1 || player.autoOption5)) return false;
    if (isGear(definition.kind)) {
        return player.autoOption1 && std::any_of(item.lines.begin(), item.lines.begin() + kOptionLines,
                                                 [](const OptionLine& line) { return line.code != 0; });
    }
    if (definition.kind == ItemKind::Consumable && !player.autoOption5) return false;
    return !isStackable(definition.kind) || countInBag(player, item.itemId) < kMaxStack;
}

}  // namespace

// After a merge the item itself is not in the bag; only its count lives on, in the stack.
bool stowItem(World& world, const ItemPtr& item, const ItemObjectOpen& definition) {
    if (isStackable(definition.kind) && joinStack(world, *item, definition)) return true;

    const ItemList& bagItems = world.player.bagItems;
    const int cell = world.game.getBox(definition);
    if (cell == bag::kNoRoom) return false;
    // An item whose idrd is already in the bag is refused even when there is room.
    if (std::ranges::any_of(bagItems, [&](const ItemPtr& owned) { return owned->idrd == item->idrd; })) return false;

    putInBag(world.player, item, cell);
    reportGain(world, *item, definition, Action::BagItemAdded);
    return true;
}

NewItem newItemForBagOrGround(World& world, int itemId, ItemRequest request) {
    return newItemForBagOrGround(world.player, world.random, itemId, request);
}

void placeNewItem(World& world, const NewItem& made, Vec2 where) {
    if (!made.inBag) return world.drops.addItemToMap(made.item, where);
    // An item without a definition stays in the bag unannounced.
    if (const ItemObjectOpen* definition = world.player.itemOpens.find(made.item->itemId)) {
        reportGain(world, *made.item, *definition, Action::BagItemAdded);
    }
}

AutoPick autoItem(World& world, const ItemPtr& item, const ItemObjectOpen& definition) {
    if (!isWanted(world.player, *item, definition)) return AutoPick::Left;
    if (stowItem(world, item, definition)) return AutoPick::Taken;
    // stowItem also fails on a duplicate idrd, so the room is checked again: only a full bag may
    // press the third button.
    const bool goesToSell = world.game.getBox(definition) == bag::kNoRoom && autoUseThirdButton(world);
    return goesToSell ? AutoPick::BagFull : AutoPick::Left;
}

}  // namespace velor
