#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/geometry.h"

namespace velor {

/// The physics world of one map: no gravity, a wall around it, and circles in it. It takes and gives map points.
class Physics {
public:
    static constexpr float kPointsPerMetre = 32;

    static b2Vec2 toMetres(Vec2 point) { return {point.x / kPointsPerMetre, point.y / kPointsPerMetre}; }
    static Vec2 toPoints(b2Vec2 metres) { return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre}; }

    explicit Physics(Vec2 mapSize);

    b2Body* addCircle(Vec2 centre, float radius, b2BodyType type);
    void remove(b2Body* body) { world_.DestroyBody(body); }
    void step(float seconds);

private:
    b2World world_{b2Vec2{0, 0}};
};

}  // namespace velor
