#pragma once

#include "core/ids/heroes.h"

namespace velor {

class city;

/// Changes the hero's sect ("môn phái"), that is the class: new skills, no spent potential, and a new figure. The
/// class must have a definition, and the guard must be guard::sectChange(newClass).
void updateMonphai(city& scene, HeroClass newClass, int guard);

}  // namespace velor
