#pragma once

#include <vector>

#include "core/records/char_object.h"
#include "core/save_form.h"

namespace velor {

SaveForm writeCharactersFile(const std::vector<CharObject>& characters);

/// One record of a characters file, on the device or from the cloud.
struct CharacterRecord {
    CharObject character;       ///< With its wallet sealed; its check values are as stored, and not verified.
    bool hasSoundClass = true;  ///< False when the class was not stored in its disguise.
    bool hasVersion = true;     ///< False in a record of the first releases; `dataVersion` is then 0.
};

std::vector<CharacterRecord> readCharactersFile(const SaveForm& file);

/// The characters file of a new device: three empty, sealed slots.
SaveForm defaultCharactersFile();

}  // namespace velor
