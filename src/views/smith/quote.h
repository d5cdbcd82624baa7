// What a recipe of the smith answers: a `Quote` for what lies on the panel, and a `Handiwork` for a run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/item_object.h"

namespace velor {

/// One line of the smith's window. Any that is `Short` forbids the run.
struct QuoteRow {
    enum class Tone { Met, Short, Warning, Property };

    std::string text{};
    Tone tone = Tone::Met;

    static QuoteRow met(std::string text) { return {std::move(text), Tone::Met}; }
    static QuoteRow unmet(std::string text) { return {std::move(text), Tone::Short}; }
    static QuoteRow metIf(bool isMet, std::string text) { return {std::move(text), isMet ? Tone::Met : Tone::Short}; }
    bool isShort() const { return tone == Tone::Short; }
};

/// What a run would need, cost and risk, or why there can be none.
struct Quote {
    static constexpr std::size_t kMostMaterials = 3;
    static constexpr std::size_t kSockets = 5;
    /// The `failLevel` of a main item that has no level to fall back to.
    static constexpr int kNoLevel = -1;

    QuoteRow requirement{};         ///< Without a text, the last one stays on show.
    std::optional<int> chance = 0;  ///< In percent, perhaps above 100. None for work that takes no roll.
    int failLevel = kNoLevel;
    int cost = 0;  ///< In gold, due whatever the roll.
    std::vector<QuoteRow> materials{};
    QuoteRow note{};
    /// The codes in the sockets of which one is to be chosen; 0 where there is none.
    std::array<int, kSockets> sockets{};

    static Quote refusal(std::string why) { return {.requirement = QuoteRow::unmet(std::move(why))}; }
    /// The main item is the right one, but the work cannot be done on it.
    static Quote objection(std::string work, std::string why) {
        return {.requirement = QuoteRow::met(std::move(work)), .note = QuoteRow::unmet(std::move(why))};
    }
    static Quote offer(std::string work, std::optional<int> chance, int cost, std::vector<QuoteRow> materials = {}) {
        return {.requirement = QuoteRow::met(std::move(work)),
                .chance = chance,
                .cost = cost,
                .materials = std::move(materials)};
    }

    bool hasMaterials() const {
        for (const QuoteRow& row : materials) {
            if (row.isShort()) return false;
        }
        return true;
    }
    /// Whether all is there, but for the gold.
    bool isMet() const { return !requirement.isShort() && hasMaterials() && !note.isShort(); }
};

/// What a run comes to. Making one changes nothing. Unless it is abandoned, the cost is due and everything on the
/// panel but the main item is used up.
struct Handiwork {
    std::string message{};
    bool isAbandoned = false;
    std::optional<ItemObject> changed{};  ///< The main item as it is to be, not yet sealed.
    bool flashes = false;                 ///< Whether that change is shown off.
    bool takesMain = false;
    ItemPtr product{};  ///< For the panel, at its `cell`; not yet sealed.
    ItemList forBag{};  ///< The bag has room for them.

    static Handiwork abandoned(std::string message = "") {
        return {.message = std::move(message), .isAbandoned = true};
    }
    static Handiwork unchanged(std::string message) { return {.message = std::move(message)}; }
    static Handiwork lost(std::string message) { return {.message = std::move(message), .takesMain = true}; }
    static Handiwork changedTo(const ItemObject& item, std::string message, bool flashes = false) {
        return {.message = std::move(message), .changed = item, .flashes = flashes};
    }
    static Handiwork replacedBy(ItemPtr product, std::string message) {
        return {.message = std::move(message), .takesMain = true, .product = std::move(product)};
    }
};

}  // namespace velor
