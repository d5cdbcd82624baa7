#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace velor {

/// A bone's place in its parent's space. Opacity passes down to the bones below.
struct BonePose {
    Vec2 position{0, 0};
    float rotation = 0;  ///< degrees, clockwise
    Vec2 scale{1, 1};
    float opacity = 1;
};

/// A picture that a bone can show, with its `anchor` on the bone's origin.
struct BonePicture {
    std::string frame;
    Vec2 anchor{0.5f, 0.5f};
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< the index of an earlier bone, or -1 for the root
    int z = 0;        ///< among all bones of the rig, whatever their parents
    BonePose rest;
    std::vector<BonePicture> pictures;  ///< the first shows unless a key picks another
};

/// How a key runs into the next.
enum class Easing { Linear, In, Out, InOut, Hold };

struct KeyData {
    float time = 0;   ///< seconds
    BonePose change;  ///< position and rotation add to the rest pose; scale and opacity multiply it
    Easing easing = Easing::InOut;
    int picture = 0;  ///< -1 shows nothing, and hides a replaced display too
};

/// Keys in order of time. Before the first and after the last the bone holds still, so a loop ends on its first pose.
struct TrackData {
    int bone = 0;
    std::vector<KeyData> keys;
};

struct MovementData {
    std::string name;
    float duration = 1;
    bool loops = true;
    std::vector<TrackData> tracks;  ///< a bone without a track stays at rest
};

/// The description of an armature or a skeleton. It is JSON, whatever its file's name ends in.
struct RigData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
};

std::string encodeRig(const RigData& rig);
/// Refuses a description whose parents, tracks or keys point outside it.
std::optional<RigData> decodeRig(std::string_view text);

}  // namespace velor
