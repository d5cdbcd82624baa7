#pragma once

#include <cstddef>

namespace velor {

/// How often this thread has called `operator new`.
std::size_t allocationCount();

}  // namespace velor
