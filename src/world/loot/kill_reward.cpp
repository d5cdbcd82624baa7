/*
 * Turns one kill into its rewards, in a fixed order: integrity check, healing, the map's own
 * rules, quest count, pet experience, then either a fixed item or experience, gold and drops.
 * Several of these steps can make the character leave the world, so hasLeft() is tested between
 * them and the rest is dropped once it is true. The map's rules decide which kind of reward
 * follows.
 */
#include "world/loot/kill_reward.h"

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "rules/stats/hero_stats.h"
#include "save/check_values.h"
#include "world/combat/damage.h"
#include "world/combat/vitals.h"
#include "world/loot/hero_experience.h"
#include "world/loot/kill_drops.h"
#include "world/loot/kill_worth.h"
#include "world/loot/pick_up.h"
#include "world/loot/progress.h"
#include "world/maps/map_rules.h"
#include "world/world.h"

namespace velor {
namespace {

// A kill worth more than this pays nothing at all: giveOrdinaryRewards returns before experience,
// gold and drops.
constexpr int kMostExpOfAKill = 6'500'000;
constexpr int kPetExpPerVictimLevel = 50;

/// Leaves the world unless the character, its stats and the map are untampered.
bool verify(World& world) {
    const PlayerClass& player = world.player;
    if (!world.game.isCharacterSealed()) {
        world.leave("kill 1", "....Check data....");
    } else if (player.heroUpcCk != getUpcCk(player.hero())) {
        world.leave("kill 2", "....Check upc....");
    } else if (player.petUpcCk != getUpcPetCk(player)) {
        world.leave("kill 3", "....Check pet upc....");
    } else if (!isSealed(*world.map.world) || !isProgressSealed(*world.map.world)) {
        world.leave(World::kMapCheckFailed);
    }
    return !world.hasLeft();
}

void healOnKill(World& world) {
    const HeroObject& hero = world.hero();
    if (hero.stat150 >= 1 && world.random.chance(static_cast<float>(hero.stat150))) {
        changeVital(world, Vital::Hp, hero.hpMax);
    }
    changeVital(world, Vital::Hp, regainedOnKill(hero.stat156, hero.hpMax));
    changeVital(world, Vital::Mp, regainedOnKill(hero.stat157, hero.mpMax));
}

/// The pet learns from kills while its booster runs.
void feedPet(World& world, const MonterObject& victim) {
    if (!isPetBoosterActive(world.player)) return;
    // updatePetE counts at most 1500 of this, which 50 * 30 reaches, so victims above level 30
    // feed the pet no better.
    const int amount = kPetExpPerVictimLevel * victim.level;
    updatePetE(world, amount, guard::petExp(amount));
}

/// One that finds no room in the bag falls where the victim did, as any drop does.
void giveFixedReward(World& world, int itemId, Vec2 where) {
    // The prize is tallied before the item is made, so it counts even if the generator returns
    // none.
    countPrize(world);
    const NewItem made = newItemForBagOrGround(world, itemId);
    if (made.item) placeNewItem(world, made, where + kDropOffset);
}

void giveGold(World& world, int amount, Vec2 where) {
    if (amount < 1) return;
    if (world.player.autoOption4) {
        if (!world.game.earn(WalletKind::Gold, amount)) return;
        world.host.chat().addGold(amount);
        world.hub.actionDelegate(Action::BagItemAdded);
    } else if (ItemPtr pouch = world.game.newItem(item::kGoldPouch, ItemRequest{.noBag = true})) {
        // The amount is written after the pouch was made, so it must be resealed, and that before
        // the pointer is moved away to the map.
        pouch->lineValue(1) = amount;
        world.game.reseal(*pouch);
        world.drops.addItemToMap(std::move(pouch), where + kDropOffset);
    }
}

void giveOrdinaryRewards(World& world, const MonterObject& victim, bool byHero) {
    const int experience = killExperience(victim, world.hero(), byHero);
    // Refused experience, here or by gainExperience, also forfeits the gold and the drops.
    if (experience > kMostExpOfAKill) return;
    const ExpGain gain = gainExperience(world, experience);
    if (gain == ExpGain::Refused) return;

    giveGold(world, rollKillGold(victim, world.hero(), byHero, world.player.autoPlayMinutes, world.random),
             victim.position());
    if (world.hasLeft()) return;
    if (gain == ExpGain::LevelUp) celebrateLevelUp(world, experience);
    if (!world.hasLeft()) dropLoot(world, victim);
}

}  // namespace

void checkKillMonter(World& world, MonterObject& victim, bool byHero) {
    if (!verify(world)) return;
    ++world.player.killsSinceLaunch;
    if (byHero) healOnKill(world);
    if (world.hasLeft()) return;

    const KillReward reward = rulesOf(world.map.id()).kill(world, victim);
    // Nothing ends the matter here: the kill then counts for no quest and feeds no pet.
    if (reward.kind == KillReward::Kind::Nothing || world.hasLeft()) return;
    world.host.countQuestKill(victim.kind);
    if (!world.hasLeft()) feedPet(world, victim);
    if (world.hasLeft()) return;

    if (reward.kind == KillReward::Kind::Item) giveFixedReward(world, reward.itemId, victim.position());
    if (reward.kind == KillReward::Kind::Ordinary) giveOrdinaryRewards(world, victim, byHero);
}

}  // namespace velor
