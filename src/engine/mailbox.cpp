/*
 * Queues closures under a mutex and runs them later in posting order.
 */
#include "engine/mailbox.h"

namespace velor {

void Mailbox::post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        // Swapping lets work post again without deadlock.
        due.swap(waiting_);
    }
    for (const auto& work : due) work();
}

}  // namespace velor
