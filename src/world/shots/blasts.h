#pragma once

#include "engine/geometry.h"

namespace velor {

class Node;
class Sprite;

/// Plays the explosion ("nổ") of a skill once on the map's root. It is only a picture. Null for a type that has none.
Sprite* addSkillNo2(Node& mapRoot, int type, Vec2 position, bool mirrored = false);

}  // namespace velor
