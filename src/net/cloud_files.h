// The files of the cloud copy: what each is called on the wire and on the device.
#pragma once

#include <array>
#include <string>

#include "core/records/cloud_save.h"
#include "engine/strings.h"
#include "save/file_names.h"

namespace velor {

inline constexpr const char* kCharactersMember = "data";
inline constexpr const char* kSharedChestMember = "itemin0_2222";

struct CloudFile {
    std::string member;
    std::string fileName;
    std::string CloudSlot::*text;
    /// A character without it cannot be played; a chest without its file is only empty.
    bool isNeeded = false;
};

/// In the order of the upload.
inline std::array<CloudFile, 8> cloudFilesOf(int slotId) {
    const auto member = [slotId](std::string_view name) { return formatText(name, slotId); };
    return {{
        {member("item%d"), save_file::bag(slotId), &CloudSlot::bagFile, true},
        {member("skill%d"), save_file::skills(slotId), &CloudSlot::skillFile, true},
        {member("archi%d"), save_file::achievements(slotId), &CloudSlot::achievementFile, true},
        {member("quest%d"), save_file::quests(slotId), &CloudSlot::questFile, true},
        {member("itemin%d_2"), save_file::chest(slotId, Location::FirstChest), &CloudSlot::firstChestFile},
        {member("itemin%d_22"), save_file::chest(slotId, Location::SecondChest), &CloudSlot::secondChestFile},
        {member("itemin%d_222"), save_file::worn(slotId), &CloudSlot::wornFile, true},
        {member("itemin%d_22222"), save_file::chest(slotId, Location::ThirdChest), &CloudSlot::thirdChestFile},
    }};
}

}  // namespace velor
