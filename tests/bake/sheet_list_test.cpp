/*
 * Checks the list that tells the game which sprite sheets to load and in which group. The fixture
 * writes small tables and scenes that name sheets; its bake method runs the launch stage alone and
 * returns the list's lines, leaving the mistakes in a member. Bakes within one test share the
 * output folder, so the second has to notice what changed since the first.
 */
#include "core/ids/sheet_list.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "bake/pipeline/runner.h"
#include "bake/pipeline/words.h"
#include "bake/scratch_project.h"
#include "bake/stages.h"
#include "engine/strings.h"

namespace velor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class SheetList : public testing::Test {
protected:
    SheetList() {
        project_.copyContent({"art/palette.tsv", "art/paints.svg", "art/scenes/kit.svg"});
        // The second row leaves its last cell out, so that sheet is not among the first to load.
        project_.write("content/art/interface/sheets.tsv",
                       "sheet\tfiles\tfirst\nui/main.plist\tloading\tyes\nui/form.plist\twindows\n");
        project_.write("content/art/icons/sheets.tsv", "sheet\ttable\tmacro\nplayer/icons.plist\titems\ticon\n");
        project_.write("content/effects/marks.tsv", "name\tsheet\nglow_\tplayer/glow.plist\nbuff_\tui/buff.atlas\n");
        // Two frames on named sheets in a scene that loads first; the frame of the scene below
        // names no sheet and so goes to the scene's own, halo0.
        project_.write("content/art/scenes/backdrop.svg", R"(<svg>
            <frame name="sky" sheet="far" size="10"/><frame name="hill" sheet="near" size="10"/>
            <scene duration="1" first="yes"/></svg>)");
        project_.write("content/art/scenes/halo.svg",
                       R"(<svg><frame name="ring" size="10"/><scene duration="1"/></svg>)");
    }

    /// The list's lines, and what went wrong on the way.
    std::vector<std::string> bake() {
        const std::vector<BakeStage> stages = allStages();
        const auto launch = std::ranges::find(stages, std::string("launch"), &BakeStage::name);
        // The span points into the vector of stages, which must therefore live until the bake is
        // over.
        mistakes_ = runBake(std::span(&*launch, 1), options_).mistakes;
        // If the bake wrote no list, the read gives "(absent)", so a test then sees that single
        // line instead of an empty list.
        return splitFields(trimmed(project_.read("assets/" + std::string(kSheetList))), '\n');
    }

    ScratchProject project_;
    BakeOptions options_{.project = project_.root(), .assets = project_.root() / "assets"};
    std::vector<std::string> mistakes_;
};

TEST_F(SheetList, PutsWhatTheLoadingScreenShowsFirstAndReadsAnArmatureAfterAllItsSheets) {
    const std::vector<std::string> lines = bake();
    EXPECT_THAT(mistakes_, IsEmpty());
    // A line holds the group, the sheet and, where one follows, the armature. The backdrop has two
    // sheets and its armature stands only on the line of the last, because it needs the pictures
    // of both.
    for (const char* line :
         {"first\tui/main.plist", "interface\tui/form.plist", "icons\tplayer/icons.plist", "effects\tplayer/glow.plist",
          "effects\tui/buff.atlas", "first\tspine/ui/backdrop/far.plist",
          "first\tspine/ui/backdrop/near.plist\tspine/ui/backdrop/backdrop.ExportJson",
          "scenes\tspine/ui/halo/halo0.plist\tspine/ui/halo/halo.ExportJson"}) {
        EXPECT_THAT(lines, Contains(line));
    }
    // A sheet marked as first moves to that group and must not be listed a second time.
    EXPECT_THAT(lines, Not(Contains("interface\tui/main.plist")));
}

TEST_F(SheetList, FollowsASceneThatMovesAFrameToASheetOfItsOwn) {
    // Leaves results behind, so that the next bake fails the test if it reuses the old list.
    bake();
    project_.write("content/art/scenes/halo.svg",
                   R"(<svg><frame name="ring" size="10"/><frame name="rays" sheet="rays" size="10"/>
                      <scene duration="1"/></svg>)");
    const std::vector<std::string> lines = bake();
    // With a second sheet in the scene, the armature moves from the line of halo0 to that of rays.
    EXPECT_THAT(lines, Contains("scenes\tspine/ui/halo/halo0.plist"));
    EXPECT_THAT(lines, Contains("scenes\tspine/ui/halo/rays.plist\tspine/ui/halo/halo.ExportJson"));
}

}  // namespace
}  // namespace velor
