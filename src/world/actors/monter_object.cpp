/*
 * Keeps the parts of one actor in step: its stats with the bar, its node with the physics body,
 * and its figure with the way it faces. In ordinary movement the body leads and `followBody`
 * copies its place; `teleport` sets both. The hero has no bar and a removed actor no body, so both
 * are checked for null before use.
 */
#include "world/actors/monter_object.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/rune_class.h"
#include "core/widgets/style.h"
#include "engine/numbers.h"
#include "world/map/physics.h"

namespace velor {

void changeAnimationEp(Armature& armature, std::string_view movement, bool loop) {
    armature.play(movement, loop ? Armature::Loop::Forever : Armature::Loop::Once);
}

int depthAt(float y) {
    // An actor at y 100 gets 2900 and covers one at y 400, which gets 2600.
    return toInt(3000 - y);
}

MonterObject::MonterObject(const ActorStats& stats, Side side)
    : Sprite("mvmonterstand1.png", {kBoxSize, kBoxSize}), ActorStats(stats), side(side) {}

void MonterObject::showHp() {
    if (!hpBar) return;
    hpBar->setMax(maxHp);
    hpBar->setValue(hp);
}

void MonterObject::gainHp(int amount) {
    // The sum is made in 64 bits so that it cannot overflow. There is no lower limit: 30 with -50
    // gives -20.
    hp = std::min(saturate(std::int64_t{hp} + amount), maxHp);
    showHp();
}

void MonterObject::refill() {
    hp = maxHp;
    wear = {};  // Whole again, as a new one.
    showHp();
}

void MonterObject::showFriendly(bool friendly) {
    if (hpBar) hpBar->fill().setColor(friendly ? color::kGreen : color::kWhite);
}

void MonterObject::followBody() {
    if (!body) return;
    setPosition(Physics::toPoints(body->GetPosition()));
    setZ(depthAt(position().y));
}

void MonterObject::teleport(Vec2 where) {
    if (body) body->SetTransform(Physics::toMetres(where), body->GetAngle());
    setPosition(where);
    setZ(depthAt(where.y));
}

void MonterObject::push(Vec2 impulse) {
    if (!body) return;
    // Without this reset, repeated pushes would add up and the actor would keep gaining speed.
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void MonterObject::halt() {
    moving = false;
    if (!body) return;
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
}

void MonterObject::face(bool right) {
    const float scale = std::abs(figureScale);
    armature->setScaleX(right ? -scale : scale);
}

bool MonterObject::facesRight() const {
    return armature->scale().x < 0;
}

void MonterObject::changeHeroEp(std::string_view movement, bool loop) {
    changeAnimationEp(*armature, movement, loop);
}

void MonterObject::liftDebuff(Debuff& slot, const SkillObjectOpen* curse) {
    removeBuff(slot.skillId);
    if (curse) updateBuaMonter(*this, *curse, slot.level, -1);
    // Cleared last, because the steps above still read the slot.
    slot = {};
}

}  // namespace velor
