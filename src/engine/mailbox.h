#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace velor {

/// Work handed to the main thread from any thread.
class Mailbox {
public:
    void post(std::function<void()> work);
    /// Runs what was posted before this call; what that posts waits for the next.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace velor
