// What the rules of the maps are written in: spawning, waking, portals and announcements.
#pragma once

#include <climits>
#include <initializer_list>
#include <span>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "world/map/map_points.h"
#include "world/maps/map_rules.h"
#include "world/world.h"

namespace velor {

// Draws

/// The monster kind of any hero class.
int randomClass(World& world);
/// `base` plus a draw times `spread`, truncated.
int levelFrom(World& world, int base, int spread);
Vec2 innerPoint(World& world);
Vec2 widePoint(World& world);
Vec2 nearCentre(World& world, float reach);
/// The point at that distance and angle (degrees, clockwise from straight up).
Vec2 onCircle(Vec2 centre, float radius, int degrees);

/// For a hero of at least `fromHeroLevel`, enemies start at `base` and gain `step` levels with each stage.
struct LevelRamp {
    int fromHeroLevel;
    int base;
    int step;
};
/// By the first ramp that the hero has reached.
int rampLevel(std::span<const LevelRamp> ramps, int heroLevel, int stage);

/// A row of a lottery: it wins when the percent roll is below `below` and no earlier row has won.
struct Odds {
    int below;
    int id;
};
/// The id of the row that wins one roll, or else `otherwise`.
int lottery(World& world, std::initializer_list<Odds> rows, int otherwise);

// Spawning. The braces of a Recruit keep the order of the draws inside them.

struct Recruit {
    int kind;
    int level;
    Vec2 at;
};

/// A waiting fighter only wanders, until a rule wakes it.
enum class Stance { Fighting, Waiting };

MonterObject* addBoss(World& world, const Recruit& boss);
/// A figure of a hero class, on either side.
MonterObject* addFighter(World& world, Side side, const Recruit& fighter, Stance stance = Stance::Fighting);
/// A tower, a statue or a turret.
void addStructure(World& world, Side side, const Recruit& structure);

/// Wakes the waiting actors of one side; true if there were any.
bool wakeAll(World& world, Side side);
/// Wakes both sides, and says so if anyone was waiting.
void startFight(World& world);
/// Wakes the waiting enemies one by one, each with its cry. After each, it stops with that chance.
void wakeInTurn(World& world, float stopChance);

// The course of an instance

/// Whether the victim of the kill at hand is the only enemy.
bool isLastEnemy(const World& world);
/// "[HT]<map> <number>".
void sayStage(World& world, ChatColour colour, int stage);
/// Puts the altar near the centre, and asks the player to activate it.
void raiseAltar(World& world, float reach = 250);
void sayAltarBegins(World& world);
/// Ends a won instance with a portal and up to that much honour.
void finishInstance(World& world, int exitMapId, Vec2 portalAt, int honour);

/// Raises or lowers one of the settings' level offsets, which never falls below 0, and saves the settings.
void shiftLevelOffset(World& world, int& offset, int change);

// Loot

/// Makes the item and drops it near the point; does nothing for item 0.
void dropItem(World& world, int itemId, Vec2 where);
/// One draw from the whole item table: its id if it is plain gear that suits the hero, else 0.
int pickLoot(World& world);

}  // namespace velor
