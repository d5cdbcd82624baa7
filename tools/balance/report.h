#pragma once

#include <iosfwd>

#include "balance/findings.h"

namespace velor {

struct PlayerClass;

/// Writes the findings as Markdown tables. `data` names the classes, skills and maps.
void writeReport(std::ostream& out, const Findings& findings, const PlayerClass& data);

}  // namespace velor
