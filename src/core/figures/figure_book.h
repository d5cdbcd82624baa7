// Which figure shows which hero class, NPC model and monster kind: the figure list, as the game reads it at launch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velor {

enum class FigureKind : int { Hero = 0, Monster = 1, Npc = 2 };

/// A line of the figure list.
struct FigureEntry {
    std::string folder;
    std::string sheet;
    std::string description;
    std::vector<std::string> spareSheets;  ///< Loaded before the sheet.
    std::string rig;
    bool lowAnchor = false;  ///< Its monster kinds stand a tenth of their height lower.
    std::vector<int> heroClasses;
    std::vector<int> npcModels;
    std::vector<int> monsterKinds;
};

class FigureBook {
public:
    FigureBook() = default;
    /// Passes over a line that does not have every field.
    explicit FigureBook(std::string_view list);

    /// In the order of the list.
    const std::vector<FigureEntry>& entries() const { return entries_; }

    /// The figure that shows `id`. Whatever the kind, 100 + n is hero class n and 200 + n is NPC model n. An id that no
    /// entry names gets its kind's stand-in, the first entry that names one of that kind; null if there is none.
    const FigureEntry* find(FigureKind kind, int id) const;
    /// Whether the figure of `id` stands on the low anchor: a monster does by the entry of its kind, or of kind n for
    /// 100 + n and 200 + n, whichever entry gives it its rig.
    bool standsLow(FigureKind kind, int id) const;

private:
    std::vector<FigureEntry> entries_;
};

}  // namespace velor
