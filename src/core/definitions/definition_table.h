#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/definitions/missing_ids.h"

namespace velor {

/// The definitions of one kind, in data-file order and by `id`. Pointers into it last until the data are loaded again.
template <class Definition>
class DefinitionTable {
public:
    using Id = decltype(Definition::id);

    /// `kind` names a record of the table in the log.
    explicit DefinitionTable(const char* kind) : missing_(kind) {}

    /// For an id that the game's own code or data name: null when there is none, which is logged once as missing.
    Definition* find(Id id) { return orReported(findIn(*this, id), id); }
    const Definition* find(Id id) const { return orReported(findIn(*this, id), id); }
    /// The same for a field of the game's own that holds 0 where it names none: null for 0, which is no missing one.
    Definition* findUnlessNone(Id id) { return id == Id{} ? nullptr : find(id); }
    const Definition* findUnlessNone(Id id) const { return id == Id{} ? nullptr : find(id); }
    /// For an id from outside, which the table need not have: one read from a save, a reply or another player's
    /// files, or from an item's lines, which may have come from any of them. Null when there is none.
    Definition* findForeign(Id id) { return findIn(*this, id); }
    const Definition* findForeign(Id id) const { return findIn(*this, id); }
    bool contains(Id id) const { return indexById_.contains(id); }

    /// Any one, each as likely as the next; null, and no draw, when the table is empty.
    template <class Random>
    const Definition* pick(Random& random) const {
        if (empty()) return nullptr;
        return &definitions_[static_cast<std::size_t>(random.below(static_cast<int>(size())))];
    }

    /// Appends the definition, or replaces the one with its id. Earlier pointers may not survive this.
    Definition& put(Definition definition) {
        const auto [entry, isNew] = indexById_.try_emplace(definition.id, definitions_.size());
        if (isNew) return definitions_.emplace_back(std::move(definition));
        return definitions_[entry->second] = std::move(definition);
    }

    void clear() {
        definitions_.clear();
        indexById_.clear();
    }

    std::size_t size() const { return definitions_.size(); }
    bool empty() const { return definitions_.empty(); }
    auto begin() { return definitions_.begin(); }
    auto end() { return definitions_.end(); }
    auto begin() const { return definitions_.begin(); }
    auto end() const { return definitions_.end(); }

private:
    template <class Table>
    static auto* findIn(Table& table, Id id) {
        const auto entry = table.indexById_.find(id);
        return entry == table.indexById_.end() ? nullptr : &table.definitions_[entry->second];
    }

    template <class Found>
    Found* orReported(Found* found, Id id) const {
        if (!found) missing_.report(id);
        return found;
    }

    std::vector<Definition> definitions_;
    std::unordered_map<Id, std::size_t> indexById_;
    MissingIds<Id> missing_;
};

}  // namespace velor
