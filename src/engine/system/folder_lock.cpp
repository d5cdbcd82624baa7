/*
 * Takes an exclusive flock on the folder itself, without waiting, and holds it as long as the
 * descriptor stays open.
 */
#include "engine/system/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velor {

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) error_ = errno;
    // Only flock's EWOULDBLOCK means another holder; a failed open tells nothing of one.
    heldByAnother_ = descriptor_ >= 0 && error_ == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string FolderLock::failure() const {
    return isHeld() ? "" : std::strerror(error_);
}

}  // namespace velor
