#pragma once

#include "bake/pipeline/job.h"

namespace velor {

/// The bitmap fonts that art/fonts.tsv lists.
std::vector<Job> planFonts(ContentReader& content);

/// The sheets of windows, buttons and bars that art/interface/sheets.tsv lists.
std::vector<Job> planInterfaceSheets(ContentReader& content);
/// Those of its sheets that the loading screen shows, or the others.
std::vector<std::string> interfaceSheets(ContentReader& content, bool shownFirst);

/// The icons of items, skills and quests, from the `glyph` and `tint` columns of their tables.
std::vector<Job> planIcons(ContentReader& content);
/// The sheets of art/icons/sheets.tsv.
std::vector<std::string> iconSheets(ContentReader& content);

/// The interface's animated pictures in art/scenes/, each an armature of its file's name.
std::vector<Job> planScenes(ContentReader& content);

}  // namespace velor
