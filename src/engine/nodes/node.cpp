/*
 * Keeps the scene as a tree in which parents own what lies below them, and carries entering,
 * leaving, removal and drawing down that tree. A parent's `children_` owns in order of adding,
 * while `drawOrder_` points at the same nodes and is sorted when next asked for. Whatever may give
 * a node work ends in `enrol`, which lists it with the stage for stepping. Removal takes a node
 * out of the scene first and runs `onRemoved` after, so hooks meet a tree that has already
 * changed.
 */
#include "engine/nodes/node.h"

#include <algorithm>
#include <cassert>

#include "engine/act_step.h"
#include "engine/agenda.h"
#include "engine/render/paint.h"
#include "engine/stage.h"

namespace velor {
namespace {

using NodeList = std::vector<std::shared_ptr<Node>>;

/// Null if the list does not hold the node.
std::shared_ptr<Node> takeFrom(NodeList& list, const Node* node) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& held) { return held.get() == node; });
    if (found == list.rend()) return nullptr;
    std::shared_ptr<Node> taken = std::move(*found);
    // A reverse iterator's `base` lies one element further on, so the iterator is advanced first:
    // with three nodes and the last one found, this erases index 2.
    list.erase(std::next(found).base());
    return taken;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Someone else may still hold one of them.
    for (const auto& child : children_) child->parent_ = nullptr;
    for (const auto& part : parts_) part->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child) {
    assert(child && child.get() != this);
    // Detaching comes first even when this is already the parent: the child then moves to the end
    // and gets a new arrival number.
    child->detach();
    Node& added = *child;
    added.parent_ = this;
    added.arrival_ = arrivals_++;
    children_.push_back(std::move(child));
    drawOrder_.push_back(&added);
    drawOrderStale_ = true;
    // Last, since `onEnter` hooks may look at the parent and its lists.
    if (stage_) added.enter(*stage_);
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
    child->setZ(z);
    addChild(std::move(child));
}

void Node::addChild(std::shared_ptr<Node> child, int z, Tag tag) {
    child->setTag(tag);
    addChild(std::move(child), z);
}

void Node::addPart(std::shared_ptr<Node> part) {
    part->detach();
    Node& added = *part;
    added.parent_ = this;
    parts_.push_back(std::move(part));
    if (stage_) added.enter(*stage_);
}

void Node::removePart(Node* part) {
    if (part && part->parent_ == this) part->removeFromParent();
}

void Node::detach() {
    if (!parent_) return;
    Node& parent = *std::exchange(parent_, nullptr);
    std::shared_ptr<Node> self = takeFrom(parent.children_, this);
    if (self) {
        std::erase(parent.drawOrder_, this);
    } else {
        self = takeFrom(parent.parts_, this);
    }
    leave();
    Stage::retire(std::move(self));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Owns the node through `cleanUp`, when the parent's pointer has been given away.
    const std::shared_ptr<Node> self = shared_from_this();
    detach();
    cleanUp();
}

void Node::removeChild(Tag tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    // Swapped out first, so children that a hook adds here land in a fresh list.
    const NodeList removed = std::exchange(children_, {});
    drawOrder_.clear();
    for (const auto& child : removed) {
        child->parent_ = nullptr;
        child->leave();
        Stage::retire(child);
    }
    for (const auto& child : removed) {
        // A hook of an earlier child may have given this one a new parent; its acts then go on.
        if (!child->parent_) child->cleanUp();
    }
}

Node* Node::findChild(Tag tag) const {
    // Untagged children carry `kNoTag` too, and the first of them would be found.
    if (tag == kNoTag) return nullptr;
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (std::exchange(drawOrderStale_, false)) {
        // An insertion sort: from one frame to the next, few children change places.
        const auto behind = [](const Node* a, const Node* b) {
            return std::pair(a->z_, a->arrival_) < std::pair(b->z_, b->arrival_);
        };
        for (auto next = drawOrder_.begin(); next != drawOrder_.end(); ++next) {
            if (next == drawOrder_.begin() || !behind(*next, *(next - 1))) continue;
            // Everything before `next` is sorted. With z 0, 2, 5, 1 the search stops at 2, and the
            // rotation gives 0, 1, 2, 5.
            std::rotate(std::upper_bound(drawOrder_.begin(), next, *next, behind), next, next + 1);
        }
    }
    return drawOrder_;
}

