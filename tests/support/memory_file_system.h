#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/files.h"

namespace velor {

/// A disk in memory that can be made to fail, and to lose its power.
///
/// It keeps what a real disk would still hold after a loss of power: a file's bytes once they are written, which
/// `write` waits for, and the names of a folder as they were at its last `syncFolder`. A rename or a removal that no
/// flush has followed is undone by `losePower`, and so is a new file's name.
class MemoryFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> contents;
    /// Files that are there but cannot be read, as on a failing disk.
    std::set<std::string> unreadable;
    /// Names of which it cannot be told whether they are there.
    std::set<std::string> hidden;

    /// Counts every operation that changes the disk.
    int changes = 0;
    /// The change of this number (from 0) fails, a write leaving half of its bytes ...
    std::optional<int> failAt;
    /// ... and so does every later one, as if the process had died there.
    bool diesAtFailure = false;

    /// Counts every operation, those that only look included.
    mutable int calls = 0;
    /// The operation of this number (from 0) fails, and no other: a look finds nothing it can tell, a write leaves
    /// half of its bytes.
    std::optional<int> failCallAt;
    /// From the operation of this number on, every one fails, as if the process had died at it.
    std::optional<int> diesAtCall;

    std::optional<std::string> read(const std::string& path) const override {
        if (isFailedCall() || unreadable.contains(path) || hidden.contains(path)) return std::nullopt;
        const auto found = contents.find(path);
        return found == contents.end() ? std::nullopt : std::optional(found->second);
    }

    Presence presence(const std::string& path) const override {
        if (isFailedCall() || hidden.contains(path)) return Presence::Unknown;
        return contents.contains(path) ? Presence::File : Presence::Absent;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        if (isFailedCall()) return {};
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
        const bool hasDied = diesAtCall && calls > *diesAtCall;
        const bool isFailed = isFailedCall() || failAt == changes;
        const bool isAllowed = change();
        if (isFailed && !hasDied) store(path, bytes.substr(0, bytes.size() / 2));
        if (isFailed || !isAllowed) return false;
        store(path, bytes);
        return true;
    }

    bool rename(const std::string& from, const std::string& to) override {
        if (isFailedCall() || !change() || !contents.contains(from)) return false;
        contents[to] = std::move(contents.extract(from).mapped());
        const auto identity = identities_.extract(from);
        if (identity) identities_[to] = identity.mapped();
        return true;
    }

    bool remove(const std::string& path) override {
        if (isFailedCall() || !change()) return false;
        contents.erase(path);
        identities_.erase(path);
        return true;
    }

    bool removeFolder(const std::string& folder) override {
        if (isFailedCall() || !change()) return false;
        const auto isInside = [&](const auto& file) { return file.first.starts_with(withSlash(folder)); };
        std::erase_if(contents, isInside);
        std::erase_if(identities_, isInside);
        return true;
    }

    bool makeFolder(const std::string&) override { return !isFailedCall() && change(); }

    bool syncFolder(const std::string&) override {
        if (isFailedCall() || !change()) return false;
        lastingNames_ = identities_;
        return true;
    }

    /// What the disk holds once the power has come back. A file that a test put into `contents` itself is kept.
    void losePower() {
        for (const auto& [path, identity] : identities_) contents.erase(path);
        for (const auto& [path, identity] : lastingNames_) contents[path] = lastingBytes_[identity];
        identities_ = lastingNames_;
    }

private:
    static std::string withSlash(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

    bool isFailedCall() const {
        const int number = calls++;
        return number == failCallAt || (diesAtCall && number >= *diesAtCall);
    }

    void store(const std::string& path, std::string_view bytes) {
        if (!identities_.contains(path)) identities_[path] = nextIdentity_++;
        contents[path] = bytes;
        lastingBytes_[identities_[path]] = bytes;
    }

    bool change() {
        const int number = changes++;
        return !failAt || number < *failAt || (number > *failAt && !diesAtFailure);
    }

    /// Each file's own number, by which the names that lead to it are known.
    std::map<std::string, int> identities_;
    std::map<std::string, int> lastingNames_;
    std::map<int, std::string> lastingBytes_;
    int nextIdentity_ = 0;
};

}  // namespace velor
