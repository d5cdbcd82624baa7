#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velor {

/// What a name of a folder stands for. Only the system's word that nothing has the name makes it absent: a look that
/// fails tells nothing.
enum class Presence {
    Absent,
    File,     ///< A plain file that this process may read.
    Other,    ///< A folder, a link, a pipe, a file that this process may not read, or anything else.
    Unknown,  ///< The system could not tell.
};

/// A file's bytes, or why there are none.
struct FileRead {
    enum class Outcome { Missing, Read, Unreadable };
    Outcome outcome = Outcome::Missing;
    std::string bytes;

    bool isMissing() const { return outcome == Outcome::Missing; }
    bool isRead() const { return outcome == Outcome::Read; }
    bool isUnreadable() const { return outcome == Outcome::Unreadable; }
};

/// One of several files that are written together.
struct FileWrite {
    std::string path;
    std::string_view bytes;
};

/// The operations on a disk, each of which can fail. Tests put a disk in memory, or a failing one, in its place.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Nothing for what cannot be read whole: also for what is not a plain file, or is far larger than any of ours.
    /// A link is not followed.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    virtual Presence presence(const std::string& path) const = 0;
    /// False also when the system could not tell.
    bool exists(const std::string& path) const { return presence(path) == Presence::File; }
    /// The names in a folder, of files and of anything else, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;

    /// Replaces the file in place, readable by its owner only, and returns once the bytes are on the disk. A link in
    /// its place is not followed, and fails the write.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// A `write` of each file, which a disk can serve with much less waiting. After a failure any may be incomplete.
    virtual bool writeAll(const std::vector<FileWrite>& writes);
    /// Replaces `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// Whatever has the name: a file, a link (not what it leads to), or a folder with all that it holds. True also when
    /// there was no such name.
    virtual bool remove(const std::string& path) = 0;
    /// Makes the folder and those above it, and returns once their names are on the disk.
    virtual bool makeFolder(const std::string& folder) = 0;
    /// Removes the folder with all that it holds.
    virtual bool removeFolder(const std::string& folder) = 0;
    /// Returns once the folder's new, renamed and removed names are on the disk.
    virtual bool syncFolder(const std::string& folder) = 0;
};

class DiskFileSystem : public FileSystem {
public:
    /// No save file or asset comes near this: a larger one is damaged, and is not read into memory.
    static constexpr std::int64_t kLargestFile = 16 << 20;

    /// Waiting for the disk can be skipped for throw-away folders: only a loss of power could tell.
    enum class Sync { Wait, Skip };
    explicit DiskFileSystem(Sync sync = Sync::Wait) : sync_(sync) {}

    std::optional<std::string> read(const std::string& path) const override;
    Presence presence(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool writeAll(const std::vector<FileWrite>& writes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool makeFolder(const std::string& folder) override;
    bool removeFolder(const std::string& folder) override;
    bool syncFolder(const std::string& folder) override;

private:
    Sync sync_;
};

/// The game's two folders: the assets, which it reads, and the writable one. Names are relative to them, and a
/// backslash is an ordinary character of a name.
class Files {
public:
    Files(FileSystem& disk, std::string assetFolder, std::string writableFolder);

    std::optional<std::string> readAsset(std::string_view name) const { return disk_.read(assetPath(name)); }
    bool assetExists(std::string_view name) const { return disk_.exists(assetPath(name)); }
    std::string assetPath(std::string_view name) const { return assetFolder_ + std::string(name); }

    /// Ends in a slash.
    const std::string& writablePath() const { return writableFolder_; }
    std::optional<std::string> read(std::string_view name) const { return disk_.read(path(name)); }
    /// Unreadable also when it cannot be told whether there is such a file.
    FileRead fetch(std::string_view name) const;
    Presence presence(std::string_view name) const { return disk_.presence(path(name)); }
    bool exists(std::string_view name) const { return disk_.exists(path(name)); }
    std::vector<std::string> list(std::string_view folder = "") const { return disk_.list(path(folder)); }
    bool write(std::string_view name, std::string_view bytes) { return disk_.write(path(name), bytes); }
    bool writeAll(std::vector<FileWrite> writes);
    /// Like `write`, but a crash or a loss of power leaves the whole old file or the whole new one.
    bool replace(std::string_view name, std::string_view bytes);
    bool rename(std::string_view from, std::string_view to) { return disk_.rename(path(from), path(to)); }
    bool remove(std::string_view name) { return disk_.remove(path(name)); }
    bool makeFolder(std::string_view name) { return disk_.makeFolder(path(name)); }
    bool removeFolder(std::string_view name) { return disk_.removeFolder(path(name)); }
    bool syncFolder() { return disk_.syncFolder(writableFolder_); }

private:
    std::string path(std::string_view name) const { return writableFolder_ + std::string(name); }

    FileSystem& disk_;
    std::string assetFolder_;
    std::string writableFolder_;
};

/// The folder of the running program, ending in a slash.
std::string programFolder();

/// `VELOR_ASSETS`, or the folder "assets" beside the program.
std::string defaultAssetFolder();

}  // namespace velor
