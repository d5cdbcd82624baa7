/*
 * Creates the records of all that flies and dresses them as sprites. The add methods append to one
 * of seven capped lists and fill in the new record; at the cap nothing is made and they return
 * null, which callers have to check. addFire and addFire2 share prepare() for what their records
 * have in common. Nothing moves here: flyAll steps through a list and erases what is spent.
 */
#include "world/shots/projectiles.h"

#include <algorithm>
#include <string>

#include "engine/random.h"
#include "world/shots/bearing.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace skill;

constexpr std::size_t kMostHeroShots = 36;
constexpr std::size_t kMostActorShots = 26;
constexpr std::size_t kMostSparks = 20;
constexpr std::size_t kMostMarks = 6;
constexpr int kShotZ = 100;
constexpr int kSparkHits = 100;

/// A sprite that is not listed is one still picture.
struct Flipbook {
    // These sprites share a frame count and timing, but each still plays pictures named after its
    // own id.
    std::vector<int> spriteIds;
    int frames;
    float secondsPerFrame = 0.15f;
    bool loops = true;
    bool upright = false;  ///< Never turned to its course.
};

const Flipbook kFlipbooks[]{
    {{kFireBurst, kEnergyBolt, kMeteorShower, kCompanionShot, kCurlingSpirits, kEchoSlash, kTwinSlash, kTripleThrust,
      kTripleShot, kBladeLanes, 104, 105, kReturningFists, kFistLanes, kFactionSwarm},
     4},
    {{3, kIceShards, kSeekingArrows, kBlastArrow, kVolley, kSlashFan, 101, kSplittingSpirits}, 3},
    {{kFallingBolts, kGreatBolts}, 6},
    {.spriteIds = {kThrustFlurry}, .frames = 7, .secondsPerFrame = 0.22f, .loops = false},
    {.spriteIds = {kSnakingShots}, .frames = 10, .secondsPerFrame = 0.3f},
    {.spriteIds = {kStaggeredFists}, .frames = 7, .secondsPerFrame = 0.03f, .loops = false},
    {.spriteIds = {kWhirlwinds, kConvergingShots, kPulsingOrbs}, .frames = 4, .upright = true},
    {.spriteIds = {kFireColumns}, .frames = 7, .upright = true},
    {.spriteIds = {kFactionStorm}, .frames = 6, .upright = true},
};

const Flipbook* flipbookOf(int spriteId) {
    for (const Flipbook& book : kFlipbooks) {
        if (std::ranges::find(book.spriteIds, spriteId) != book.spriteIds.end()) return &book;
    }
    return nullptr;
}

/// Two of the hero's skills borrow the pictures of another.
int heroSprite(int spriteId) {
    // Only the picture is borrowed. The record keeps the skill's own id, which prepare() takes
    // from the launch.
    return spriteId == kTrapWall ? kFireColumns : spriteId == kMountMagic ? kMountPhysical : spriteId;
}

std::string framePrefix(std::string_view family, int spriteId) {
    return std::string(family) + std::to_string(spriteId) + "_";
}

/// Appends a new record; null when the list is full.
template <class Record>
Record* append(Projectiles::List<Record>& list, std::size_t most) {
    // The record sits on the heap behind a shared_ptr, so the returned pointer stays good when the
    // list grows. Once the list drops the record, it may dangle.
    return list.size() < most ? list.emplace_back(std::make_shared<Record>()).get() : nullptr;
}

}  // namespace

