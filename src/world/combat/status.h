// Status effects ("hiệu ứng"). Each element has one; its time counts frames.
#pragma once

#include "core/ids/skills.h"

namespace velor {

class MonterObject;
class World;
struct Blow;

/// Tests a blow that has landed on a monster or an ally for its status, which then lasts `extraFrames` longer.
void updateHieuung2(World& world, MonterObject& actor, const Blow& blow, int extraFrames);

/// The same for the hero.
void updateHieuung(World& world, int damage, Element element);

/// Lays a status, untested, in place of the current one.
void inflictStatus(MonterObject& actor, Element status, int frames);

/// Frees the actor of its status, with its tint and its poison.
void endStatus(MonterObject& actor);

}  // namespace velor
