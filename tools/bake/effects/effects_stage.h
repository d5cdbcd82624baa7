#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// Shots, blasts, auras and markers: the tables of content/effects/, drawn from its shapes. One job a sheet.
std::vector<Job> planEffects(ContentReader& content);

}  // namespace velor
