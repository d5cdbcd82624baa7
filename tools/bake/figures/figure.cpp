/*
 * Turns the entries and drawings of one art file into a rig with pictures, and draws that rig as
 * SVG in a chosen pose. The builder gathers the entries against its own copy of the shared rig,
 * then writes bones and movements into the figure whose parts were read before. Art has y pointing
 * down and the rig has it up, so y is flipped on the way in and again for the markup. Building and
 * posing both rely on parents standing before their children.
 */
#include "bake/figures/figure.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/figures/shared_rig.h"
#include "bake/pipeline/words.h"
#include "engine/formats/rig_keys.h"
#include "engine/strings.h"

namespace velor {
namespace {

/// Joins the entries of a figure's file to the shared rig that the file names.
class FigureBuilder {
public:
    FigureBuilder(ContentReader& content, Figure& figure) : content_(content), figure_(figure) {}

    // The figure entry has to come first: portraits and joints multiply by its size, and joints
    // and bones are looked up in the rig that it loads.
    void add(ArtEntry entry) {
        const std::string kind = entry.attributes["kind"];
        if (kind == "figure") {
            shared_ = readSharedRig(content_, splitWords(entry.attributes["rig"]));
            figure_.size = number(entry, "size");
        } else if (kind == "portrait") {
            const float side = number(entry, "side") * figure_.size;
            figure_.portrait = Rect::around(Vec2{number(entry, "x"), number(entry, "y")} * figure_.size, {side, side});
        } else if (kind == "joint") {
            addJoint(entry);
        } else if (kind == "bone") {
            adjustBone(entry);
        } else {
            content_.error(entry.place, "expected a figure, a portrait, a joint or a bone");
        }
    }

    // Bones go before movements, since a track is kept only if its bone already has an index.
    void finish() {
        for (const SharedRig::Bone& bone : shared_.bones) {
            if (joints_.contains(bone.name)) addBone(bone);
        }
        for (const SharedRig::Movement& movement : shared_.movements) addMovement(movement);
    }

private:
    float number(ArtEntry& entry, const std::string& name) {
        const auto value = parseFloat(entry.attributes[name]);
        if (!value) content_.error(entry.place, fmt::format("{} is not a number", name));
        return value.value_or(0);
    }

    SharedRig::Bone* findBone(const std::string& name) {
        const auto bone = std::ranges::find(shared_.bones, name, &SharedRig::Bone::name);
        return bone == shared_.bones.end() ? nullptr : &*bone;
    }

    SharedRig::Bone* boneOf(ArtEntry& entry) {
        SharedRig::Bone* bone = findBone(entry.attributes["bone"]);
        if (!bone) content_.error(entry.place, fmt::format("its rig has no bone \"{}\"", entry.attributes["bone"]));
        return bone;
    }

    void addJoint(ArtEntry& entry) {
        const SharedRig::Bone* bone = boneOf(entry);
        // With size 1, a joint written at 10, -120 is kept as 10, 120. The first joint on a bone
        // stays, and a second is an error.
        if (bone && !joints_.emplace(bone->name, Vec2{number(entry, "x"), -number(entry, "y")} * figure_.size).second) {
            content_.error(entry.place, fmt::format("a second part on the bone \"{}\"", bone->name));
        }
    }

    void adjustBone(ArtEntry& entry) {
        SharedRig::Bone* bone = boneOf(entry);
        if (!bone) return;
        // An attribute left out keeps the shared value. The name in "as" goes only into the
        // finished rig; joints, parents and tracks still go by the shared one.
        if (!entry.attributes["turn"].empty()) bone->turn = number(entry, "turn");
        if (!entry.attributes["z"].empty()) bone->z = static_cast<int>(number(entry, "z"));
        if (!entry.attributes["as"].empty()) gameNames_[bone->name] = entry.attributes["as"];
    }

    void addBone(const SharedRig::Bone& shared) {
        // A bone that the figure leaves out hands its children to its own parent.
        const SharedRig::Bone* parent = findBone(shared.parent);
        while (parent && !joints_.contains(parent->name)) parent = findBone(parent->parent);

        const Vec2 joint = joints_[shared.name];
        // Rest positions count from the nearest ancestor that was kept, or from the feet if there
        // is none: a child at 10, 90 under a parent at 10, 120 rests at 0, -30.
        BoneData bone{.name = gameNames_.contains(shared.name) ? gameNames_[shared.name] : shared.name,
                      .parent = parent ? indexOfBone_[parent->name] : -1,
                      .z = shared.z,
                      .rest = {.position = joint - (parent ? joints_[parent->name] : Vec2{0, 0}),
                               .rotation = shared.turn,
                               .opacity = shared.opacity}};
        const auto part = std::ranges::find(figure_.parts, shared.name, &Drawing::name);
        if (part != figure_.parts.end()) {
            // The part takes its frame's name, so that the sheet drawn from the parts and the
            // rig's picture agree.
            part->name = fmt::format("{}_{}.png", figure_.rig.name, shared.name);
            // The anchor is the joint as a share of the picture, from its bottom left. In a part
            // of 100 by 200 whose origin is 50, 180, the feet are 20 above the bottom, so a joint
            // at 10, 120 gives 0.6, 0.7.
            const Vec2 feet{part->origin.x, part->size.y - part->origin.y};
            bone.pictures = {{part->name, (feet + joint) / part->size}};
        }
        indexOfBone_[shared.name] = static_cast<int>(figure_.rig.bones.size());
        figure_.rig.bones.push_back(std::move(bone));
    }

