#pragma once

#include <memory>
#include <vector>

#include "core/check_value.h"

namespace velor {

/// A skill that the character knows.
struct SkillObject {
    static constexpr int kLocked = -1;  ///< The level of a class skill that is not learned yet.
    /// The `ck` of a skill granted by an item, until the stat engine seals it. No sealed skill has it.
    static constexpr CheckValue kUnsealed = static_cast<CheckValue>(-10);

    int skillId = 0;  ///< Key of PlayerClass::skillOpens.
    int level = 0;
    int bonusLevel = 0;  ///< From items and sets; recomputed, never saved.
    CheckValue ck = 0;

    int totalLevel() const { return level + bonusLevel; }

    bool operator==(const SkillObject&) const = default;
};

using SkillPtr = std::shared_ptr<SkillObject>;
using SkillList = std::vector<SkillPtr>;

}  // namespace velor