/// Visits the parts and children. It walks a copy, since the visitor runs hooks that may change them.
template <class Visitor>
void Node::forEachBelow(Visitor visitor) {
    NodeList below = parts_;
    below.insert(below.end(), children_.begin(), children_.end());
    for (const auto& node : below) {
        if (node->parent_ == this) visitor(*node);
    }
}

void Node::enter(Stage& stage) {
    stage_ = &stage;
    enrol();
    forEachBelow([this](Node& node) {
        // A hook may have taken this node off the stage, or have added the child and so entered it
        // already.
        if (stage_ && !node.stage_) node.enter(*stage_);
    });
    if (stage_) onEnter();
}

void Node::leave() {
    if (!std::exchange(stage_, nullptr)) return;
    for (const auto& part : parts_) part->leave();
    for (const auto& child : children_) child->leave();
}

void Node::cleanUp() {
    onRemoved();
    // After the hook, so that acts it started are stopped as well.
    stopActs();
    unscheduleAll();
    forEachBelow([](Node& node) { node.cleanUp(); });
}

void Node::place(const Placement& placement) {
    setPosition(placement.at);
    setZ(placement.z);
    if (placement.tag != kNoTag) setTag(placement.tag);
    if (placement.scale) setScale(*placement.scale);
    if (placement.anchor) setAnchor(*placement.anchor);
    if (placement.color) setColor(*placement.color);
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->drawOrderStale_ = true;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 gives 255, not 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Affine Node::transform() const {
    const Vec2 pivot = box_.origin + anchor_ * box_.size;
    Affine result = Affine::from(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    // Brings the pivot onto the position. An unscaled, unturned box of 100 by 50 with a centred
    // anchor has its pivot at (50, 25); placed at (200, 100), its origin goes to (150, 75), or by
    // corner to (200, 100).
    result.origin -= result.turn(pivot);
    return result;
}

Affine Node::windowTransform() const {
    return parent_ ? parent_->windowTransform() * transform() : transform();
}

void Node::visit(Renderer& renderer, const Paint& inherited) {
    // The tint is passed on as it came, without this node's colour and opacity.
    if (visible_) drawTree(renderer, {inherited.transform * transform(), inherited.tint});
}

void Node::drawTree(Renderer& renderer, const Paint& paint) {
    const std::vector<Node*>& order = childrenInDrawOrder();
    auto next = order.begin();
    for (; next != order.end() && (*next)->z_ < 0; ++next) (*next)->visit(renderer, paint);
    if (opacity_ > 0) draw(renderer, {paint.transform, paint.tint * Tint::of(color_, opacity_)});
    for (; next != order.end(); ++next) (*next)->visit(renderer, paint);
}

Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>();
    return *agenda_;
}

void Node::run(Act act) {
    // Starts at once, even off the stage; further steps wait until `enter` enrols the node.
    act.step().start(*this);
    agenda().addAct(std::move(act), stage_ ? stage_->stepCount() : 0);
    enrol();
}

void Node::stopActs() {
    if (agenda_) agenda_->stopActs();
}

void Node::schedule(Tag key, float interval, std::function<void(float)> tick) {
    agenda().addTimer(key, interval, true, std::move(tick), stage_ ? stage_->stepCount() : 0);
    enrol();
}

void Node::scheduleOnce(Tag key, float delay, std::function<void()> callback) {
    const auto tick = [callback = std::move(callback)](float) { callback(); };
    agenda().addTimer(key, delay, false, tick, stage_ ? stage_->stepCount() : 0);
    enrol();
}

void Node::unschedule(Tag key) {
    if (agenda_) agenda_->stopTimer(key);
}

void Node::unscheduleAll() {
    if (agenda_) agenda_->stopTimers();
}

bool Node::isScheduled(Tag key) const {
    return agenda_ && agenda_->hasTimer(key);
}

void Node::setAnimating(bool animating) {
    animating_ = animating;
    enrol();
}

bool Node::hasWork() const {
    return stage_ && (animating_ || (agenda_ && !agenda_->empty()));
}

void Node::enrol() {
    // Off the stage this returns before `shared_from_this`, which would throw in a constructor
    // that calls `setAnimating`.
    if (enrolled_ || !hasWork()) return;
    enrolled_ = true;
    stage_->busyNodes_.push_back(shared_from_this());
}

void Node::step(float seconds) {
    if (stage_ && animating_) animate(seconds);
    // `animate` may have taken the node out of the scene, so the stage is tested again.
    if (stage_ && agenda_) agenda_->step(*this, seconds, stage_->stepCount());
}

}  // namespace velor
