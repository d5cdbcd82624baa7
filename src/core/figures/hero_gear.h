// What a hero's figure holds and rides.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ids/heroes.h"
#include "engine/geometry.h"

namespace velor {

class Armature;
class Sprite;
struct PlayerClass;

/// A weapon code is the main weapon's item id plus this times the off-hand item's.
constexpr int kOffHandFactor = 10000;
/// Of a weapon's icon in a hand.
constexpr float kHeldWeaponScale = 1.5f;

/// Where a hand holds a weapon's picture, and how the picture is turned.
struct Grip {
    Vec2 anchor{0, 0};
    float rotation = 0;

    bool operator==(const Grip&) const = default;
};

/// A class's rig has two bones for the main weapon; `second` asks for the grip of the second.
Grip weaponGrip(HeroClass heroClass, int icon, bool second);
/// The picture of a weapon in a hand, by the item icon that it borrows.
std::string heldWeaponFrame(int icon);

/// The names of the two bones that hold the main weapon; empty for no class.
std::array<std::string_view, 2> weaponBones(HeroClass heroClass);

/// Hides a bone's own pictures behind an empty holder, to which a weapon can be added. Null if there is no such bone.
Sprite* emptyBone(Armature& hero, std::string_view boneName);

/// Puts the weapons of `weaponCode` into the hero's hands, in place of what they held. False if it names none.
bool changeWeporn(const PlayerClass& player, HeroClass heroClass, Armature& hero, int weaponCode);

/// Seats the hero on a mount of kind 1 to 4, or on the ground for kind 0, and sets the figure's height in its actor.
/// Gives the mount's figure, which does the walking; null on foot.
Armature* changeMount(const PlayerClass& player, HeroClass heroClass, Armature& hero, int mountKind, bool moving);

}  // namespace velor
