#pragma once

#include "engine/formats/rig_data.h"
#include "engine/nodes/node.h"

namespace velor {

class Armature;
struct Rig;

/// A joint of an `Armature`: one of its rig's, or one added at run time. Valid until it is removed.
class Bone {
public:
    std::string_view name() const { return data_ ? data_->name : addedName_; }

    /// Replaces the rig's pictures, for good, by a sprite or by another armature. It follows the bone with its
    /// children.
    void setDisplay(std::shared_ptr<Node> display);
    /// The replacement, or null.
    Node* display() const { return display_; }

    void setZ(int z);
    void setPosition(Vec2 position) { rest_.position = position; }
    void setScale(float scale) { rest_.scale = {scale, scale}; }
    void setRotation(float degrees) { rest_.rotation = degrees; }
    /// The bone then stays at rest on its parent. An added bone always does.
    void ignoreMovements() { ignoresMovements_ = true; }
    /// Gives a bone of the rig back its own rest pose and its movements.
    void restore();
    int z() const { return z_; }
    Vec2 position() const { return rest_.position; }
    Vec2 scale() const { return rest_.scale; }

private:
    friend class Armature;

    Armature* owner_ = nullptr;
    Bone* parent_ = nullptr;
    const BoneData* data_ = nullptr;
    int index_ = -1;  ///< in the rig
    std::string addedName_;
    BonePose rest_;
    int z_ = 0;
    bool ignoresMovements_ = false;
    Node* display_ = nullptr;

    // The pose, worked out only when it is needed.
    Affine posed_;
    float opacity_ = 1;
    int picture_ = 0;
};

/// A jointed figure: an instance of a rig, which is an armature's or a skeleton's data.
///
/// Its own space is the rig's, so its position and its children's are measured from the rig's origin (the feet). Its
/// size is the box of the first pose; an anchor, once set, refers to that box. Colour and opacity pass to the bones.
class Armature : public Node {
public:
    enum class Loop { AsAuthored, Once, Forever };

    /// A rig that `Assets::loadArmature` has registered. An unknown one shows nothing.
    explicit Armature(std::string_view rigName);
    explicit Armature(std::shared_ptr<const Rig> rig);
    ~Armature() override;

    std::string_view rigName() const;

    /// Restarts the movement and clears a pause; the speed stays.
    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    void play(int movementIndex, Loop loop = Loop::AsAuthored);
    /// The movement that was last started.
    std::string_view movement() const;
    void pause() { setAnimating(false); }
    void resume() { setAnimating(movement_ >= 0 && !finished_); }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// Runs once when a movement that does not loop ends. It may play another or remove the armature.
    using Completion = std::function<void(Armature&, std::string_view movement)>;
    void setOnComplete(Completion handler) { onComplete_ = std::move(handler); }

    Bone* bone(std::string_view name) const;
    /// Under the named bone, or under the root if there is none of that name.
    Bone& addBone(std::string_view name, std::string_view parentName = "");
    /// With the bones below it. Harmless if there is none.
    void removeBone(std::string_view name);
    /// Where the bone is now, in the armature's space.
    Vec2 posedPosition(const Bone& bone);

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    friend class Bone;

    void pose();
    void measure();
    bool mayBeSeen(const Renderer& renderer, const Paint& paint) const;
    void removeBone(Bone& bone);

    std::shared_ptr<const Rig> rig_;
    std::vector<std::unique_ptr<Bone>> bones_;  ///< parents before their children
    std::vector<Bone*> bonesByZ_;               ///< empty when it must be sorted afresh
    Completion onComplete_;
    int movement_ = -1;
    float time_ = 0;
    float speed_ = 1;
    bool loops_ = false;
    bool finished_ = false;
};

}  // namespace velor
