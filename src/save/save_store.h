#pragma once

#include <map>
#include <optional>
#include <string>

namespace velor {

class Files;

/// The save files, changed all together or not at all.
///
/// A commit writes every new file under a temporary name, then puts a marker in place that lists the changes, and only
/// then renames. Whenever the process dies, the next start finds either no marker and the whole old save, or a
/// marker from which it completes the whole new one. A file that would not change is left alone, and a change of a
/// single file, being one rename, needs no marker.
class SaveStore {
public:
    explicit SaveStore(Files& files) : files_(files) {}

    /// At start: completes a marked commit and drops an unmarked one. False when it cannot tell what the save is.
    bool recover();

    /// The file with every change made so far, committed or not. Nothing when there is none.
    std::optional<std::string> read(const std::string& name) const;

    void write(const std::string& name, std::string text) { staged_[name] = std::move(text); }
    void remove(const std::string& name) { staged_[name] = std::nullopt; }

    /// Makes the changes durable. After a failure the old files stand, and the changes wait for the next commit.
    bool commit();

private:
    /// What a marker lists: each name, and whether the file is written or removed.
    using Changes = std::map<std::string, bool>;

    bool isOnDisk(const std::string& name, const std::optional<std::string>& text) const;
    bool commitLoneChange();
    bool commitUnderMarker();
    bool finishMarked();
    void dropTemporaries();

    Files& files_;
    std::map<std::string, std::optional<std::string>> staged_;
    /// The commit whose marker is in place, until all of it is carried out.
    std::optional<Changes> marked_;
};

}  // namespace velor
