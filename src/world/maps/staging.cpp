/*
 * Gives the map rules their building blocks: random draws, spawning, waking, announcements and
 * loot. A rule draws kinds, levels and places, hands them over as a Recruit, and later wakes
 * whoever was left waiting. Nothing is kept here between calls; the functions work on the World
 * they are given. The draws all come from its one random source, so their order affects what
 * follows.
 */
#include "world/maps/staging.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "world/shots/bearing.h"

namespace velor {

// Relies on the hero figures having consecutive kinds, in a row as long as the list of classes.
int randomClass(World& world) {
    return monsterid::kFirstHeroFigure + world.random.below(static_cast<int>(kHeroClasses.size()));
}

// With base 70 and spread 10, a draw of 0.55 gives 75.5 and so level 75.
int levelFrom(World& world, int base, int spread) {
    return toInt(static_cast<float>(base) + world.random.unit() * static_cast<float>(spread));
}

Vec2 innerPoint(World& world) {
    return innerPoint(world.map.size(), world.random);
}

Vec2 widePoint(World& world) {
    return widePoint(world.map.size(), world.random);
}

Vec2 nearCentre(World& world, float reach) {
    return scatter(world.map.centre(), reach, world.random);
}

Vec2 onCircle(Vec2 centre, float radius, int degrees) {
    return centre + along(static_cast<float>(degrees)) * radius;
}

// The ramps have to be listed from the highest `fromHeroLevel` down, and the last must fit every
// hero, because the result is used without a check. With ramps from 100 and from 0, a hero of
// level 60 gets the second.
int rampLevel(std::span<const LevelRamp> ramps, int heroLevel, int stage) {
    const auto ramp = std::ranges::find_if(ramps, [&](const LevelRamp& r) { return heroLevel >= r.fromHeroLevel; });
    return ramp->base + ramp->step * stage;
}

int lottery(World& world, std::initializer_list<Odds> rows, int otherwise) {
    // One roll serves all rows, so the thresholds add up and must rise. With rows below 20 and 35,
    // a roll of 25 wins the second, whose chance is 15%.
    const int roll = world.random.below(100);
    for (const Odds& row : rows) {
        if (roll < row.below) return row.id;
    }
    return otherwise;
}

MonterObject* addBoss(World& world, const Recruit& boss) {
    return world.map.addMonter({boss.kind, boss.level, boss.at, Variant::Boss});
}

MonterObject* addFighter(World& world, Side side, const Recruit& fighter, Stance stance) {
    MapClass& map = world.map;
    MonterObject* actor = side == Side::Enemy
                              ? map.addMonter({fighter.kind, fighter.level, fighter.at, Variant::HeroLike})
                              : map.addHeroEp(fighter.kind, fighter.level, fighter.at);
    // The map may refuse an actor and give null, so that is tested before it is put to rest.
    if (actor && stance == Stance::Waiting) map.deactivate(*actor);
    return actor;
}

void addStructure(World& world, Side side, const Recruit& structure) {
    world.map.addMonter({structure.kind, structure.level, structure.at, Variant::Plain, side});
}

bool wakeAll(World& world, Side side) {
    bool woke = false;
    for (MonterObject* actor : world.map.listOf(side)) {
        // Actors already awake are passed over, so the result is true only if this call changed
        // something.
        if (actor->isActive()) continue;
        world.map.activate(*actor);
        woke = true;
    }
    return woke;
}

void startFight(World& world) {
    const bool enemiesWoke = wakeAll(world, Side::Enemy);
    // The allies' call stands first in the condition; after `enemiesWoke` it would be skipped and
    // they would stay asleep.
    if (wakeAll(world, Side::Ally) || enemiesWoke) {
        world.say(ChatColour::Orange, formatText("[%s] %s", world.mapName(), world.text(Text::Attack)));
    }
}

void wakeInTurn(World& world, float stopChance) {
    for (MonterObject* enemy : world.map.enemies) {
        if (enemy->isActive()) continue;
        world.map.activate(*enemy);
        world.say(ChatColour::Orange, formatText("%s %s", world.monsterName(enemy->kind), world.text(Text::Attack)));
        // At 0.65, each waking has a 35% chance of leading to another, so one guard is the usual
        // result. A chance of 0 wakes everyone.
        if (stopChance > 0 && world.random.unit() < stopChance) return;
    }
}

bool isLastEnemy(const World& world) {
    // Holds only during a kill, while the victim is still in the list; afterwards a count of 1
    // would mean one enemy left.
    return world.map.enemies.size() == 1;
}

void sayStage(World& world, ChatColour colour, int stage) {
    world.say(colour, formatText("[HT]%s %d", world.mapName(), stage));
}

void raiseAltar(World& world, float reach) {
    world.map.addNPCToMap(npcid::kAltar, nearCentre(world, reach));
    world.announce(ChatColour::Yellow, formatText("%s [%s]", world.text(Text::Activate), world.npcName(npcid::kAltar)));
}

void sayAltarBegins(World& world) {
    world.toast(formatText("[%s] %s", world.npcName(npcid::kAltar), world.text(Text::HasBegun)));
}

void finishInstance(World& world, int exitMapId, Vec2 portalAt, int honour) {
    world.map.addPlaceToMap(exitMapId, portalAt);
    world.host.grantHonour(honour);
}

void shiftLevelOffset(World& world, int& offset, int change) {
    if (world.hasLeft()) return;
    // Added in 64 bits and then saturated, so large offsets cannot wrap around. An offset of 3
    // lowered by 5 ends at 0.
    offset = std::max(saturate(std::int64_t{offset} + change), 0);
    world.hub.actionDelegate(Action::SaveSettings);
}

void dropItem(World& world, int itemId, Vec2 where) {
    if (itemId != 0) world.drops.addItemToMap(world.game.newItem(itemId, {.noBag = true}), where);
}

int pickLoot(World& world) {
    constexpr int kFineFromHeroLevel = 121;
    // Heroes below level 121 are held to common gear.
    const int mostLevel = world.hero().level >= kFineFromHeroLevel ? item_level::kFine : item_level::kCommonMax;
    const ItemObjectOpen* drawn = world.player.itemOpens.pick(world.random);
    // The table also holds things that are not gear, so kind, set and level are all tested. An
    // unsuitable draw is not repeated, and callers must expect 0.
    const bool suits = drawn && isBetween(drawn->kind, ItemKind::Weapon, ItemKind::Trousers) && drawn->setId <= 0 &&
                       drawn->id != item::kForgedRelic && drawn->requiredLevel <= mostLevel;
    return suits ? drawn->id : 0;
}

}  // namespace velor
