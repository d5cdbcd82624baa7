#pragma once

#include <string>

namespace velor {

/// Keeps other processes out of a folder while it lives. The system lets go of it when this process dies.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False also where the file system has no locks: that is no reason not to play.
    bool heldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

}  // namespace velor
