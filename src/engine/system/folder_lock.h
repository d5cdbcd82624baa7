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

    /// Only then may the folder be used: a lock that could not be taken keeps nobody out.
    bool isHeld() const { return error_ == 0; }
    bool heldByAnother() const { return heldByAnother_; }
    /// The system's words for why it is not held, or nothing.
    std::string failure() const;

private:
    int descriptor_;
    int error_ = 0;
    bool heldByAnother_ = false;
};

}  // namespace velor
