/*
 * Puts actors on the map, takes them off and moves them between sides. Monsters and allies are
 * rolled, then pass through `addNewActor` and `restoreActor` to `placeActor`; stored ones enter at
 * `restoreActor`, and the hero goes straight to `placeActor`. Three records have to agree:
 * `actorIndex` by uid, the list of the actor's side, and the physics body. An actor with uid 0 is
 * inactive: it keeps its body and its place in the list, but `findActor` cannot reach it.
 */
#include <algorithm>
#include <cmath>

#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "world/actors/actor_looks.h"
#include "world/map/map_points.h"
#include "world/map/physics.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr float kBodyRadius = 5;
constexpr float kBossScale = 1.6f;
constexpr int kPlainAttackRange = 70;

// Applied to rolled and stored stats alike. An `attackDelay` of 300 becomes 200 and a `chaseDelay`
// of 0 becomes 50; the last two have no upper limit.
void clampDelays(ActorStats& stats) {
    stats.attackDelay = std::clamp(stats.attackDelay, 10, 200);
    stats.wanderDelay = std::max(stats.wanderDelay, 30);
    stats.chaseDelay = std::max(stats.chaseDelay, 50);
}

// `armature` is a plain pointer, and the child list holds the figure, so the pointer is taken
// before the move. The x scale starts positive, which means facing left, whatever the sign of
// `figureScale`.
void setFigure(MonterObject& actor, std::shared_ptr<Armature> figure, float figureScale, float uiScale) {
    actor.figureScale = figureScale;
    actor.armature = figure.get();
    figure->setPosition(actor.size() * 0.5f);
    figure->setScale({std::abs(figureScale), std::abs(figureScale) * uiScale});
    actor.addChild(std::move(figure), 10);
}

float heroScale(const PlayerClass& player) {
    const HeroObjectOpen* heroClass = player.heroOpens.find(player.hero().heroClass);
    return heroClass ? heroClass->scale : 1;
}

}  // namespace

// The uid must be free, because the index entry is overwritten without a check. `restoreActor`
// tests for that first.
MonterObject& MapClass::placeActor(const ActorStats& stats, Side side, Vec2 where, std::shared_ptr<Armature> figure,
                                   float figureScale) {
    auto& actor = root->add<MonterObject>({.at = where, .z = depthAt(where.y)}, stats, side);
    setFigure(actor, std::move(figure), figureScale, player_.uiScale);

    // The hero's kind is a class id, not a monster id, so it must not be compared with the
    // structures.
    const bool rooted = side != Side::Hero && monsterid::isStructure(stats.kind);
    actor.body = physics_->addCircle(where, kBodyRadius, rooted ? b2_staticBody : b2_dynamicBody);
    actorIndex[actor.uid] = &actor;
    mark(actor);
    return actor;
}

void MapClass::addHero(Vec2 where) {
    ActorStats stats;
    stats.kind = raw(player_.hero().heroClass);
    stats.uid = MonterObject::kHeroUid;
    stats.level = player_.hero().level;
    heroActor = &placeActor(stats, Side::Hero, where, getAnimation(player_, FigureKind::Hero, stats.kind, {0, 0}),
                            heroScale(player_));
    addEffChar(kArrivalEffect, where);
}

// Only the figure is exchanged; the node, body and uid stay. With `mountArmature` cleared,
// `walkerOf` falls back to the new figure, which starts out facing left.
void MapClass::reshapeHero() {
    heroActor->kind = raw(player_.hero().heroClass);
    heroActor->armature->removeFromParent();
    mountArmature = nullptr;
    setFigure(*heroActor, getAnimation(player_, FigureKind::Hero, heroActor->kind, {0, 0}), heroScale(player_),
              player_.uiScale);
}

MonterObject* MapClass::addMonter(const Spawn& spawn) {
    const bool uncapped = isOneOf(spawn.variant, Variant::Boss, Variant::Elite) || spawn.kind == monsterid::kUncapped;
    // The cap counts `enemies` whatever side the spawn is for. Bosses, elites and `kUncapped` may
    // go beyond it.
    if (!uncapped && std::ssize(enemies) >= kEnemyCap) return nullptr;

    // The uid and the stats draw from the same generator, so swapping these calls changes what is
    // rolled.
    const int uid = rollUid(spawn.kind, random_);
    ActorStats stats = rollMonster(spawn.kind, std::max(spawn.level, 1), spawn.variant, difficulty(), random_);
    stats.uid = uid;
    return addNewActor(stats, spawn.side, spawn.at);
}

