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

/// Where a scene's armature lies: every sheet that holds its frames, and its description.
struct SceneFiles {
    std::vector<std::string> sheets;
    std::string description;
    bool shownFirst = false;  ///< By the loading screen, as its <scene> says.
};
/// What `sceneFiles` reads.
std::vector<std::string> sceneArt(ContentReader& content);
std::vector<SceneFiles> sceneFiles(JobContext& job);

}  // namespace velor
