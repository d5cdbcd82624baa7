// The icons of items on a grid. A new icon is not yet added to anything; it belongs beside its cell, in the same
// parent.
#pragma once

#include <memory>

#include "core/widgets/bag_objects.h"

namespace velor {

struct HeroObject;
struct ItemObject;
struct ItemObjectOpen;

/// How large the plate behind an icon is.
enum class IconPlate {
    Footprint,
    HandSlot,  ///< 2 x 3 cells, as the slots of the two hands are, whatever the item's footprint.
};

/// The icon of an item, with its top left corner on `cell`, its count, and a plate that shows its grade or else
/// whether `hero` may use it.
std::shared_ptr<BagItemObject> getBagItemObject(const Node& cell, const ItemObject& item,
                                                const ItemObjectOpen& definition, const HeroObject& hero,
                                                IconPlate plate = IconPlate::Footprint);

/// Moves an existing icon to `cell`, and renews its count and plate.
void updateBagItemObject(BagItemObject& icon, const Node& cell, const ItemObject& item,
                         const ItemObjectOpen& definition, const HeroObject& hero,
                         IconPlate plate = IconPlate::Footprint);

/// The icon of a definition, as a catalogue shows it. Only a set piece has a plate.
std::shared_ptr<BagItemObject> getBagItemObject(const Node& cell, const ItemObjectOpen& definition,
                                                IconPlate plate = IconPlate::Footprint);

/// Scales the plate alone, for an icon that is to stand out of a smaller slot.
void setPlateScale(BagItemObject& icon, float scale);

/// Shows the size of a stack; a single one has no figure.
void setIconCount(BagItemObject& icon, int count);

}  // namespace velor
