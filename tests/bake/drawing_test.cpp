/*
 * Follows a drawing from its markup to the packed sheet: formulas are evaluated, loops, macros and
 * paints expanded, frames rendered, and the pictures trimmed, shared, cut into pieces and laid out
 * on pages. The sheet tests mostly skip the markup and pack pictures made in code, whose pixels
 * are known, then look those up again in the packed images. Frames are compared by index, so the
 * packed ones must keep the order in which they were given. The last tests run whole jobs to see
 * which files a sheet writes and which a later bake takes away.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/draw/art_reader.h"
#include "bake/draw/sheet.h"
#include "bake/pipeline/runner.h"
#include "bake/scratch_project.h"
#include "engine/strings.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Colours hold alpha in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

TEST(Formula, FollowsPrecedenceAndRefusesWhatIsMalformed) {
    // `w` is a number and `word` is not, so \"word+1\" must fail although the name is known.
    const ArtVariables variables{{"w", "30"}, {"word", "bow"}};
    // An empty value means that the formula is refused. Equal operators group from the left:
    // 30-10-5 is 15, where grouping from the right would give 25, and 30/3/2 is 5 and not 20. In
    // the nested choice 0 picks the second half, and as 30 is not above 40 the result is 3.
    const std::pair<const char*, std::optional<double>> kCases[] = {
        {"2 + w*-2", -58},   {"w-10-5", 15}, {"w/3/2", 5}, {"w%4==2 ? max(1,.5) : 7", 1},
        {"0?1:w>40?2:3", 3}, {"", {}},       {"2+", {}},   {"(1", {}},
        {"1 2", {}},         {"word+1", {}}, {"h", {}},    {"tan(1)", {}},
        {"1/0", {}},
    };
    for (const auto& [formula, value] : kCases) EXPECT_EQ(evaluateFormula(formula, variables), value) << formula;
}

// Draws markup with a palette of two colours and a single paint, `flat`, which fills a shape with
// the one colour it is given.
class Art : public testing::Test {
protected:
    Art() {
        project_.write("content/art/palette.tsv", "name\tcolour\nred\t#ff0000\nblue\t#0000ff\n");
        project_.write("content/art/paints.svg", R"(<svg><paint name="flat">
            <linearGradient id="{id}"><stop stop-color="{a}"/></linearGradient></paint></svg>)");
    }

    std::vector<SheetFrame> draw(const std::string& body) {
        project_.write("content/test.svg", "<svg>\n" + body + "</svg>");
        // A new reader for each drawing keeps mistakes of an earlier one out of `mistakes_`.
        ContentReader content(project_.content());
        auto frames = renderFrames(ArtReader(content).read("test.svg"), content.diagnostics());
        mistakes_ = content.diagnostics().messages();
        return frames;
    }

    ScratchProject project_;
    std::vector<std::string> mistakes_;
};

TEST_F(Art, ExpandsLoopsMacrosSlotsAndPaintsInEveryFrame) {
    // The slot is handed through two macros, and `by` is worked out from the width of the frame
    // being drawn. The loop steps both lists together and starts the shorter one again, so the
    // third flag is red. `{tint}` is filled in first, which leaves a palette name behind the
    // dollar sign.
    const auto frames = draw(R"svg(
        <macro name="moved" by="{w/2}"><g transform="translate({by} 0)"><slot/></g></macro>
        <macro name="right-half"><moved><slot/></moved></macro>
        <for i="1..3" tint="red blue">
          <frame name="flag{i}" size="{2*i} 1" density="1">
            <right-half><rect width="9" height="1" fill="flat(${tint})"/></right-half>
          </frame>
        </for>)svg");
    EXPECT_THAT(mistakes_, IsEmpty());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].name, "flag3");
    // Frame 2 is 4 wide, so its half is moved by 2; the bar, 9 wide, is cut off at the frame's
    // edge. Frame 3 is 6 wide and moved by 3.
    EXPECT_THAT(frames[1].picture.pixels, ElementsAre(0, 0, kBlue, kBlue));
    EXPECT_THAT(frames[2].picture.pixels, ElementsAre(0, 0, 0, kRed, kRed, kRed));
}

TEST_F(Art, NamesTheLineOfWhatARendererWouldSkipInSilence) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(<rect fill="$rde"/>)", "$rde has no value"},
        {R"(<rect x="{w+}"/>)", "{w+} has no value"},
        {R"x(<rect fill="shiny($red)"/>)x", "no paint"},
        {"<medall/>", "neither a shape nor a macro"},
        {R"(<glyph name="no-such-thing"/>)", "no glyph"},
        {R"(<lettering text="漢"/>)", "cannot set this text"},
        {R"(<macro name="loop"><loop/></macro><loop/>)", "nested without end"},
        {R"(</frame><frame name="a" size="2">)", "a second frame"},
    };
    for (const auto& [markup, reason] : kCases) {
        draw(std::string("<frame name=\"a\" size=\"2\">\n") + markup + "</frame>");
        // ElementsAre also demands that one fault gives one message and no others that follow from
        // it.
        EXPECT_THAT(mistakes_, ElementsAre(testing::AllOf(HasSubstr("test.svg:3: "), HasSubstr(reason))));
    }
}

TEST(Sheet, TrimsInPointsFromTheLowerLeftAndSharesEqualPictures) {
    // 20 x 10 pixels drawn as 10 x 5 points: two pixels to a point.
    Picture dot(20, 10);
    dot.at(5, 2) = kRed;
    Picture solid(4, 4);
    std::ranges::fill(solid.pixels, kBlue);
    // The border of \"rimmed\" is what sets it apart from its twins: a picture with borders is
    // stretched and must keep its full extent.
    const std::vector<SheetFrame> frames{{"dot", dot, {10, 5}},
                                         {"twin", dot, {10, 5}},
                                         {"rimmed", dot, {10, 5}, {.left = 1}, {90, 5}},
                                         {"solid", solid, {80, 40}},
                                         {"blank", Picture(8, 8), {8, 8}}};
    const auto sheet = packSheet(frames);
    ASSERT_TRUE(sheet);
    const auto& packed = sheet->data.frames;
    const auto pixelOf = [&](const FrameData& frame, int x, int y) {
        return sheet->images.front().at(static_cast<int>(frame.pixels.origin.x) + x,
                                        static_cast<int>(frame.pixels.origin.y) + y);
    };

    // One clear pixel is kept around the dot, so columns 4 to 6 and rows 1 to 3 remain: 3 pixels,
    // or 1.5 points, each way. The left edge is 4 pixels or 2 points in; below row 3 lie 6 pixels,
    // or 3 points.
    EXPECT_EQ(packed[0].drawn, (Rect{{2, 3}, {1.5f, 1.5f}}));
    EXPECT_EQ(pixelOf(packed[0], 1, 1), kRed);
    EXPECT_FALSE(packed[0].opaque);
    // Equal pictures take room on the sheet once.
    EXPECT_EQ(packed[1].pixels, packed[0].pixels);
    EXPECT_EQ(packed[2].drawn, (Rect{{0, 0}, {10, 5}}));
    EXPECT_EQ(packed[2].size, Vec2(90, 5));
    EXPECT_TRUE(packed[3].opaque);
    // This pixel lies just outside the 4 x 4 picture, to the left of it and past its last row, so
    // the edge colour has to be repeated around it.
    EXPECT_EQ(pixelOf(packed[3], -1, 4), kBlue) << "a stretched picture must not fade at its edge";
    EXPECT_EQ(packed[4].drawn.size, Vec2(0, 0));

    // A picture that does not fit makes the whole packing fail. This one is blank, so without its
    // border it would be trimmed to nothing and fit.
    EXPECT_FALSE(packSheet({{{"wide", Picture(2047, 1), {1, 1}, {.left = 1}}}}));
}

Picture ringOf(int side) {
    Picture ring(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured between the centres of the pixel and of the picture. The line is about 4
            // pixels thick at a radius of 0.4 sides: for 150 pixels the radius is 60, which leaves
            // a wide clear middle and clear corners.
            const float apart = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f);
            if (std::abs(apart - side * 0.4f) < 2) ring.at(x, y) = kRed;
        }
    }
    return ring;
}

/// Its pieces draw no pixel twice and leave out none that shows or filters into one that does, and they cover less
/// than `largestShare` of it.
void expectPiecesHoldAllThatShows(const PackedSheet& sheet, const FrameData& frame, float largestShare) {
    // Pieces are in pixels from the frame's own corner. Testing the centre of a pixel avoids doubt
    // where two pieces share an edge.
    const auto piecesHolding = [&](int x, int y) {
        return std::ranges::count_if(frame.pieces, [&](const Rect& piece) {
            return piece.contains({x + 0.5f, y + 0.5f});
        });
    };
    // Filtering mixes a pixel with its neighbours, so a clear pixel beside a visible one still
    // adds to what is seen and must be drawn.
    const auto showsNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nearX = x + dx, nearY = y + dy;
                // Beyond the frame's edge the image may hold other pictures, which have no say
                // here.
                if (nearX < 0 || nearY < 0 || nearX >= frame.pixels.size.x || nearY >= frame.pixels.size.y) continue;
                const int imageX = static_cast<int>(frame.pixels.origin.x) + nearX;
                if (sheet.images.front().at(imageX, static_cast<int>(frame.pixels.origin.y) + nearY) >> 24 != 0)
                    return true;
            }
        }
        return false;
    };
    // The sum counts an overlap twice, so pieces that overlap gain nothing by it.
    float area = 0;
    for (const Rect& piece : frame.pieces) area += piece.size.x * piece.size.y;
    EXPECT_LT(area, largestShare * frame.pixels.size.x * frame.pixels.size.y);
    for (int y = 0; y < frame.pixels.size.y; ++y) {
        for (int x = 0; x < frame.pixels.size.x; ++x) {
            // Holds for clear pixels too; a pixel in two pieces would be blended twice, which
            // shows where it is half clear.
            EXPECT_LE(piecesHolding(x, y), 1) << "drawn twice at " << x << "," << y;
            if (showsNear(x, y)) {
                EXPECT_EQ(piecesHolding(x, y), 1) << "left out at " << x << "," << y;
            }
        }
    }
}

// A ring leaves out its middle and its corners; a solid square, a small ring and one with borders are drawn whole.
TEST(Sheet, CutsALargeRingIntoPiecesThatHoldAllThatFiltersIntoIt) {
    Picture solid(100, 100);
    std::ranges::fill(solid.pixels, kBlue);
    const std::vector<SheetFrame> frames{{"ring", ringOf(150), {75, 75}},
                                         {"solid", solid, {50, 50}},
                                         {"small", ringOf(40), {20, 20}},
                                         {"rimmed", ringOf(150), {75, 75}, {.left = 1}}};
    const auto sheet = packSheet(frames);
    ASSERT_TRUE(sheet);
    const FrameData& ring = sheet->data.frames[0];
    // The ring is the first frame, so this goes over the others; no pieces means that a frame is
    // drawn whole.
    for (const FrameData& whole : std::span(sheet->data.frames).subspan(1)) EXPECT_THAT(whole.pieces, IsEmpty());
    expectPiecesHoldAllThatShows(*sheet, ring, 0.6f);
    // The pieces must also survive being written to the sheet's file and read back.
    EXPECT_EQ(decodeSheet(encodeSheet(sheet->data))->frames[0].pieces, ring.pieces);
}

// An effect is baked at a low density and drawn several times larger than its pixels: what it covers where it is drawn
// decides whether it is cut.
TEST(Sheet, CutsASmallRingThatIsDrawnLarge) {
    // Both frames have the same pixels, so only the drawn size can tell them apart: 3 points to a
    // pixel in the first, half a point in the second.
    const std::vector<SheetFrame> frames{{"magnified", ringOf(48), {144, 144}}, {"small", ringOf(48), {24, 24}}};
    const auto sheet = packSheet(frames);
    ASSERT_TRUE(sheet);
    EXPECT_THAT(sheet->data.frames[1].pieces, IsEmpty());
    const FrameData& magnified = sheet->data.frames[0];
    ASSERT_THAT(magnified.pieces, Not(IsEmpty()));
    expectPiecesHoldAllThatShows(*sheet, magnified, 0.6f);
}

TEST(Sheet, AFamilyIsTheFramesThatDifferInTheirLastNumberAlone) {
    // Only a number that follows an underscore is dropped, with or without an ending after it.
    // Digits joined to the name, as in amapobj12.png, belong to the name, so such pictures are
    // families of their own.
    const std::pair<const char*, const char*> kCases[] = {
        {"fireno1001_1.png", "fireno1001_.png"},
        {"fireno1001_12.png", "fireno1001_.png"},
        {"daneff17_3.png", "daneff17_.png"},
        {"amapobj12.png", "amapobj12.png"},
        {"itemicon601.png", "itemicon601.png"},
        {"hit_a.png", "hit_a.png"},
        {"7.png", "7.png"},
        {"ring_2", "ring_"},
    };
    for (const auto& [name, family] : kCases) EXPECT_EQ(familyOf(name), family) << name;
}

/// Solid squares of `side` pixels, each of its own colour, so that none shares another's pixels.
std::vector<SheetFrame> squares(const std::string& stem, int count, int side, uint32_t& colour) {
    std::vector<SheetFrame> frames;
    for (int i = 1; i <= count; ++i) {
        Picture picture(side, side);
        // The count goes on from one call to the next through the reference. A start of 0xff000000
        // keeps every square opaque, as only the colour bytes change.
        std::ranges::fill(picture.pixels, ++colour);
        // A single square gets a name without an underscore and number, so it is a family by
        // itself.
        frames.push_back({count == 1 ? stem + ".png" : fmt::format("{}_{}.png", stem, i), picture, Vec2(side)});
    }
    return frames;
}

// A glow and six icons share the first page, a wave too large for one has a page to itself, and the sparks that
// follow it start the next.
TEST(Sheet, InPagesAFamilyLiesOnOnePageAndAPageKeepsWithinItsBound) {
    uint32_t colour = 0xff000000;
    // The order matters: glow takes the indexes 0 to 2, the icons 3 to 8, the waves 9 and 10, and
    // the sparks 11 to 14.
    std::vector<SheetFrame> frames = squares("glow", 3, 90, colour);
    for (int i = 1; i <= 6; ++i)
        std::ranges::move(squares(fmt::format("icon{}", i), 1, 40, colour), std::back_inserter(frames));
    std::ranges::move(squares("wave", 2, 200, colour), std::back_inserter(frames));
    std::ranges::move(squares("spark", 4, 60, colour), std::back_inserter(frames));

    const auto sheet = packSheet(frames, true);
    ASSERT_TRUE(sheet);
    const auto& packed = sheet->data.frames;
    ASSERT_EQ(sheet->images.size(), sheet->data.pages.size());
    std::map<std::string, std::set<int>> pagesOfFamily;
    for (const FrameData& frame : packed) pagesOfFamily[familyOf(frame.name)].insert(frame.page);
    for (const auto& [family, pages] : pagesOfFamily) EXPECT_EQ(pages.size(), 1u) << family;

    // Index 9 is the first wave, after 3 glows and 6 icons.
    const int wavePage = packed[9].page;
    EXPECT_EQ(pagesOfFamily["glow_.png"], std::set{0});
    EXPECT_EQ(pagesOfFamily["icon6.png"], std::set{0});
    EXPECT_EQ(wavePage, 1);
    EXPECT_EQ(pagesOfFamily["spark_.png"], std::set{2});
    EXPECT_EQ(std::ranges::count(packed, wavePage, &FrameData::page), 2) << "a large family has a page of its own";
    for (size_t page = 0; page < sheet->images.size(); ++page) {
        const Picture& image = sheet->images[page];
        EXPECT_EQ(sheet->data.pages[page].size, Vec2(image.width, image.height));
        // The bound is on a page's area and not on its sides. The waves are let off, as a family
        // is kept together even where it is too large.
        if (static_cast<int>(page) != wavePage) {
            EXPECT_LE(image.width * image.height, kPageSide * kPageSide) << page;
        }
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameData& frame = packed[i];
        const Picture& image = sheet->images[static_cast<size_t>(frame.page)];
        // The last pixel inside the frame. As each square has a colour of its own, a wrong page or
        // a wrong place would give another colour here.
        const Vec2 last = frame.pixels.origin + frame.pixels.size - Vec2(1);
        EXPECT_EQ(image.at(static_cast<int>(last.x), static_cast<int>(last.y)), frames[i].picture.pixels.front())
            << frame.name;
    }

    // Laid out whole, the same frames are one page.
    const auto whole = packSheet(frames);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->images.size(), 1u);
    EXPECT_TRUE(std::ranges::all_of(whole->data.frames, [](const FrameData& frame) { return frame.page == 0; }));
}

/// Writes "fx.plist" with as many frames as "count" says, each too large to share a page.
std::vector<Job> planLargeFrames(ContentReader&) {
    // The count is an input of the job, so changing that file makes the next bake run the job
    // again.
    return {{.name = "fx", .inputs = {"count"}, .run = [](JobContext& job) {
                 uint32_t colour = 0xff000000;
                 std::vector<SheetFrame> frames;
                 for (int i = 0; i < parseInt(job.read("count")).value_or(0); ++i) {
                     std::ranges::move(squares(fmt::format("large{}", i), 1, 200, colour), std::back_inserter(frames));
                 }
                 writeSheet(job, "fx.plist", frames, {.paged = true});
             }}};
}

TEST(Sheet, ASheetWithoutFramesHasNoPageAndNoImage) {
    for (const bool paged : {false, true}) {
        // The job has no inputs and its files are read straight from the context, so nothing is
        // written to disk.
        JobContext job(".", {});
        writeSheet(job, "none.plist", {}, {.paged = paged});
        EXPECT_THAT(job.diagnostics().messages(), IsEmpty());
        ASSERT_EQ(job.files().size(), 1u);
        EXPECT_TRUE(decodeSheet(job.files().at("none.plist"))->pages.empty());
    }
}

TEST(Sheet, ASheetOfFewerPagesLeavesNoImageOfThoseThatAreGone) {
    const ScratchProject project;
    const BakeOptions options{.project = project.root(), .assets = project.root() / "assets"};
    const BakeStage stage{"sheets", {}, planLargeFrames};
    project.write("content/count", "3");
    EXPECT_THAT(runBake({&stage, 1}, options).mistakes, IsEmpty());
    // The first page has the sheet's plain name and the later ones are numbered from 2. The
    // checksums are the bake's own file.
    EXPECT_THAT(filesBelow(options.assets, ""),
                ElementsAre("checksums.tsv", "fx.plist", "fx.png", "fx_2.png", "fx_3.png"));
    EXPECT_EQ(decodeSheet(project.read("assets/fx.plist"))->pages.back().image, "fx_3.png");

    // The second bake goes into the same folder, where the images of the second and third page
    // still lie; it has to remove them.
    project.write("content/count", "1");
    EXPECT_THAT(runBake({&stage, 1}, options).mistakes, IsEmpty());
    EXPECT_THAT(filesBelow(options.assets, ""), ElementsAre("checksums.tsv", "fx.plist", "fx.png"));
    EXPECT_EQ(decodeSheet(project.read("assets/fx.plist"))->pages.size(), 1u);
}

}  // namespace
}  // namespace velor
