/*
 * Parses the figure list into entries and looks them up by kind and id. The constructor cuts the
 * text into lines and tab-separated fields. A lookup turns the id into a kind and a key with
 * keyOf(), then scans the entries with lookUp(). The first match wins, so the order of the list
 * matters.
 */
#include "core/figures/figure_book.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/strings.h"

namespace velor {
namespace {

constexpr int kFirstHeroId = 100;
constexpr int kFirstNpcId = 200;
constexpr std::size_t kFields = 9;

// Words that are not numbers are dropped. An empty field gives an empty list, and lookUp() then
// passes over the entry for that kind.
std::vector<int> idsOf(std::string_view field) {
    std::vector<int> ids;
    for (const std::string& word : splitWords(field)) {
        if (const std::optional<int> id = parseInt(word)) ids.push_back(*id);
    }
    return ids;
}

const std::vector<int>& idsOf(const FigureEntry& entry, FigureKind kind) {
    switch (kind) {
        case FigureKind::Hero: return entry.heroClasses;
        case FigureKind::Npc: return entry.npcModels;
        case FigureKind::Monster: break;
    }
    return entry.monsterKinds;
}

/// The kind and the id within it that `id` names.
std::pair<FigureKind, int> keyOf(FigureKind kind, int id) {
    // The higher range is tested first, as 203 would pass the hero test too: it gives NPC model 3,
    // 105 gives hero class 5, and 7 keeps the caller's kind.
    if (id >= kFirstNpcId) return {FigureKind::Npc, id - kFirstNpcId};
    if (id >= kFirstHeroId) return {FigureKind::Hero, id - kFirstHeroId};
    return {kind, id};
}

const FigureEntry* lookUp(const std::vector<FigureEntry>& entries, FigureKind kind, int id) {
    const FigureEntry* standIn = nullptr;
    for (const FigureEntry& entry : entries) {
        const std::vector<int>& ids = idsOf(entry, kind);
        if (std::ranges::find(ids, id) != ids.end()) return &entry;
        // Set once and returned only after the whole scan, so a later entry that names the id
        // still beats it.
        if (!standIn && !ids.empty()) standIn = &entry;
    }
    return standIn;
}

}  // namespace

FigureBook::FigureBook(std::string_view list) {
    for (const std::string_view line : split(list, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() != kFields) continue;
        entries_.push_back({.folder = std::string(fields[0]),
                            .sheet = std::string(fields[1]),
                            .description = std::string(fields[2]),
                            .spareSheets = splitWords(fields[3]),
                            .rig = std::string(fields[4]),
                            .lowAnchor = fields[5] == "low",
                            .heroClasses = idsOf(fields[6]),
                            .npcModels = idsOf(fields[7]),
                            .monsterKinds = idsOf(fields[8])});
    }
}

const FigureEntry* FigureBook::find(FigureKind kind, int id) const {
    const auto [keyKind, key] = keyOf(kind, id);
    return lookUp(entries_, keyKind, key);
}

bool FigureBook::standsLow(FigureKind kind, int id) const {
    if (kind != FigureKind::Monster) return false;
    // Only the number of the key counts: monster 203 is judged by monster kind 3, though find()
    // gives it the figure of NPC model 3.
    const FigureEntry* entry = lookUp(entries_, FigureKind::Monster, keyOf(kind, id).second);
    return entry && entry->lowAnchor;
}

}  // namespace velor