void Projectiles::prepare(FireObject& shot, int spriteId, const Launch& launch) {
    shot.skillId = launch.skillId;
    shot.blow = launch.blow;
    shot.delayFrames = launch.delayFrames;
    shot.lifeFrames = launch.lifeFrames;
    shot.hitCooldown = launch.hitCooldown;
    shot.hitsLeft = launch.hitsLeft;
    shot.homingUid = launch.homingUid;
    // Angles run clockwise from straight up: 90 at speed 4 gives a velocity of about (4, 0), and
    // 180 points down.
    shot.velocity = along(static_cast<float>(launch.angle)) * launch.speed;
    shot.place({.at = launch.position, .z = kShotZ});

    const std::string prefix = framePrefix("fireicon", spriteId);
    shot.setFrame(prefix + "1.png");
    const Flipbook* book = flipbookOf(spriteId);
    if (book) {
        Act pages = act::animate(prefix, book->frames, book->secondsPerFrame);
        shot.run(book->loops ? act::forever(std::move(pages)) : std::move(pages));
    }
    // An upright sprite is not turned, though its velocity still follows the angle.
    if (!book || !book->upright) shot.setRotation(static_cast<float>(launch.angle));
    // A delayed shot is in its list, and counts towards the cap, but does not join the map yet.
    if (shot.delayFrames < 1) world_.map.root->addChild(share(shot));
}

FireObject* Projectiles::addFire(const Launch& launch) {
    FireObject* shot = append(heroFires, kMostHeroShots);
    if (shot) prepare(*shot, heroSprite(launch.spriteId), launch);
    return shot;
}

FireObject2* Projectiles::addFire2(const Launch& launch, const Striker& striker, Team team) {
    FireObject2* shot = append(team == Team::Enemies ? enemyFires : allyFires, kMostActorShots);
    if (!shot) return nullptr;
    shot->striker = striker;
    // Stored apart from the position, which changes in flight, because an orbit needs a fixed
    // centre.
    shot->launchPoint = launch.position;
    prepare(*shot, launch.spriteId, launch);
    return shot;
}

FireHieuungObject* Projectiles::addFireHieuung(const SparkRing& kind, Vec2 position, int angle, Team team) {
    FireHieuungObject* spark = append(effectsOf(team), kMostSparks);
    if (!spark) return nullptr;
    spark->statusKind = kind.statusKind;
    spark->statusValue = kind.statusValue;
    spark->lifeFrames = kind.lifeFrames;
    spark->hitsLeft = kSparkHits;
    spark->velocity = along(static_cast<float>(angle)) * kind.speed;

    const std::string prefix = framePrefix("firehieuung", kind.spriteId);
    spark->setFrame(prefix + "1.png");
    if (kind.spriteId == kBossCurse) spark->run(act::forever(act::animate(prefix, 8, 0.1f)));
    spark->setRotation(static_cast<float>(angle));
    spark->setPosition(position);
    world_.map.root->addChild(share(*spark), kShotZ);
    return spark;
}

void Projectiles::addSparkRing(const SparkRing& ring, Vec2 centre, Team team) {
    // The ring is dropped, not postponed, while even one spark of the team is left, so rings do
    // not pile up.
    if (!effectsOf(team).empty()) return;
    for (int place = 0; place < ring.count; ++place) {
        // The step is in whole degrees: 8 sparks stand 45 apart before the jitter, 7 stand 51. A
        // count of 0 never enters the loop, so it is not divided by. Sparks beyond the cap of 20
        // are refused one by one.
        const float angle = static_cast<float>(360 / ring.count * place) + world_.random.unit() * ring.jitter;
        addFireHieuung(ring, centre, toInt(angle), team);
    }
}

FireNoneObject* Projectiles::addFireNone(int spriteId, int lifeFrames, Vec2 position) {
    FireNoneObject* mark = append(plainEffects, kMostMarks);
    if (!mark) return nullptr;
    mark->lifeFrames = lifeFrames;
    mark->setFrame(framePrefix("firenone", spriteId) + "1.png");
    mark->setPosition(position);
    world_.map.root->addChild(share(*mark), kShotZ);
    return mark;
}

Projectiles::List<FireHieuungObject>& Projectiles::effectsOf(Team team) {
    return team == Team::Enemies ? enemyEffects : team == Team::Allies ? allyEffects : heroEffects;
}

// flyAll bears having its list emptied during a step: it holds its own shared_ptr to the current
// record and returns without touching the list once the visit is over. Sprites are not taken off
// the map's root here.
void Projectiles::clear() {
    heroFires.clear();
    enemyFires.clear();
    allyFires.clear();
    heroEffects.clear();
    enemyEffects.clear();
    allyEffects.clear();
    plainEffects.clear();
}

}  // namespace velor
