#pragma once

#include <compare>
#include <mutex>
#include <string>
#include <vector>

namespace velor {

/// A spot in the content, for a designer to go to. Line 0 stands for the file as a whole.
struct ContentPlace {
    std::string file;
    int line = 0;

    auto operator<=>(const ContentPlace&) const = default;
};

/// The mistakes found in the content. Any one of them fails the bake. Safe to use from several threads.
class Diagnostics {
public:
    void error(ContentPlace place, std::string reason);
    void takeFrom(const Diagnostics& other);

    bool empty() const;
    /// Each mistake once, as "file:line: reason", by file and line.
    std::vector<std::string> messages() const;

private:
    using Entry = std::pair<ContentPlace, std::string>;

    std::vector<Entry> entries() const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace velor
