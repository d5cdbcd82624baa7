#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/files.h"

namespace velor {

/// The save files, changed all together or not at all.
///
/// A commit writes every new file under a temporary name, then puts a marker in place that lists the changes, and only
/// then renames. Whenever the process dies, the next start finds either no marker and the whole old save, or a
/// marker from which it completes the whole new one. A file that would not change is left alone, and a change of a
/// single file, being one rename, needs no marker. A commit is done once all that it decided is on the disk, so that
/// not even a loss of power takes it back.
class SaveStore {
public:
    explicit SaveStore(Files& files) : files_(files) {}

    /// At start: completes a marked commit and drops an unmarked one. False when it cannot tell what the save is. A
    /// marker that is no readable file, which no commit leaves, is set aside under `kSetAsideMarker`.
    bool recover();

    static constexpr const char* kSetAsideMarker = "commit.unreadable";

    /// The file with every change made so far, committed or not.
    FileRead find(const std::string& name) const;
    /// Nothing when there is none, and an empty text, which no reader takes, when it cannot be read.
    std::optional<std::string> read(const std::string& name) const;

    void write(const std::string& name, std::string text) { staged_[name] = std::move(text); }
    void remove(const std::string& name) { staged_[name] = std::nullopt; }

    /// Makes the changes durable. After a failure the old files stand, or the new ones when only their flush failed,
    /// and the changes wait for the next commit.
    bool commit();

private:
    /// What a marker lists: each name, and whether the file is written or removed.
    using Changes = std::map<std::string, bool>;

    bool readMarker();
    bool isOnDisk(const std::string& name, const std::optional<std::string>& text) const;
    bool commitLoneChange();
    bool commitUnderMarker();
    bool finishMarked();
    bool carryOutMarked();
    bool putInPlace(const std::string& name);
    void dropTemporaries();

    Files& files_;
    std::map<std::string, std::optional<std::string>> staged_;
    /// The commit whose marker is in place, until all of it is carried out.
    std::optional<Changes> marked_;
};

}  // namespace velor