    void addMovement(const SharedRig::Movement& shared) {
        MovementData movement{.name = shared.name, .duration = shared.duration, .loops = shared.loops};
        // Copies the keys, so the scaling leaves the shared ones alone. A key at 0.25 of a
        // movement that lasts 2 lands at 0.5.
        for (auto [bone, keys] : shared.keysOfBone) {
            if (!indexOfBone_.contains(bone)) continue;
            for (KeyData& key : keys) {
                key.time *= shared.duration;
                key.change.position *= figure_.size;
            }
            movement.tracks.push_back({indexOfBone_[bone], std::move(keys)});
        }
        figure_.rig.movements.push_back(std::move(movement));
    }

    ContentReader& content_;
    Figure& figure_;
    SharedRig shared_;
    std::map<std::string, Vec2> joints_;  ///< From the feet, with y pointing up.
    std::map<std::string, std::string> gameNames_;
    std::map<std::string, int> indexOfBone_;
};

struct PosedBone {
    const BoneData* bone;
    Affine transform;
    float opacity;
};

std::vector<PosedBone> pose(const RigData& rig, const MovementData& movement, float time) {
    std::vector<PosedBone> posed;
    for (const BoneData& bone : rig.bones) {
        // The number of bones posed so far is this bone's index, which is how tracks name it. A
        // bone without a track stays at rest.
        const auto track = std::ranges::find(movement.tracks, std::ssize(posed), &TrackData::bone);
        const BonePose change = track == movement.tracks.end() ? BonePose{} : sampleKeys(track->keys, time).change;
        const PosedBone parent = bone.parent < 0 ? PosedBone{nullptr, {}, 1} : posed[static_cast<size_t>(bone.parent)];
        const Affine own = Affine::from(bone.rest.position + change.position, bone.rest.rotation + change.rotation,
                                        bone.rest.scale * change.scale);
        posed.push_back({&bone, parent.transform * own, parent.opacity * bone.rest.opacity * change.opacity});
    }
    return posed;
}

}  // namespace

Figure readFigure(ContentReader& content, ArtReader& art, const std::string& file, const std::string& name) {
    Figure figure{.rig = {.name = name}, .parts = art.read(file)};
    FigureBuilder builder(content, figure);
    for (ArtEntry& entry : art.takeEntries()) builder.add(std::move(entry));
    builder.finish();
    // Without a figure entry no rig is loaded, so no movement comes out. The figure is returned
    // all the same, and callers must look for a movement before they pose it.
    if (figure.rig.movements.empty()) content.error({file}, "it holds no figure that moves");
    return figure;
}

std::string posedMarkup(const Figure& figure, const MovementData& movement, float share) {
    std::vector<PosedBone> posed = pose(figure.rig, movement, share * movement.duration);
    // Stable, so bones of equal z keep the rig's order, a parent beneath its children.
    std::ranges::stable_sort(posed, {}, [](const PosedBone& one) { return one.bone->z; });

    std::string markup;
    for (const auto& [bone, transform, opacity] : posed) {
        if (bone->pictures.empty() || opacity <= 0) continue;
        const BonePicture& picture = bone->pictures.front();
        const Drawing& part = *std::ranges::find(figure.parts, picture.frame, &Drawing::name);
        // Undoes the anchor: 0.6, 0.7 in the part above becomes 10, -120 from the feet. SVG
        // applies the translation before the matrix, which puts the joint at the origin, so the
        // part turns about it.
        const Vec2 joint = Vec2{picture.anchor.x, 1 - picture.anchor.y} * part.size - part.origin;
        // The rig's y points up and the markup's down.
        markup += fmt::format(R"svg(<g opacity="{}" transform="matrix({} {} {} {} {} {}) translate({} {})">{}</g>)svg",
                              opacity, transform.x.x, -transform.x.y, -transform.y.x, transform.y.y, transform.origin.x,
                              -transform.origin.y, -joint.x, -joint.y, part.markup);
    }
    return markup;
}

}  // namespace velor
