#include "bake/audit/audit.h"

#include <gmock/gmock.h>

#include "bake/draw/sheet.h"
#include "bake/scratch_project.h"
#include "engine/strings.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Audit, FindsMissingPicturesAndLettersAndTooManyTextures) {
    const ScratchProject project;
    project.write("content/tables/items.tsv",
                  "id\ticon\twidth\theight\tlevel\tset\tname_vi\tlook\n"
                  "1\t\t1\t1\t5\t\ta\t?\n"
                  "2\t7\t1\t1\t5\t\ta\n"
                  "3\t1\t1\t1\t90\t4\tá\n");
    const AssetSurvey survey{
        .sheetOfFrame = {{"itemicon1.png", ""}, {"mvitemback1x1.png", ""}, {"mvitemback1x1_dis.png", ""}},
        .letters = {U'a'},
        .textureBytes = 67 << 20};
    ContentReader content(project.content());
    auditAssets(survey, content);
    EXPECT_THAT(
        content.diagnostics().messages(),
        ElementsAre(HasSubstr("the textures take 67.0 MB"), "tables/items.tsv:3: no sheet has the frame itemicon7.png",
                    "tables/items.tsv:4: name_vi holds U+00E1, which the font lacks",
                    "tables/items.tsv:4: no sheet has the frame bgitem1_1_90.png"));
}

TEST(Audit, MeasuresTexturesAndFindsAFrameNameUsedTwice) {
    const ScratchProject project;
    project.write("assets/a.png", Picture(300, 2).toPng());
    for (const char* sheet : {"assets/a.plist", "assets/b.atlas"}) {
        project.write(sheet, encodeSheet({{{"a.png", {300, 2}}}, {{.name = "wing", .size = {1, 1}}}}));
    }
    Diagnostics diagnostics;
    EXPECT_EQ(surveyAssets(project.root() / "assets", diagnostics).textureBytes, 2400u);
    EXPECT_THAT(diagnostics.messages(), ElementsAre("b.atlas: the frame wing is also in a.plist"));
}

// Smaller levels add a third of each page; a page whose image is missing would show nothing in the game.
TEST(Audit, MeasuresTheSmallerLevelsOfEveryPageAndFindsAMissingOne) {
    const ScratchProject project;
    project.write("assets/fx/fx.png", Picture(30, 2).toPng());
    project.write("assets/fx/fx_2.png", Picture(6, 1).toPng());
    project.write("assets/fx/fx.plist",
                  encodeSheet({{{"fx.png", {30, 2}}, {"fx_2.png", {6, 1}}, {"fx_3.png", {3, 3}}},
                               {{.name = "a", .size = {1, 1}}, {.name = "b", .size = {1, 1}, .page = 2}},
                               true}));
    Diagnostics diagnostics;
    EXPECT_EQ(surveyAssets(project.root() / "assets", diagnostics).textureBytes, (60 + 6) * 4 + (60 + 6 + 9) * 4 / 3);
    EXPECT_THAT(diagnostics.messages(), ElementsAre("fx/fx.plist: its page fx/fx_3.png is missing"));
}

/// A missing frame only shows as a hole in some window, so the names are taken from the game's code itself.
TEST(Audit, EveryFrameThatTheGameNamesIsBaked) {
    Diagnostics diagnostics;
    const AssetSurvey survey = surveyAssets(VELOR_ASSETS_FOLDER, diagnostics);
    const auto isBaked = [&](std::string_view name) {
        // Of a name with a number filled in, some frame must have the beginning.
        const std::string start(name.substr(0, name.find_first_of("%{")));
        const auto next = survey.sheetOfFrame.lower_bound(start);
        return next != survey.sheetOfFrame.end() && next->first.starts_with(start);
    };
    const auto isFrameName = [](std::string_view text) {
        // Bones are named like pictures too, but with long runs of digits; a bare ending is joined to a name.
        return text.ends_with(".png") && std::isalpha(static_cast<unsigned char>(text[0])) &&
               text.find_first_of("/ ") == std::string_view::npos && text.find("000") == std::string_view::npos;
    };

    int names = 0;
    for (const std::string& file : filesBelow(VELOR_PROJECT_FOLDER, "src")) {
        const std::string code = loadFromDisk(std::filesystem::path(VELOR_PROJECT_FOLDER) / file).value_or("");
        for (const std::string_view text : split(code, '"')) {
            if (!isFrameName(text)) continue;
            ++names;
            EXPECT_TRUE(isBaked(text)) << file << " names " << text;
        }
    }
    EXPECT_GT(names, 0);
}

}  // namespace
}  // namespace velor
