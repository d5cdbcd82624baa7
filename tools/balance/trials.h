// Single fights, for which the heroes of a climb are called back.
#pragma once

#include "balance/findings.h"
#include "balance/kit.h"

namespace velor {

/// Measures each attack of the class beside the plain attack and the attack before it, at the level that opens it.
void trySkills(const Kits& kits, Findings& findings);

/// Plays each instance that can be lost at its entry level, and then at higher ones until it is won.
void tryInstances(const Kits& kits, Findings& findings);

}  // namespace velor
