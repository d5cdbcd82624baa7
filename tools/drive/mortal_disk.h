/*
 * Lets a running game be cut off from its saves at a chosen moment. The driver calls die and then
 * destroys the session, so what the game tries to write while closing is refused.
 */
#pragma once

#include "engine/files.h"

namespace velor {

/// Passes everything on to a disk until it dies. From then on nothing can be changed.
class MortalDisk final : public FileSystem {
public:
    explicit MortalDisk(FileSystem& disk) : disk_(disk) {}

    // There is no way back; each session wraps the disk in a new object.
    void die() { alive_ = false; }

    // Reading goes on after death, so a closing game can still look up its files.
    std::optional<std::string> read(const std::string& path) const override { return disk_.read(path); }
    Presence presence(const std::string& path) const override { return disk_.presence(path); }
    std::vector<std::string> list(const std::string& folder) const override { return disk_.list(folder); }
    // Once dead, the disk below is not called at all, and the game sees the same false as for a
    // write that failed.
    bool write(const std::string& path, std::string_view bytes) override { return alive_ && disk_.write(path, bytes); }
    bool rename(const std::string& from, const std::string& to) override { return alive_ && disk_.rename(from, to); }
    bool remove(const std::string& path) override { return alive_ && disk_.remove(path); }
    bool makeFolder(const std::string& folder) override { return alive_ && disk_.makeFolder(folder); }
    bool removeFolder(const std::string& folder) override { return alive_ && disk_.removeFolder(folder); }
    bool syncFolder(const std::string& folder) override { return alive_ && disk_.syncFolder(folder); }

private:
    // Not owned: it must outlive this object, and it keeps what was written before the death for
    // the next launch.
    FileSystem& disk_;
    bool alive_ = true;
};

}  // namespace velor
