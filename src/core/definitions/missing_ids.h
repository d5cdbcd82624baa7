#pragma once

#include <string>
#include <unordered_set>

#include "engine/log.h"

namespace velor {

/// Logs, once for each id, that the game asked for a record of one kind which the data lack. The driver fails on it.
template <class Id>
class MissingIds {
public:
    explicit MissingIds(const char* kind) : kind_(kind) {}

    void report(Id id) const {
        if (reported_.insert(id).second) logMissing(kind_, std::to_string(static_cast<long long>(id)));
    }

private:
    const char* kind_;
    mutable std::unordered_set<Id> reported_;
};

}  // namespace velor
