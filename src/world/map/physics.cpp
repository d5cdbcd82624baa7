/*
 * Keeps Box2D in metres behind an interface in map points: four edges wall the map in, and circles
 * are added inside them.
 */
#include "world/map/physics.h"

#include <array>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>

namespace velor {

Physics::Physics(Vec2 mapSize) {
    const b2Vec2 size = toMetres(mapSize);
    // Whole metres only: 1000 points are 31.25 metres, so the wall stands at 31, which is point
    // 992.
    const float right = std::trunc(size.x);
    const float top = std::trunc(size.y);
    const std::array<b2Vec2, 4> corners{{{0, 0}, {right, 0}, {right, top}, {0, top}}};

    // A default definition is a static body at the origin, so the corners serve as they are.
    const b2BodyDef definition;
    b2Body* wall = world_.CreateBody(&definition);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[i], corners[(i + 1) % corners.size()]);
        wall->CreateFixture(&edge, 0);
    }
}

b2Body* Physics::addCircle(Vec2 centre, float radius, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(centre);
    b2Body* body = world_.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = radius / kPointsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    body->CreateFixture(&fixture);
    return body;
}

void Physics::step(float seconds) {
    constexpr int kIterations = 10;
    world_.Step(seconds, kIterations, kIterations);
}

}  // namespace velor
