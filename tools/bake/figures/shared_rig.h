#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/job.h"
#include "engine/formats/rig_data.h"

namespace velor {

/// The bones and movements that figures of one build share, from the text files of content/rigs (see its README).
/// It has no lengths: each figure says where its joints are, and leaves out the bones that it has no use for.
struct SharedRig {
    struct Bone {
        std::string name;
        std::string parent;  ///< Empty for the root.
        int z = 0;
        float turn = 0;  ///< The stance, to which the movements add.
        float opacity = 1;
    };
    struct Movement {
        std::string name;
        float duration = 1;
        bool loops = true;
        std::map<std::string, std::vector<KeyData>> keysOfBone;  ///< Their times are shares of the duration.
    };

    std::vector<Bone> bones;  ///< Parents before their children.
    std::vector<Movement> movements;
};

/// Lays the named rig files over one another: a later one adds to, or replaces, stances and tracks of the earlier.
SharedRig readSharedRig(ContentReader& content, const std::vector<std::string>& names);

}  // namespace velor
