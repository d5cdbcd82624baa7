// The animated figures of heroes, monsters, NPCs and wings.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/figures/figure_book.h"
#include "engine/nodes/armature.h"

namespace velor {

class Sprite;
struct PlayerClass;

namespace movement {
constexpr std::string_view kStand = "stand01";
constexpr std::string_view kMove = "move";
constexpr std::string_view kAttack = "attack";
}  // namespace movement

/// A new figure at `at`, not yet added to anything: the one of PlayerClass::figures that shows `id`, on the anchor
/// that the book gives it. It stands, and does so again after each movement that ends.
std::shared_ptr<Armature> getAnimation(const PlayerClass& player, FigureKind kind, int id, Vec2 at);

/// Makes the armature go back to standing after each movement that ends.
void standAfterMovements(Armature& armature);

/// The flapping wings of item `wingId`, at the size and height (x is 0) that they have on the map. Null for any other
/// item.
std::shared_ptr<Armature> makeWings(const PlayerClass& player, int wingId);

/// A new instance of a loaded skeleton, by its entry in PlayerClass::wingSkeletons or effectSkeletons.
std::shared_ptr<Armature> makeSkeleton(std::string_view path);

/// Replaces the sprite's acts by the frames "<prefix>1.png" to "<prefix><count>.png": for ever, or once and then
/// `finished`.
void playerRun(Sprite& sprite, std::string_view prefix, int count, float secondsPerFrame, bool loop,
               std::function<void()> finished = {});

}  // namespace velor
