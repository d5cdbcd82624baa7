/*
 * Keeps the files of each finished job in one disk file named after the job's key. store writes
 * them as records of name, size and raw bytes, and find reads the records back or gives up on the
 * whole entry. A successful find also renews the entry's write time, and dropUnused goes by that
 * time.
 */
#include "bake/pipeline/job_cache.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "bake/pipeline/disk.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

// An entry is "name\nsize\nbytes" for each file, then the end mark.
constexpr std::string_view kEndMark = "\n";
constexpr std::string_view kExtension = ".job";
constexpr std::chrono::days kKeptFor{14};

// Without a newline the line is all that is left, and min keeps the step past the newline within
// the text.
std::string_view takeLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

}  // namespace

std::optional<BakedFiles> JobCache::find(const std::string& key) const {
    if (folder_.empty()) return std::nullopt;
    const fs::path file = folder_ / (key + std::string(kExtension));
    const auto entry = loadFromDisk(file);
    if (!entry) return std::nullopt;

    BakedFiles files;
    // Only an exact end mark ends the loop, so an entry that was cut short runs into the size
    // check instead of passing as complete.
    for (std::string_view rest = *entry; rest != kEndMark;) {
        const std::string name(takeLine(rest));
        // An unreadable size becomes -1, which as size_t is larger than any text, so the next line
        // rejects it.
        const auto size = static_cast<size_t>(parseInt(takeLine(rest)).value_or(-1));
        if (size > rest.size()) return std::nullopt;
        files[name] = rest.substr(0, size);
        rest.remove_prefix(size);
    }
    // From here on the write time means the last use. A failure to set it costs only an earlier
    // removal.
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return files;
}

void JobCache::store(const std::string& key, const BakedFiles& files) const {
    if (folder_.empty()) return;
    std::string entry;
    // The size goes before the bytes, so these may hold newlines themselves: "a.txt" holding "hi"
    // becomes "a.txt\n2\nhi".
    for (const auto& [name, bytes] : files) entry += fmt::format("{}\n{}\n", name, bytes.size()) + bytes;
    storeOnDisk(folder_ / (key + std::string(kExtension)), entry.append(kEndMark));
}

void JobCache::dropUnused() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
    std::error_code ignored;
    // A folder that cannot be opened, or an empty path, gives an iterator already at its end, so
    // nothing happens.
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
        if (entry.path().extension() == kExtension && entry.last_write_time(ignored) < oldest)
            fs::remove(entry, ignored);
    }
}

}  // namespace velor
