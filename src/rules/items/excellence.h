#pragma once

namespace velor {

struct ItemObject;
struct ItemObjectOpen;

/// Whether a piece of equipment has a main roll at its highest; for jewellery, whether it has all seven options.
bool isExcellent(const ItemObject& item, const ItemObjectOpen& definition);

}  // namespace velor
