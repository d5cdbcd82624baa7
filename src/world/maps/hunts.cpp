// The maps that are hunted for their loot, and the two whose altars open the dragon's lairs.
#include "core/gameplay_delegate.h"
#include "core/ids/map_places.h"
#include "world/loot/progress.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

// The altar is already gone when this runs, so a lair that is not among the world objects leaves
// neither a portal nor a toast.
void openLair(World& world, int lairId, Vec2 where) {
    if (!world.player.worldObjects.find(lairId)) return;
    world.map.addPlaceToMap(lairId, where);
    world.toast(formatText("%s %s", world.mapName(lairId), world.text(Text::HasBegun)));
}

class SoulTown final : public MapRules {
    void activateAltar(World& world, Vec2 where) const override { openLair(world, mapid::kSecondLair, where); }
};

/// The stranger here turns into an assassin, who guards the way to the vault and the keys of its chests.
class AssassinPass final : public MapRules {
    void activateAltar(World& world, Vec2 where) const override { openLair(world, mapid::kFirstLair, where); }

    // Victims other than the assassin go to the base rule, which keeps its bandit and bounty
    // handling alive here. The assassin itself pays nothing directly: its worth is the three keys
    // and the portal.
    KillReward kill(World& world, MonterObject& victim) const override {
        if (victim.kind != monsterid::kAssassin) return MapRules::kill(world, victim);
        for (int i = 0; i < 3; ++i) {
            const ItemPtr key = world.game.newItem(item::kChestKey, {.noBag = true});
            // A key that could not be made is skipped, and the others still drop.
            if (!key) continue;
            key->lineValue(1) = mapid::kVault;
            world.game.reseal(*key);
            world.drops.addItemToMap(key, scatter(victim.position(), 20, world.random));
        }
        world.map.addPlaceToMap(mapid::kVault, mapplace::kVaultPortal);
        world.toast(formatText("%s %s", world.text(Text::Activate), world.mapName(mapid::kVault)));
        return KillReward::nothing();
    }
};

/// Its champions are worth tokens.
class HuntingGround final : public MapRules {
    KillReward kill(World& world, MonterObject& victim) const override {
        // Only a champion costs a random draw. Half of them yield 1 to 3 tokens, on top of the
        // ordinary reward.
        if (victim.isChampion && world.random.unit() < 0.5f) {
            addScoreTo666(world, mapid::kHuntingGround, 1 + world.random.below(3), victim.position());
        }
        return KillReward::ordinary();
    }
};

/// A hoard on the ground, under a boss and ten skeletons.
class Treasure final : public MapRules {
    static void scatterLoot(World& world, int itemId) {
        // Checked here as well as in dropItem, so that an empty draw does not use up a random
        // point.
        if (itemId != 0) dropItem(world, itemId, innerPoint(world));
    }

    void arrive(World& world) const override {
        using namespace monsterid;
        // Each row's share is the gap to the row before: 20% each for statue, sorcerer and
        // assassin, 5% for the chief (rolls 60 to 64), and the remaining 35% for the hexer.
        addBoss(world, {lottery(world, {{20, kStatue}, {40, kSorcerer}, {60, kAssassin}, {65, kChief}}, kHexer),
                        levelFrom(world, 80, 20), innerPoint(world)});
        for (int i = 0; i < 10; ++i) world.map.addMonter({kSkeleton, levelFrom(world, 120, 30), innerPoint(world)});
        if (isBetween(world.random.below(100), 21, 69)) world.map.addNPCToMap(npcid::kMapChest, innerPoint(world));
        // Ten is the upper limit, since pickLoot gives 0 for a draw that does not suit the hero.
        for (int i = 0; i < 10; ++i) scatterLoot(world, pickLoot(world));
        // Five rolls in a hundred give a scroll; the other 95 give 0, which drops nothing.
        scatterLoot(world,
                    lottery(world, {{2, item::kBossSummon}, {4, item::kTreasureMap}, {5, item::kAllySummon}}, 0));
    }
};

}  // namespace

const MapRules& soulTownRules() {
    return theRules<SoulTown>();
}

const MapRules& assassinPassRules() {
    return theRules<AssassinPass>();
}

const MapRules& huntingGroundRules() {
    return theRules<HuntingGround>();
}

const MapRules& treasureRules() {
    return theRules<Treasure>();
}

}  // namespace velor
