/*
 * Builds a tree of bones from shared rig data, runs one movement's clock and draws the bones'
 * pictures or their replacements. The constructor measures the first pose for the node's box and
 * anchor, then leaves the figure at rest until play(). animate() deals with time and endings
 * alone; pose() turns time_ into transforms, opacities and picture indices when draw() or
 * posedPosition() needs them. bones_ keeps parents ahead of children, which pose() and
 * removeBone() depend on. bonesByZ_ caches the draw order and must be cleared when bones or their
 * z change.
 */
#include "engine/nodes/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/act_step.h"
#include "engine/assets.h"
#include "engine/formats/rig_keys.h"
#include "engine/numbers.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/strings.h"

namespace velor {
namespace {

/// A bone's picture, and its untrimmed box in the bone's space.
struct ShownPicture {
    const Frame* frame = nullptr;
    Rect box;
};

ShownPicture pictureOf(const Rig& rig, int bone, int picture) {
    if (bone < 0 || picture < 0 || picture >= std::ssize(rig.frames[bone])) return {};
    const Frame* frame = rig.frames[bone][picture];
    if (!frame) return {};
    // Puts the anchor at the bone's origin: a 40 by 20 frame anchored at (0.5, 0.5) gets a box
    // starting at (-20, -10).
    return {frame, {-rig.bones[bone].pictures[picture].anchor * frame->size, frame->size}};
}

}  // namespace

void Bone::setDisplay(std::shared_ptr<Node> display) {
    if (display.get() == display_) return;
    owner_->removePart(std::exchange(display_, display.get()));
    if (display) owner_->addPart(std::move(display));
}

void Bone::setZ(int z) {
    z_ = z;
    owner_->bonesByZ_.clear();
}

void Bone::restore() {
    // An added bone has no data and keeps its rest pose. The z is left as it was set.
    if (data_) rest_ = data_->rest;
    ignoresMovements_ = false;
}

Armature::Armature(std::string_view rigName) : Armature(Stage::current().assets().rig(rigName)) {}

Armature::Armature(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {
    if (!rig_) return;
    bones_.reserve(rig_->bones.size());
    for (const BoneData& data : rig_->bones) {
        Bone& bone = *bones_.emplace_back(std::make_unique<Bone>());
        bone.owner_ = this;
        // The rig must list a parent before its children, since this looks it up among the bones
        // built so far.
        bone.parent_ = data.parent < 0 ? nullptr : bones_[data.parent].get();
        bone.data_ = &data;
        bone.index_ = static_cast<int>(bones_.size()) - 1;
        bone.rest_ = data.rest;
        bone.z_ = data.z;
    }
    measure();
}

Armature::~Armature() = default;

/// Takes the box of the first movement's first pose, and anchors it so that the rig's origin is the node's position.
void Armature::measure() {
    // pose() reads movement_, so the first movement is chosen just for the measuring and dropped
    // again afterwards.
    movement_ = rig_->movements.empty() ? -1 : 0;
    pose();
    movement_ = -1;

    std::optional<Rect> box;
    for (const auto& bone : bones_) {
        const ShownPicture picture = pictureOf(*rig_, bone->index_, bone->picture_);
        if (!picture.frame || picture.frame->drawn.size.x <= 0 || bone->opacity_ <= 0) continue;
        const Rect bounds =
            bone->posed_.bounds({picture.box.origin + picture.frame->drawn.origin, picture.frame->drawn.size});
        box = box ? box->united(bounds) : bounds;
    }
    if (!box || box->size.x <= 0 || box->size.y <= 0) return;
    setLocalBox(*box);
    // A box from (-30, 0) of size 60 by 100 gives the anchor (0.5, 0).
    setAnchor(-box->origin / box->size);
}

std::string_view Armature::rigName() const {
    return rig_ ? std::string_view(rig_->name) : std::string_view();
}

void Armature::play(std::string_view movement, Loop loop) {
    if (!rig_) return;
    const auto found = std::ranges::find(rig_->movements, movement, &MovementData::name);
    if (found == rig_->movements.end()) {
        return Stage::current().assets().reportMissing("movement", formatText("%s of %s", movement, rig_->name));
    }
    play(static_cast<int>(found - rig_->movements.begin()), loop);
}

void Armature::play(int movementIndex, Loop loop) {
    if (!rig_) return;
    if (movementIndex < 0 || movementIndex >= std::ssize(rig_->movements)) {
        return Stage::current().assets().reportMissing("movement", formatText("%d of %s", movementIndex, rig_->name));
    }
    movement_ = movementIndex;
    loops_ = loop == Loop::AsAuthored ? rig_->movements[movement_].loops : loop == Loop::Forever;
    time_ = 0;
    finished_ = false;
    // Comes last, because resume() reads both movement_ and finished_.
    resume();
}

std::string_view Armature::movement() const {
    return movement_ < 0 ? std::string_view() : std::string_view(rig_->movements[movement_].name);
}

void Armature::animate(float seconds) {
    // Needs a chosen movement; resume() switches the animation on only when there is one.
    const float duration = rig_->movements[movement_].duration;
    time_ += seconds * speed_;
    if (time_ + kTimeTolerance < duration) return;
    if (loops_) {
        // Within the tolerance time_ may still be just short of the end; raising it to the
        // duration first makes it wrap to 0. With a duration of 1, a time of 2.25 becomes 0.25.
        time_ = std::fmod(std::max(time_, duration), duration);
        return;
    }
    time_ = duration;
    finished_ = true;
    // The state is settled before the handler runs, so a play() inside it stays in force, and no
    // member is touched after it.
    pause();
    // A copy, since the handler may replace itself.
    if (const Completion handler = onComplete_) handler(*this, movement());
}

Bone* Armature::bone(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? nullptr : found->get();
}

Bone& Armature::addBone(std::string_view name, std::string_view parentName) {
    auto added = std::make_unique<Bone>();
    added->owner_ = this;
    added->parent_ = parentName.empty() ? nullptr : bone(parentName);
    added->addedName_ = name;
    bonesByZ_.clear();
    // Appending keeps the new bone behind its parent.
    return *bones_.emplace_back(std::move(added));
}

void Armature::removeBone(std::string_view name) {
    if (Bone* found = bone(name)) removeBone(*found);
}

void Armature::removeBone(Bone& bone) {
    // Children stand behind their parent, so going backwards is safe for the index: a nested call
    // erases only entries at i or later.
    for (std::size_t i = bones_.size(); i-- > 0;) {
        if (bones_[i]->parent_ == &bone) removeBone(*bones_[i]);
    }
    bone.setDisplay(nullptr);
    bonesByZ_.clear();
    std::erase_if(bones_, [&](const auto& held) { return held.get() == &bone; });
}

Vec2 Armature::posedPosition(const Bone& bone) {
    // Poses afresh, so that time passed since the last draw counts.
    pose();
    return bone.posed_.origin;
}

void Armature::pose() {
    for (const auto& bone : bones_) {
        // An added bone has index -1 and so never looks up a track.
        const bool moves = movement_ >= 0 && bone->index_ >= 0 && !bone->ignoresMovements_;
        const int track = moves ? rig_->trackOfBone[movement_][bone->index_] : -1;
        const KeyData key = track < 0 ? KeyData{} : sampleKeys(rig_->movements[movement_].tracks[track].keys, time_);

        const BonePose& rest = bone->rest_;
        // Key changes are relative to rest: position and rotation add, scale and opacity multiply.
        // A rest rotation of 30 with a change of 15 gives 45; a scale of 2 with a change of 0.5
        // gives 1.
        bone->posed_ = Affine::from(rest.position + key.change.position, rest.rotation + key.change.rotation,
                                    rest.scale * key.change.scale);
        bone->opacity_ = rest.opacity * key.change.opacity;
        bone->picture_ = key.picture;
        if (const Bone* parent = bone->parent_) {
            // The parent comes earlier in bones_, so its pose is already final for this pass.
            bone->posed_ = parent->posed_ * bone->posed_;
            bone->opacity_ *= parent->opacity_;
        }
    }
}

bool Armature::mayBeSeen(const Renderer& renderer, const Paint& paint) const {
    // Limbs, weapons and mounts reach beyond the first pose, but not by twice its size.
    const float reach = 5 * std::max(size().x, size().y);
    // A figure with no measured box has no size to judge by, so it is drawn anyway. For a size of
    // 100 by 200 the reach is 1000, which is 500 to either side of the centre.
    return reach == 0 ||
           renderer.visibleArea().intersects(paint.transform.bounds(Rect::around(localBox().centre(), {reach, reach})));
}

void Armature::draw(Renderer& renderer, const Paint& paint) {
    if (!mayBeSeen(renderer, paint)) return;
    pose();
    if (bonesByZ_.empty()) {
        for (const auto& bone : bones_) bonesByZ_.push_back(bone.get());
        // The stable sort keeps bones of equal z in the order of bones_.
        std::ranges::stable_sort(bonesByZ_, {}, &Bone::z_);
    }
    for (const Bone* bone : bonesByZ_) {
        // A negative picture index hides a replacement display as well.
        if (bone->picture_ < 0 || bone->opacity_ <= 0) continue;
        const Paint bonePaint{paint.transform * bone->posed_,
                              paint.tint * Tint::of({}, toInt(std::min(bone->opacity_, 1.0f) * 255))};
        if (bone->display_) {
            bone->display_->visit(renderer, bonePaint);
        } else if (bone->data_) {
            const ShownPicture picture = pictureOf(*rig_, bone->index_, bone->picture_);
            if (picture.frame) renderer.frame(*picture.frame, picture.box, bonePaint);
        }
    }
}

}  // namespace velor
