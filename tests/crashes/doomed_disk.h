#pragma once

#include <functional>

#include "engine/files.h"

namespace velor {

/// The real disk, for a process that is to be killed, or to run out of room, while it saves.
class DoomedDisk final : public DiskFileSystem {
public:
    /// Runs before each operation that changes the disk, and once more half way through each file. False fails it,
    /// unless it needs no room.
    std::function<bool()> beforeEachStep = [] { return true; };

    bool writeAll(const std::vector<FileWrite>& writes) override {
        for (const auto& [path, bytes] : writes) {
            if (!beforeEachStep() || !hasty_.write(path, bytes.substr(0, bytes.size() / 2))) return false;
            if (!beforeEachStep() || !hasty_.write(path, bytes)) return false;
        }
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return beforeEachStep() && hasty_.rename(from, to);
    }
    bool remove(const std::string& path) override {
        beforeEachStep();
        return hasty_.remove(path);
    }
    bool syncFolder(const std::string&) override { return beforeEachStep(); }

private:
    /// What a process has written outlives it whether it waited for the disk or not.
    DiskFileSystem hasty_{Sync::Skip};
};

}  // namespace velor
