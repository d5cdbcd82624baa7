#include "scene/services/npc/bounty_reward.h"

#include <array>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "rules/bag_grid.h"
#include "rules/dice.h"
#include "scene/city.h"
#include "scene/services/economy.h"
#include "views/world/tasks.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kCellsForPrizes = 20;
constexpr int kHonour = 3;
constexpr int kLuckyHonour = 5;
constexpr float kLuckyChance = 0.15f;

/// The prize and the booster, unless the bag may lack room for them.
bool payPrizes(city& scene) {
    World& world = scene.world();
    // Free cells may lie apart: whichever prize is drawn, it and the booster must find room, or the bounty waits.
    const std::array booster{item::kExpBooster};
    if (freeBagCells(world.player) < kCellsForPrizes ||
        !eachDrawFitsInBag(world.player, bountyPrizes(world.player), booster)) {
        world.game.openMessage(Text::BagFull);
        return false;
    }
    for (const int itemId : {drawBountyPrize(world.player, world.random), booster.front()}) {
        if (const ItemPtr prize = world.game.newItem(itemId)) scene.openChat(*prize);
    }
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    return true;
}

/// The gold of the bounty's field, by its number; false if the wallet refuses it.
bool payGold(World& world, const CharObject& character, int number) {
    // A bounty drawn before may come from a save made with other data.
    const WorldObject* field = world.player.worldObjects.findForeign(character.bountyNode);
    if (!field) return true;
    const int gold = drawBountyGold(field->requiredLevel, number, world.random);
    if (!world.game.earn(WalletKind::Gold, gold)) return false;
    world.host.chat().addGold(gold);
    return true;
}

/// Counts the bounty done, and leaves the next one to be drawn.
void closeBounty(World& world, CharObject& character, int number) {
    character.bountyMonster = task::kNotDrawn;
    character.bountyNode = 0;
    character.bountyIndex = number;
    character.bountyCount = 0;
    world.game.resealCharacter();
    countOnDecree(world.player, prop::kBountiesLeft);
}

}  // namespace

void payBounty(city& scene) {
    World& world = scene.world();
    CharObject& character = scene.character();
    if (!payPrizes(scene)) return;
    const int number = character.bountyIndex + 1;
    if (!payGold(world, character, number)) return;
    closeBounty(world, character, number);

    const bool isLucky = character.isfake2 || Dice(world.random).happens(kLuckyChance);
    scene.economy().grantHonour(isLucky ? kLuckyHonour : kHonour);
    scene.actionDelegate(Action::SaveAll);
}

}  // namespace velor
