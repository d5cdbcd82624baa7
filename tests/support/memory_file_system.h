#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/files.h"

namespace velor {

/// A disk in memory that can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> contents;

    /// Counts every operation that changes the disk.
    int changes = 0;
    /// The change of this number (from 0) fails, a write leaving half of its bytes ...
    std::optional<int> failAt;
    /// ... and so does every later one, as if the process had died there.
    bool diesAtFailure = false;

    std::optional<std::string> read(const std::string& path) const override {
        const auto found = contents.find(path);
        return found == contents.end() ? std::nullopt : std::optional(found->second);
    }

    bool exists(const std::string& path) const override { return contents.contains(path); }

    std::vector<std::string> list(const std::string& folder) const override {
        const std::string prefix = withSlash(folder);
        std::vector<std::string> names;
        for (const auto& [path, bytes] : contents) {
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
                names.push_back(path.substr(prefix.size()));
            }
        }
        return names;
    }

    bool write(const std::string& path, std::string_view bytes) override {
        if (failAt == changes) contents[path] = bytes.substr(0, bytes.size() / 2);
        if (!change()) return false;
        contents[path] = bytes;
        return true;
    }

    bool rename(const std::string& from, const std::string& to) override {
        if (!change() || !exists(from)) return false;
        std::string bytes = std::move(contents.extract(from).mapped());
        contents[to] = std::move(bytes);
        return true;
    }

    bool remove(const std::string& path) override {
        if (!change()) return false;
        contents.erase(path);
        return true;
    }

    bool removeFolder(const std::string& folder) override {
        if (!change()) return false;
        std::erase_if(contents, [&](const auto& file) { return file.first.starts_with(withSlash(folder)); });
        return true;
    }

    bool makeFolder(const std::string&) override { return change(); }
    bool syncFolder(const std::string&) override { return change(); }

private:
    static std::string withSlash(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

    bool change() {
        const int number = changes++;
        return !failAt || number < *failAt || (number > *failAt && !diesAtFailure);
    }
};

}  // namespace velor
