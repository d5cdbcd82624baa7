#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// Shots, blasts, auras and markers: the tables of content/effects/, drawn from its shapes. One job a sheet.
std::vector<Job> planEffects(ContentReader& content);
/// The sheets that those tables fill, in the order of their names.
std::vector<std::string> effectSheets(ContentReader& content);

}  // namespace velor
