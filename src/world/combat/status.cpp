/*
 * Tests, lays and lifts the one status an actor can have. updateHieuung2 and updateHieuung roll
 * the chance and work out the time for actors and for the hero, then both go through inflict to
 * inflictStatus. Changes of status pass through replaceStatus, which undoes the old chill or hold
 * before the new one takes effect.
 */
#include "world/combat/status.h"

#include <array>

#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/nodes/armature.h"
#include "engine/random.h"
#include "world/combat/consumables.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kChilledSpeed = 0.5f;
constexpr int kPoisonShare = 5;

struct StatusKind {
    Color tint;
    // Points to the hero total that holds the chance in percent; the next member does so for the
    // frames.
    int HeroTotals::*heroChance;
    int HeroTotals::*heroFrames;
    bool holds = false;  ///< Then it lasts a quarter as long on an actor, and half as long on the hero.
};

/// From Element::Force on.
constexpr std::array<StatusKind, kElementCount> kStatuses{{
    {{235, 215, 0}, &HeroTotals::stat166, &HeroTotals::stat171, true},
    {{0, 255, 0}, &HeroTotals::stat167, &HeroTotals::stat172},
    {{150, 150, 150}, &HeroTotals::stat168, &HeroTotals::stat173, true},
    {{0, 114, 255}, &HeroTotals::stat169, &HeroTotals::stat174},
    {{255, 138, 138}, &HeroTotals::stat170, &HeroTotals::stat175},
}};

// Null for an element outside Force to Fire, so callers must check it. Force has the raw value 1
// and takes index 0.
const StatusKind* kindOf(Element element) {
    return isBetween(element, Element::Force, Element::Fire) ? &kStatuses[raw(element) - 1] : nullptr;
}

/// Lets the figure move freely again if the new status is another. Its tint stays.
void replaceStatus(MonterObject& actor, Element status) {
    // The same status again leaves a paused or slowed figure as it is; inflictStatus then just
    // renews the time.
    if (status == actor.statusType) return;
    if (actor.statusType == Element::Ice) actor.armature->setSpeed(1);
    if (actor.isHeld()) actor.armature->resume();
    actor.statusType = status;
}

void inflict(MonterObject& actor, Element status, int frames, int damage) {
    inflictStatus(actor, status, frames);
    // Poison adds up: blows of 100 and 50 make 20 + 10 = 30. A blow below 5 adds nothing.
    if (status == Element::Poison) actor.statusDot = saturate(std::int64_t{actor.statusDot} + damage / kPoisonShare);
}

bool resists(World& world, int percent) {
    return world.random.unit() * 100 > static_cast<float>(percent);
}

}  // namespace

void updateHieuung2(World& world, MonterObject& actor, const Blow& blow, int extraFrames) {
    if (resists(world, blow.effectValue + actor.statusVuln)) return;
    const StatusKind* kind = kindOf(blow.elementCode);
    const int frames = extraFrames + actor.statusTime + actor.statusTime2;
    inflict(actor, blow.elementCode, kind && kind->holds ? frames / 4 : frames, blow.damage);
}

void updateHieuung(World& world, int damage, Element element) {
    MonterObject& hero = *world.map.heroActor;
    const StatusKind* kind = kindOf(element);
    if (!kind) {
        replaceStatus(hero, element);
        return;
    }
    // The null check above has to come first, as kind is read here. A blow without a status
    // therefore frees the hero without any roll.
    if (resists(world, world.hero().*kind->heroChance)) return;
    const int frames = world.hero().*kind->heroFrames;
    inflict(hero, element, kind->holds ? frames / 2 : frames, damage);
    if (element == Element::Earth) removeItemHotro(world, item::kFirstPotion, item::kLastPotion);
}

void inflictStatus(MonterObject& actor, Element status, int frames) {
    // This must precede the pause and the speed below: going from one holding status to another, a
    // later resume would release the new hold.
    replaceStatus(actor, status);
    const StatusKind* kind = kindOf(status);
    if (!kind) return;
    actor.statusTicks = frames;
    actor.armature->setColor(kind->tint);
    if (status == Element::Ice) actor.armature->setSpeed(kChilledSpeed);
    if (kind->holds) {
        actor.halt();
        actor.armature->pause();
    }
}

void endStatus(MonterObject& actor) {
    replaceStatus(actor, Element::Neutral);
    actor.statusTicks = 0;
    actor.statusDot = 0;
    actor.armature->setColor({});
}

}  // namespace velor
