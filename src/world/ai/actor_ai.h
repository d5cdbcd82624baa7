// What monsters and allies do next: wander, chase or attack. Their timers count frames.
#pragma once

namespace velor {

class MonterObject;
class World;

/// Whom an actor goes for, and how far away that is.
struct Quarry {
    MonterObject* actor = nullptr;
    int distance = 0;

    bool found() const { return actor && distance > 0; }
    /// Takes the candidate if it is the first, or strictly nearer.
    void consider(MonterObject& candidate, int candidateDistance) {
        if (!actor || candidateDistance < distance) *this = {&candidate, candidateDistance};
    }
};

/// One frame for each enemy; also finds the active one nearest to the hero, of those that do not outlast it (Wear)
/// while there are any. True ends the frame.
bool moveEnemies(World& world, Quarry& nearestToHero);

/// One frame for each ally. True ends the frame.
bool moveAllies(World& world);

}  // namespace velor
