#pragma once

#include <pugixml.hpp>

#include "core/records/item_object.h"
#include "core/records/skill_object.h"

namespace velor {

/// An item's definition id is stored mixed with its `idrd`, and chests mix it differently from all other files.
enum class IdDisguise { Carried, Chest };

/// Appends the record of an item or a skill under `parent`.
pugi::xml_node getItemNode(pugi::xml_node parent, const ItemObject& item, IdDisguise disguise = IdDisguise::Carried);
pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill);

/// Reads a record back as it stands; nothing is verified.
ItemObject readItemNode(pugi::xml_node record, IdDisguise disguise = IdDisguise::Carried);
SkillObject readSkillNode(pugi::xml_node record);

}  // namespace velor
