// The chests that stand on some maps and open to that map's key.
#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "rules/belongings.h"
#include "world/loot/gear_pick.h"
#include "world/maps/map_services.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// Stand in a lottery for the prizes that take a second step.
constexpr int kAttendancePrize = -1;
constexpr int kSocketedGear = -2;

/// A pet for every attendance or two; a booster in between.
int attendancePrize(World& world) {
    // `itp5` holds the attendance count at which the next pet is due. With both at 7 the pet is
    // given and the mark moves to 8 or 9; chests opened before the count gets there give boosters.
    // The character has changed by then, so it is sealed again.
    CharObject& character = world.character();
    if (character.adsWatched < character.itp5) return item::kPetBooster;
    character.itp5 = character.adsWatched + 1 + world.random.below(2);
    world.game.resealCharacter();
    return item::kPet;
}

int drawPrize(World& world) {
    using namespace item;
    const int mapId = world.map.id();
    if (mapId == mapid::kVault) return lottery(world, {{3, kOptionShard}, {65, kExpBooster}}, kLuckBooster);
    if (!mapid::isFaction(mapId)) {
        // Raising this threshold takes from the booster: blueprints have 25% in the treasure map
        // and 15% elsewhere, leaving 40% or 50% for the booster.
        const int blueprintsBelow = mapId == mapid::kTreasure ? 60 : 50;
        return lottery(world, {{20, kRebirthMaterial1}, {35, kRebirthMaterial2}, {blueprintsBelow, kBlueprint}},
                       kExpBooster);
    }
    if (mapId != world.character().thelucChoice) {
        return lottery(world, {{20, kRebirthMaterial1}, {35, kRebirthMaterial2}, {40, kWings1A}, {42, kBlueprint}},
                       kSocketedGear);
    }
    return lottery(world,
                   {{10, kManual},
                    {20, kRebirthMaterial1},
                    {35, kRebirthMaterial2},
                    {40, kWings1A},
                    {45, kAttendancePrize},
                    {65, kInstanceTicket}},
                   kSocketedGear);
}

ItemPtr makePrize(World& world) {
    int itemId = drawPrize(world);
    if (itemId == kAttendancePrize) itemId = attendancePrize(world);
    if (itemId == kSocketedGear)
        itemId = pickGear(world.player, world.random, {item_level::kSocketed, ItemKind::Amulet});
    if (itemId == 0) itemId = item::kExpBooster;

    if (itemId == item::kManual) {
        // The manual belongs to the faction whose home this is. If that request yields no item,
        // the code goes on to ask for a manual without the faction's skill.
        const ItemRequest ofFaction{.noBag = true, .extra = skill::ofFactionManual(world.map.id())};
        if (ItemPtr manual = world.game.newItem(itemId, ofFaction)) return manual;
    }
    return world.game.newItem(itemId, {.noBag = true});
}

/// One draw of gear, and each further one half of the time.
void dropGear(World& world, Vec2 chest, int draws) {
    // Each further draw has its own coin, so a failed one does not end the loop. Four draws come
    // to 2.5 on average, and fewer items, as pickLoot may give 0.
    for (int i = 0; i < draws; ++i) {
        if (i > 0 && world.random.unit() < 0.5f) continue;
        if (const int itemId = pickLoot(world)) dropItem(world, itemId, scatter(chest, 50, world.random));
    }
}

/// Removes the chest that was tapped, and gives where it stood.
Vec2 takeChest(World& world) {
    // Clearing `lastHit` first means that the same tap cannot take a chest twice. The pointer is
    // only compared until it is found among the NPCs; a hit that is not there gives the origin.
    MapObject* chest = std::exchange(world.map.lastHit, nullptr).get();
    if (std::ranges::find(world.map.npcs, chest) == world.map.npcs.end()) return {0, 0};
    world.map.removeNpc(*chest);
    world.game.openSound(sound::kPowerUp);
    return chest->position();
}

}  // namespace

// Nothing is spent until the character's seal and the key have both been checked. From then on the
// key is gone, whatever the chest turns out to hold.
void openMapChest(World& world, int keyMapId) {
    if (!world.game.isCharacterSealed()) return;
    const ItemPtr key = findChestKey(world.player, keyMapId);
    if (!key) return world.toast(world.text(Text::MissingItem));
    world.removeFromBag(key);

    const Vec2 chest = takeChest(world);
    // In the vault, 40% of the chests hold an assassin of level 80 in place of the prize, with one
    // more draw of gear to make up for it.
    if (world.map.id() == mapid::kVault && world.random.unit() < 0.4f) {
        addBoss(world, {monsterid::kAssassin, 80, chest});
        return dropGear(world, chest, 4);
    }
    ItemPtr prize = makePrize(world);
    world.drops.addItemToMap(std::move(prize), scatter(chest, 50, world.random));
    dropGear(world, chest, 3);
}

}  // namespace velor
