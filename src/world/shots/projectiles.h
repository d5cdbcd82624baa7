#pragma once

#include <memory>
#include <vector>

#include "engine/numbers.h"
#include "world/shots/fire_object.h"

namespace velor {

class World;

/// Whose a shot or a spark is. The hero's and the allies' hit the enemies.
enum class Team { Hero, Allies, Enemies };

/// A shot about to be made.
struct Launch {
    int spriteId = 0;
    int skillId = 0;
    Blow blow;
    float speed = 0;
    int delayFrames = 0;
    int lifeFrames = 0;
    Vec2 position{0, 0};
    int angle = 0;
    int homingUid = 0;
    int hitCooldown = 0;
    int hitsLeft = 0;
};

/// Sparks that fly out evenly from one point.
struct SparkRing {
    int spriteId;
    int statusKind;
    int statusValue;
    float speed;
    int lifeFrames;
    int count;
    float jitter;  ///< Degrees by which each may stray from its place in the ring.
};

/// The quick, dense ring that the hero and bosses alike throw to stun whoever is near.
constexpr SparkRing stunningRing(int statusValue) {
    return {.spriteId = 1,
            .statusKind = raw(Element::Force),
            .statusValue = statusValue,
            .speed = 11,
            .lifeFrames = 35,
            .count = 20,
            .jitter = 10};
}

/// All that is in flight on the map. Each list has a cap, which bounds the work of a frame: a full list refuses with
/// null, and a crowded fight simply shows less.
class Projectiles {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;

    explicit Projectiles(World& world) : world_(world) {}

    FireObject* addFire(const Launch& launch);
    FireObject2* addFire2(const Launch& launch, const Striker& striker, Team team);
    FireHieuungObject* addFireHieuung(const SparkRing& kind, Vec2 position, int angle, Team team);
    /// A whole ring, unless sparks of that team are still in flight.
    void addSparkRing(const SparkRing& ring, Vec2 centre, Team team);
    /// A mark that lies still.
    FireNoneObject* addFireNone(int spriteId, int lifeFrames, Vec2 position);

    List<FireHieuungObject>& effectsOf(Team team);
    /// Forgets every record; for a map change, which removes their sprites with all else.
    void clear();

    List<FireObject> heroFires;
    List<FireObject2> enemyFires;
    List<FireObject2> allyFires;
    List<FireHieuungObject> heroEffects;
    List<FireHieuungObject> enemyEffects;
    List<FireHieuungObject> allyEffects;
    List<FireNoneObject> plainEffects;

private:
    void prepare(FireObject& shot, int spriteId, const Launch& launch);

    World& world_;
};

}  // namespace velor
