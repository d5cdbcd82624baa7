#pragma once

#include <array>
#include <string_view>

#include "core/figures/figures.h"
#include "engine/nodes/sprite.h"
#include "world/actors/actor_stats.h"
#include "world/actors/wear.h"

class b2Body;

namespace velor {

class RuneClass;

/// Plays a movement from its start.
void changeAnimationEp(Armature& armature, std::string_view movement, bool loop);

/// The z of whatever stands at that height of the map: the lower, the nearer.
int depthAt(float y);

enum class Side { Hero, Enemy, Ally };

/// A curse on an actor.
struct Debuff {
    int skillId = 0;  ///< 0 in a free slot.
    int level = 0;
    int ticksLeft = 0;
};

/// An actor: the hero, an enemy or an ally. MapClass makes, steers and removes them. A removed one may still be read
/// until the frame ends.
class MonterObject : public Sprite, public ActorStats {
public:
    static constexpr int kHeroUid = -1;
    static constexpr float kBoxSize = 80;
    /// How much higher a mount puts what floats above the hero's feet.
    static constexpr float kSaddleLift = 32;
    /// The tag of the hero's aura skill; the aura of any other effect has auraTag.
    static constexpr int kSkillAuraTag = 12;
    static constexpr int auraTag(int effectId) { return effectId + 1001; }

    MonterObject(const ActorStats& stats, Side side);

    Side side;
    int attackRange = 0;

    Element statusType = Element::Neutral;
    int statusDot = 0;    ///< Poison damage per tick.
    int statusTicks = 0;  ///< Frames that the status has left.
    std::array<Debuff, 3> debuffs{};

    // The AI's timers count frames.
    int chaseTimer = 0;
    int attackTimer = 0;
    int wanderTimer = 0;
    bool moving = false;
    float heading = 0;  ///< Of the last steering, in radians clockwise from the right.
    Wear wear;          ///< How its fights with auto-play have gone.

    // In a ranked battle
    int score = 0;
    int kills = 0;
    int deaths = 0;

    float figureScale = 0;  ///< The figure faces left at this x scale.
    Armature* armature = nullptr;
    RuneClass* hpBar = nullptr;  ///< The hero has none.
    b2Body* body = nullptr;      ///< Null once it has been removed.
    Watch<Sprite> miniIcon;

    bool isActive() const { return uid != 0; }
    bool isOnMap() const { return body != nullptr; }
    /// Stunned or petrified.
    bool isHeld() const { return statusType == Element::Force || statusType == Element::Earth; }
    /// What shots must touch, in map points.
    Rect hitBox() const { return Rect::around(position(), {kBoxSize, kBoxSize}); }

    /// Shows `hp` and `maxHp` on the bar.
    void showHp();
    /// Adds to `hp` up to `maxHp`, and shows it. The amount may be negative.
    void gainHp(int amount);
    /// Restores all of `hp`, as for one that rises again; how its fights with auto-play went is forgotten.
    void refill();
    /// Tints the bar: green for an actor that does not fight the hero.
    void showFriendly(bool friendly);

    /// Takes the place that the physics gave its body.
    void followBody();
    /// Puts the actor and its body there at once.
    void teleport(Vec2 where);
    /// Gives the body a new velocity by that impulse.
    void push(Vec2 impulse);
    /// Stops the body and clears `moving`. Plays nothing.
    void halt();
    void face(bool right);
    bool facesRight() const;
    /// Plays a movement of the figure.
    void changeHeroEp(std::string_view movement, bool loop);

    /// Adds the looping aura of an effect, if it has one. Tag 0 stands for the effect's auraTag.
    void addBuff2(int effectId, int tag = 0, bool mounted = false);
    void removeBuff(int effectId);
    /// Frees the slot and undoes its curse, whose definition may be missing.
    void liftDebuff(Debuff& slot, const SkillObjectOpen* curse);
};

}  // namespace velor
