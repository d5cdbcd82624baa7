/*
 * Shows the burst of a skill as a flipbook that plays once on the map. addSkillNo2 finds the row
 * of its type in kBlasts, builds the frame names from it, places the sprite and starts an action
 * that plays the frames and then removes the sprite. No state is kept between calls, so the look
 * of a burst is decided by its row alone.
 */
#include "world/shots/blasts.h"

#include <algorithm>
#include <string>

#include "core/ids/skills.h"
#include "engine/nodes/sprite.h"
#include "engine/numbers.h"

namespace velor {
namespace {

using namespace skill;

constexpr int kAboveActors = 3500;
/// Less the height on the map: just behind an actor that stands on the same spot.
constexpr int kAmongActors = 2995;
constexpr int kSlamRipple = 30155;

// Rows often give only the type and the frame count. `shownType` starts as a copy of `type`, which
// must therefore stay declared before it; only a burst that borrows the frames of another type
// names it.
struct BlastLook {
    int type;
    int frames;
    float anchorY = 0.25f;
    bool onGround = false;
    int shownType = type;
    float scale = 1;
};

constexpr BlastLook kBlasts[]{
    {kPlainAttackBase + 1, 6},
    {kPlainAttackBase + 2, 6},
    {kPlainAttackBase + 3, 6},
    {kPlainAttackBase + 4, 6},
    {kPlainAttackBase + 5, 6},
    {.type = kFireBurst, .frames = 6, .shownType = kPlainAttackBase + 1},
    {.type = kGroundBurst, .frames = 6, .shownType = kPlainAttackBase + 1},
    {.type = kSkyBurst, .frames = 6, .shownType = kPlainAttackBase + 1},
    {kFrostBurst, 6, 0.1f},
    {kMeteorShower, 5, 0.5f},
    {kFlameStar, 12, 0.5f},
    {kPoisonCloud, 6, 0.1f},
    {kFireNova, 6},
    {kFlamePillar, 15, 0.15f},
    {kGreatBolts, 5, 0.5f},
    {kIceShards, 5, 0.5f},
    {kNovaRing, 12},
    {kLunge, 5},
    {kUppercut, 3},
    {kCleave, 4},
    {kHeavySlash, 6},
    {kOrbitingBlades, 6},
    {.type = kSweep, .frames = 8, .anchorY = 0.45f, .onGround = true},
    {kGroundSlam, 6},
    {kHealingBurst, 12},
    {kArrowRain, 5, 0.5f},
    {kFlameStrike, 4},
    {kSavageStrike, 7},
    {kStormStar, 5, 0.1f},
    {kArcaneBurst, 9, 0.5f},
    {kBendingArcs, 7},
    {kQuakeStar, 9},
    {kDrainLife, 18},
    {.type = kHexStar, .frames = 7, .anchorY = 0.5f, .onGround = true},
    {kPulsingOrbs, 11, 0.5f},
    {kJab, 6},
    {kHook, 5, 0.5f},
    {kShockPunch, 6},
    {.type = kChainLightning, .frames = 9, .scale = 0.5f},
    {kFactionWall, 7},
    {.type = kFactionSwarm, .frames = 5, .anchorY = 0.5f, .shownType = kMeteorShower},
    {.type = kMountPhysical, .frames = 10, .anchorY = 0.5f, .onGround = true},
    {.type = kMountMagic, .frames = 10, .anchorY = 0.45f, .onGround = true},
    {.type = kSlamRipple, .frames = 6, .anchorY = 0.5f, .onGround = true},
};

/// A short blast takes half a second; a long one plays at twenty frames a second.
float secondsPerFrame(int frames) {
    // The two rules meet at ten frames, which last 0.5 seconds; eighteen last 0.9.
    return frames > 9 ? 0.05f : 0.5f / static_cast<float>(frames);
}

}  // namespace

Sprite* addSkillNo2(Node& mapRoot, int type, Vec2 position, bool mirrored) {
    const auto* look = std::ranges::find(kBlasts, type, &BlastLook::type);
    if (look == std::end(kBlasts)) return nullptr;

    const std::string prefix = "fireno" + std::to_string(look->shownType) + "_";
    // A ground burst is drawn further forward the lower it lies: 2695 at y 300, but 2895 at y 100.
    // The others ignore y.
    auto& blast = mapRoot.add<Sprite>({.at = position,
                                       .z = look->onGround ? kAmongActors - toInt(position.y) : kAboveActors,
                                       .scale = look->scale,
                                       .anchor = Vec2{0.5f, look->anchorY}},
                                      prefix + "1.png");
    // The flip has to keep the row's scale: a mirrored chain lightning gets -0.5, not -1.
    if (mirrored) blast.setScaleX(-look->scale);
    // The sprite leaves the map by itself when the frames end, so callers should not hold on to
    // the returned pointer.
    blast.run(act::sequence(act::animate(prefix, look->frames, secondsPerFrame(look->frames)), act::removeSelf()));
    return &blast;
}

}  // namespace velor
