#pragma once

#include <span>

namespace velor {

/// A line of the guide's help: a text, or an item's picture and name.
struct HelpLine {
    enum class Style { Title, Plain, Note, Item };

    Style style;
    const char* vietnamese = "";
    const char* english = "";
    int itemId = 0;
};

/// They name places, NPCs and hours of content/tables/ and world/loop/world_events.cpp: change them together.
/// The blueprint's way: the clan war pays a treasure map, whose hoard has a chest and, of its bosses, the Hex Dragon.
std::span<const HelpLine> helpLines();

}  // namespace velor
