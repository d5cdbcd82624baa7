#pragma once

#include <functional>

#include "engine/files.h"

namespace velor {

/// The real disk, for a process that is to be killed, or to run out of room, or to find the disk failing, while it
/// saves.
class DoomedDisk final : public DiskFileSystem {
public:
    /// Runs before each operation that changes the disk, and once more half way through each file. False fails it,
    /// unless it needs no room.
    std::function<bool()> beforeEachStep = [] { return true; };
    /// Runs before each operation, those that only look included, and before each file of a batch. False fails it as
    /// a failing disk would: a look tells nothing, and a file is left with half of its bytes.
    std::function<bool()> beforeEachCall = [] { return true; };

    std::optional<std::string> read(const std::string& path) const override {
        return beforeEachCall() ? DiskFileSystem::read(path) : std::nullopt;
    }
    Presence presence(const std::string& path) const override {
        return beforeEachCall() ? DiskFileSystem::presence(path) : Presence::Unknown;
    }
    std::vector<std::string> list(const std::string& folder) const override {
        return beforeEachCall() ? DiskFileSystem::list(folder) : std::vector<std::string>{};
    }
    bool writeAll(const std::vector<FileWrite>& writes) override {
        for (const auto& [path, bytes] : writes) {
            const bool isSound = beforeEachCall();
            if (!beforeEachStep() || !hasty_.write(path, bytes.substr(0, bytes.size() / 2)) || !isSound) return false;
            if (!beforeEachStep() || !hasty_.write(path, bytes)) return false;
        }
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return beforeEachCall() && beforeEachStep() && hasty_.rename(from, to);
    }
    bool remove(const std::string& path) override {
        if (!beforeEachCall()) return false;
        beforeEachStep();
        return hasty_.remove(path);
    }
    bool makeFolder(const std::string& folder) override {
        return beforeEachCall() && DiskFileSystem::makeFolder(folder);
    }
    bool removeFolder(const std::string& folder) override {
        return beforeEachCall() && DiskFileSystem::removeFolder(folder);
    }
    bool syncFolder(const std::string&) override { return beforeEachCall() && beforeEachStep(); }

private:
    /// What a process has written outlives it whether it waited for the disk or not.
    DiskFileSystem hasty_{Sync::Skip};
};

}  // namespace velor
