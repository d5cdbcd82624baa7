/*
 * Collects mistakes from several threads and lists them in a steady order. Every access to the
 * entries takes the lock, and readers work on a copy made under it, so sorting and formatting hold
 * nobody up.
 */
#include "bake/pipeline/diagnostics.h"

#include <algorithm>

#include <fmt/format.h>

namespace velor {

void Diagnostics::error(ContentPlace place, std::string reason) {
    const std::scoped_lock lock(mutex_);
    entries_.emplace_back(std::move(place), std::move(reason));
}

void Diagnostics::takeFrom(const Diagnostics& other) {
    // Walks a copy, so the other's lock is released before this one's is taken. Two collectors can
    // take from each other without a deadlock.
    for (auto& [place, reason] : other.entries()) error(std::move(place), std::move(reason));
}

bool Diagnostics::empty() const {
    const std::scoped_lock lock(mutex_);
    return entries_.empty();
}

std::vector<std::string> Diagnostics::messages() const {
    auto sorted = entries();
    // Threads report in any order, so sorting makes the output repeatable. It also brings equal
    // entries together, which std::unique needs.
    std::ranges::sort(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    std::vector<std::string> messages;
    for (const auto& [place, reason] : sorted) {
        messages.push_back(place.line > 0 ? fmt::format("{}:{}: {}", place.file, place.line, reason)
                                          : fmt::format("{}: {}", place.file, reason));
    }
    return messages;
}

std::vector<Diagnostics::Entry> Diagnostics::entries() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
}

}  // namespace velor
