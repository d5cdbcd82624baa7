#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

/// Carries out an action code: the screen's own here, a window's in the file of its area (windows/*_windows.cpp).
void performAction(city& scene, Action code, int a, int b);

}  // namespace velor
