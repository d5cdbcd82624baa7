/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls of new
 * separately for each thread.
 */
#include "allocations.h"

#include <cstdlib>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t velor::allocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc may return null for 0 bytes, which the next line would take for a lack of memory.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
