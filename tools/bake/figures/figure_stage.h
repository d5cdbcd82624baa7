#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// The armatures and wing skeletons of art/figures/figures.tsv, the portraits made from them, and the weapons they
/// hold.
std::vector<Job> planFigures(ContentReader& content);
/// The sheets of the portraits and the weapons; the figures' own are in the figure list.
std::vector<std::string> figureSheets();

}  // namespace velor
