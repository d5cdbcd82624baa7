#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace velor {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        // Without blocking: a pipe in a file's place must not hold up the game until someone writes to it.
        : number_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool fill(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

/// Whether it is a plain file that is not too large to read, logging why not.
bool isReadable(const std::string& path, const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        logText("not a file, so not read: %s", path);
        return false;
    }
    if (status.st_size > DiskFileSystem::kLargestFile) {
        logText("damaged: %s holds %d MiB, far more than any file of the game", path, status.st_size >> 20);
        return false;
    }
    return true;
}

}  // namespace

bool FileSystem::writeAll(const std::vector<FileWrite>& writes) {
    return std::ranges::all_of(writes, [this](const FileWrite& file) { return write(file.path, file.bytes); });
}

std::optional<std::string> DiskFileSystem::read(const std::string& path) const {
    // Asked before the opening, which may have effects on what is not a file.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !isReadable(path, status)) return std::nullopt;
    const Descriptor file(path, O_RDONLY | O_NOFOLLOW);
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !isReadable(path, status)) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

Presence DiskFileSystem::presence(const std::string& path) const {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Presence::Absent : Presence::Unknown;
    if (!S_ISREG(status.st_mode)) return Presence::Other;
    // Until someone changes it, a file that this process may not read is no more use than a folder.
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) return Presence::File;
    return errno == EACCES ? Presence::Other : Presence::Unknown;
}

std::vector<std::string> DiskFileSystem::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool DiskFileSystem::write(const std::string& path, std::string_view bytes) {
    return writeAll({{path, bytes}});
}

bool DiskFileSystem::writeAll(const std::vector<FileWrite>& writes) {
    std::deque<Descriptor> files;
    for (const auto& [path, bytes] : writes) {
        const Descriptor& file = files.emplace_back(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (!file.isOpen() || !fill(file, bytes)) return false;
    }
    if (sync_ == Sync::Skip) return true;

    // With every file on its way before the first wait, the file system records them all in one journal entry.
    for (const Descriptor& file : files) ::sync_file_range(file.number(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return std::ranges::all_of(files, [](const Descriptor& file) { return ::fsync(file.number()) == 0; });
}

bool DiskFileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return errno == EISDIR && removeFolder(path);
}

bool DiskFileSystem::makeFolder(const std::string& folder) {
    std::error_code error;
    // A new folder's name is on the disk once the folder above it has been synced, as a new file's is.
    std::vector<fs::path> missing;
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    for (; path.has_relative_path() && !fs::exists(path, error); path = path.parent_path()) missing.push_back(path);
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return false;
    return std::ranges::all_of(missing, [&](const fs::path& made) {
        const fs::path above = made.parent_path();
        return syncFolder(above.empty() ? "." : above.string());
    });
}

bool DiskFileSystem::removeFolder(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

bool DiskFileSystem::syncFolder(const std::string& folder) {
    if (sync_ == Sync::Skip) return true;
    const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    return descriptor.isOpen() && ::fsync(descriptor.number()) == 0;
}

Files::Files(FileSystem& disk, std::string assetFolder, std::string writableFolder)
    : disk_(disk),
      assetFolder_(withSlash(std::move(assetFolder))),
      writableFolder_(withSlash(std::move(writableFolder))) {}

bool Files::writeAll(std::vector<FileWrite> writes) {
    for (FileWrite& file : writes) file.path = path(file.path);
    return disk_.writeAll(writes);
}

FileRead Files::fetch(std::string_view name) const {
    switch (presence(name)) {
        case Presence::Absent: return {};
        case Presence::File:
            if (std::optional<std::string> bytes = read(name)) return {FileRead::Outcome::Read, std::move(*bytes)};
            [[fallthrough]];
        default: logText("cannot read %s%s", writableFolder_, name); return {FileRead::Outcome::Unreadable, ""};
    }
}

bool Files::replace(std::string_view name, std::string_view bytes) {
    const std::string draft = std::string(name) + ".draft";
    // Whatever an earlier attempt left under its name, a pipe or a folder or a link, would fail the writing.
    if (presence(draft) != Presence::Absent) remove(draft);
    if (write(draft, bytes) && rename(draft, name)) return syncFolder();
    remove(draft);
    return false;
}

std::string programFolder() {
    std::error_code error;
    return withSlash(fs::read_symlink("/proc/self/exe", error).parent_path());
}

std::string defaultAssetFolder() {
    const char* chosen = std::getenv("VELOR_ASSETS");
    return chosen && *chosen ? chosen : programFolder() + "assets";
}

}  // namespace velor