MonterObject* MapClass::addHeroEp(int kind, int level, Vec2 where) {
    // The minus keeps an ally's uid apart from that of an enemy rolled from the same kind.
    const int uid = -rollUid(kind, random_);
    ActorStats stats = rollAlly(kind, std::max(level, 1), difficulty(), random_);
    stats.uid = uid;
    return addNewActor(stats, Side::Ally, where);
}

Difficulty MapClass::difficulty() const {
    return {.heroResets = player_.hero().resets, .mapLevel = world->requiredLevel};
}

MonterObject* MapClass::addNewActor(const ActorStats& stats, Side side, Vec2 where) {
    MonterObject* actor = restoreActor({stats, where}, side);
    if (actor && actor->isHeroLike) addClassAura(*actor);
    return actor;
}

MonterObject* MapClass::restoreActor(const StoredActor& stored, Side side) {
    const MonterObjectOpen* definition = player_.monterOpens.find(stored.stats.kind);
    // Refuses an unknown kind, the uid 0 that marks an inactive actor, and a uid already in use,
    // so an actor stored once cannot stand on the map twice. Callers must expect null.
    if (!definition || stored.stats.uid == 0 || actorIndex.contains(stored.stats.uid)) return nullptr;

    MonterObject& actor = placeActor(stored.stats, side, truncated(stored.at),
                                     getAnimation(player_, FigureKind::Monster, definition->model, {0, 0}),
                                     stored.stats.isBoss ? definition->scale * kBossScale : definition->scale);
    // Spreads the first attacks: a draw of 0 gives 50 frames and one of 0.5 gives 125.
    actor.attackTimer = toInt(random_.unit() * 150 + 50);
    clampDelays(actor);
    const SkillObjectOpen* attack = actor.skillId >= 1 ? player_.skillOpens.find(actor.skillId) : nullptr;
    actor.attackRange = attack ? attack->range : kPlainAttackRange;
    addNamePlate(actor, *definition, player_);
    updateWeporn(actor, random_);
    listOf(side).push_back(&actor);
    return &actor;
}

void MapClass::removeActor(MonterObject& actor) {
    if (!actor.isOnMap() || actor.side == Side::Hero) return;
    actorIndex.erase(actor.uid);
    std::erase(listOf(actor.side), &actor);
    // With `body` null, `isOnMap` is false, so a second call returns at the top.
    physics_->remove(std::exchange(actor.body, nullptr));
    actor.miniIcon.remove();
    actor.removeFromParent();
}

MonterObject* MapClass::findActor(int uid) const {
    const auto found = actorIndex.find(uid);
    return found == actorIndex.end() ? nullptr : found->second;
}

void MapClass::deactivate(MonterObject& actor) {
    // The exchange yields the old uid as the key to erase while it sets the actor's own to 0.
    actorIndex.erase(std::exchange(actor.uid, 0));
    actor.showFriendly(true);
}

// Expects an inactive actor: the uid is replaced here without erasing an earlier index entry.
void MapClass::activate(MonterObject& actor) {
    const int sign = actor.side == Side::Enemy ? 1 : -1;
    // A taken uid is stepped away from zero, 5001 to 5002 or -5001 to -5002, so it keeps its sign
    // and never becomes 0.
    actor.uid = sign * rollUid(actor.kind, random_);
    while (!actorIndex.try_emplace(actor.uid, &actor).second) actor.uid += sign;
    actor.showFriendly(actor.side != Side::Enemy);
}

// Leaves the actor inactive until `activate` gives it a uid for its new side. It has to leave the
// old list before `side` changes, since `listOf` goes by that.
void MapClass::changeSide(MonterObject& actor) {
    deactivate(actor);
    std::erase(listOf(actor.side), &actor);
    actor.side = actor.side == Side::Enemy ? Side::Ally : Side::Enemy;
    listOf(actor.side).push_back(&actor);
    mark(actor);
}

void MapClass::addEffChar(int index, Vec2 where) {
    if (index < 0 || index >= std::ssize(player_.effectSkeletons)) return;
    const auto effect = makeSkeleton(player_.effectSkeletons[static_cast<std::size_t>(index)]);
    // One above the depth of an actor on the same spot, so the effect is drawn over it.
    effect->place({.at = where, .z = depthAt(where.y) + 1, .scale = 0.6f});
    effect->setOnComplete([](Armature& finished, std::string_view) { finished.removeFromParent(); });
    effect->play("idle", Armature::Loop::Once);
    root->addChild(effect);
}

}  // namespace velor
