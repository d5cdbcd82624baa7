#pragma once

#include <span>

#include "core/ids/windows.h"

namespace velor {

class city;

/// How to open one window for a hero whom `kWindowHero` has started, after the script `setUp`.
struct WindowCase {
    const char* name;
    WindowTag tag;
    void (*open)(city&);
    const char* setUp = "";
};

inline constexpr const char* kWindowHero = "start 2 200 1\n";

std::span<const WindowCase> everyWindow();

}  // namespace velor
