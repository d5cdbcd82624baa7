#include "world/combat/hero_patterns.h"

#include <algorithm>

#include "core/player_class.h"
#include "engine/random.h"
#include "world/actors/actor_walk.h"
#include "world/combat/area_hits.h"
#include "world/combat/consumables.h"
#include "world/map/map_points.h"
#include "world/shots/blasts.h"
#include "world/shots/pattern_tables.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace skill;

constexpr float kBurstRadius = 90;
constexpr float kLightningRadius = 130;
/// An enemy nearer than this to the first strike is not struck again.
constexpr float kLightningGap = 30;
constexpr int kOrbitFramesPerLevel = 3;
constexpr int kLongestOrbit = 1500;
constexpr int kFrenzySeconds = 5;

/// When a blast's picture is mirrored.
enum class Mirror { Never, RightOfHero, LeftOfHero, FacingRight };

/// What an area skill does beyond its first burst.
struct AreaSkill {
    int id = 0;
    float echoRadius = 0;  ///< Of a second hit on the same spot, with `echoTimes` / `echoOver` of the damage.
    int echoTimes = 1;
    int echoOver = 1;
    Mirror mirror = Mirror::Never;
    float starRadius = 0;  ///< Of the four further bursts of a star.
};

constexpr AreaSkill kAreaSkills[]{
    {kPoisonCloud, 110},
    {kFireNova, 150},
    {kFlamePillar, 110},
    {kNovaRing, 150},
    {kLunge, 110, 1, 3, Mirror::RightOfHero},
    {kUppercut, 110, 1, 3, Mirror::RightOfHero},
    {kCleave, 110, 1, 2, Mirror::LeftOfHero},
    {kHeavySlash, 110, 1, 2, Mirror::LeftOfHero},
    {kOrbitingBlades, 130, 1, 1, Mirror::FacingRight},
    {kSweep, 130, 1, 2},
    {kGroundSlam, 135, 2, 1},
    {kFlameStrike, 110, 1, 3, Mirror::LeftOfHero},
    {kSavageStrike, 110, 1, 2, Mirror::RightOfHero},
    {kJab, 130, 1, 2, Mirror::LeftOfHero},
    {kHook, 130, 1, 2, Mirror::LeftOfHero},
    {.id = kFlameStar, .starRadius = kBurstRadius},
    {.id = kStormStar, .starRadius = kBurstRadius},
    {.id = kQuakeStar, .starRadius = kBurstRadius},
    {.id = kHexStar, .starRadius = 120},
};

/// One cast of an area skill. Any of its hits may end the visit; what is left of it is then left out.
class AreaCast {
public:
    AreaCast(World& world, const Cast& cast)
        : world_(world),
          cast_(cast),
          visit_(world.visit()),
          centre_(centreOfBlast(cast)),
          facesRight_(world.map.heroActor->facesRight()) {}

    void run() {
        const int id = cast_.shot.skillId;
        const auto* row = std::ranges::find(kAreaSkills, id, &AreaSkill::id);
        const AreaSkill extras = row == std::end(kAreaSkills) ? AreaSkill{} : *row;

        burst(centre_, kBurstRadius, isMirrored(extras.mirror));
        if (extras.echoRadius > 0) echo(extras);
        if (extras.starRadius > 0) {
            for (const Vec2 point : starPoints(cast_.caster, centre_)) burst(point, extras.starRadius);
        }
        if (id == kChainLightning) chain();

        const Pattern* shots = id == kOrbitingBlades ? &orbitingBlades(facesRight_) : heroPattern(SkillType::Area, id);
        if (shots && !visit_.over()) firePattern(world_, *shots, cast_, cast_.caster);
    }

private:
    bool isMirrored(Mirror mirror) const {
        return (mirror == Mirror::RightOfHero && centre_.x > cast_.caster.x) ||
               (mirror == Mirror::LeftOfHero && centre_.x < cast_.caster.x) ||
               (mirror == Mirror::FacingRight && facesRight_);
    }

    void burst(Vec2 point, float radius, bool mirrored = false) {
        if (visit_.over()) return;
        addSkillNo2(*world_.map.root, cast_.shot.skillId, point, mirrored);
        checkSkillNo(world_, cast_.shot.blow, point, radius, cast_.shot.hitsLeft);
    }

    void echo(const AreaSkill& extras) {
        if (visit_.over()) return;
        Blow blow = cast_.shot.blow;
        blow.damage = saturate(std::int64_t{blow.damage} * extras.echoTimes / extras.echoOver);
        checkSkillNo(world_, blow, centre_, extras.echoRadius, cast_.shot.hitsLeft);
    }

    /// Strikes the enemies around the hero, and the ground with what strikes are left.
    void chain() {
        int strikes = kLightningStrikes;
        walkUntil(world_.map.enemies, [&](const MonterObject& enemy) {
            const Vec2 point = enemy.position();
            if (glm::distance(point, cast_.caster) <= kLightningReach &&
                glm::distance(point, centre_) >= kLightningGap) {
                burst(point, kLightningRadius);
                --strikes;
            }
            return strikes == 0 || visit_.over();
        });
        for (; strikes > 0; --strikes) burst(scatter(cast_.caster, kLightningReach, world_.random), kLightningRadius);
    }

    World& world_;
    const Cast& cast_;
    World::Visit visit_;
    Vec2 centre_;
    bool facesRight_;
};

/// The swarm may be ready again at once, and may throw the hero into a frenzy.
void rollSwarmLuck(World& world, int level) {
    SkillObjectOpen* swarm = world.player.skillOpens.find(kFactionSwarm);
    if (world.random.chance(static_cast<float>(2 * level)) && swarm) {
        swarm->cooldownLeft = 0;
        world.host.ring().updateTimeControl(kFactionSwarm, 0, true);
    }
    if (world.random.chance(static_cast<float>(3 * level))) addHotro(world, kFactionFrenzy, 1, kFrenzySeconds);
}

}  // namespace

void addFire(World& world, SkillType type, Cast cast) {
    const int id = cast.shot.skillId;
    if (isFactionSkill(id) && id != ofFactionManual(world.character().thelucChoice)) return;
    if (type == SkillType::Area) {
        AreaCast(world, cast).run();
        return;
    }
    const Pattern* pattern = heroPattern(type, id);
    if (!pattern) return;
    if (id == kFactionOrbit) {
        cast.shot.lifeFrames = std::min(cast.shot.lifeFrames + kOrbitFramesPerLevel * cast.level, kLongestOrbit);
    }
    firePattern(world, *pattern, cast, type == SkillType::Flying ? startOfFlight(cast) : cast.caster);
    if (id == kFactionSwarm) rollSwarmLuck(world, cast.level);
}

}  // namespace velor
