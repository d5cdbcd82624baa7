/*
 * Bakes small effect tables into a sheet and checks how layers are timed and placed, and which
 * mistakes are reported. Each bake writes a complete little project, plans the jobs, runs them and
 * keeps the decoded sheet for the test to measure.
 */
#include <gmock/gmock.h>

#include "bake/effects/effects_stage.h"
#include "bake/scratch_project.h"
#include "engine/formats/sheet_data.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Effects : public testing::Test {
protected:
    /// Bakes one sheet from these rows, and gives the mistakes.
    std::vector<std::string> bake(const std::string& rows, const std::string& skills = "") {
        project_.write("content/art/palette.tsv", "name\tcolour\nred\t#ff0000\n");
        project_.write("content/art/paints.svg", "<svg/>");
        project_.write("content/tables/skills.tsv", "id\ttype\n" + skills);
        // The bar grows with its layer's time `t` and stands on the line y = 0, so its size shows
        // the time and its foot the place.
        project_.write(
            "content/effects/shapes.svg",
            R"(<svg><macro name="bar" len="10"><rect y="-4" width="{len*t}" height="4" fill="{main}"/></macro></svg>)");
        project_.write("content/effects/all.tsv",
                       "sheet\tsize\tanchor\tdensity\tcolours\tname\tframes\tlayers\n" + rows);
        ContentReader content(project_.content());
        std::vector<std::string> mistakes;
        for (const Job& job : planEffects(content)) {
            JobContext context(project_.content(), job.inputs);
            job.run(context);
            std::ranges::copy(context.diagnostics().messages(), std::back_inserter(mistakes));
            // The rows must name the sheet a.plist, and it is expected even when there are
            // mistakes.
            sheet_ = decodeSheet(context.files().at("a.plist")).value();
        }
        std::ranges::copy(content.diagnostics().messages(), std::back_inserter(mistakes));
        return mistakes;
    }

    // The start of a row, up to its colours; a test adds the name, the frame count and the layers.
    const std::string kRow = "a.plist\t100\t.25\t1\tred\t";
    ScratchProject project_;
    SheetData sheet_;
};

TEST_F(Effects, ALayerPlaysInItsOwnTimeAndStandsOnTheAnchor) {
    EXPECT_THAT(bake(kRow + "hit_\t4\tbar len=40 from=.5 y=10\n"), ElementsAre());
    ASSERT_EQ(sheet_.frames.size(), 4u);
    EXPECT_EQ(sheet_.frames[3].name, "hit_4.png");
    // A trimmed picture keeps one clear point on each side.
    EXPECT_EQ(sheet_.frames[1].drawn.size, Vec2(0, 0));
    // Frames are taken at the middle of their share of time. The third is at .625, a quarter of
    // the way from .5 to 1, so the bar is 10 long, and 12 with its clear points.
    EXPECT_EQ(sheet_.frames[2].drawn.size, Vec2(12, 6));
    EXPECT_EQ(sheet_.frames[3].drawn.size, Vec2(32, 6));
    // The foot is at 25 + 10 = 35 points, less one clear point.
    EXPECT_EQ(sheet_.frames[3].drawn.origin, Vec2(49, 34));
}

TEST_F(Effects, ReportsWhatWouldGoUnnoticedInPlay) {
    // With one frame `t` is .5, so a length of 200 draws 100 points from the middle, past the
    // edge.
    EXPECT_THAT(
        bake(kRow + "fireicon1_\t1\tbar lne=4\n" + kRow + "fireicon3_\t1\tbar len=200\n", "1\t1\n2\t2\n3\t3\n4\t20\n"),
        testing::UnorderedElementsAre("effects/all.tsv:2: \"lne=4\" means nothing to bar",
                                      "effects/all.tsv:3: fireicon3_1.png does not fit its size",
                                      HasSubstr("skills.tsv:3: no table of effects/ draws fireicon2_"),
                                      HasSubstr("skills.tsv:4: no table of effects/ draws fireno3_")));
}

}  // namespace
}  // namespace velor
