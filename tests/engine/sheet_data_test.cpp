/*
 * Writes sheets as text with encodeSheet() and reads them back with decodeSheet(): pages and
 * frames must survive the trip, and a frame whose page is missing or empty is refused on reading.
 * The text itself is looked at where its form matters, for one page and for none.
 */
#include "engine/formats/sheet_data.h"

#include <gmock/gmock.h>

namespace velor {
namespace {

using testing::HasSubstr;
using testing::Not;

// Takes a region of 3 by 4 at (1, 2), which fits the smallest page with an area used here, 8 by 8,
// so that a refusal can come from the page alone.
FrameData frameOn(const std::string& name, int page) {
    return {.name = name, .pixels = {{1, 2}, {3, 4}}, .size = {3, 4}, .drawn = {{0, 0}, {3, 4}}, .page = page};
}

TEST(SheetData, AFrameKeepsItsPageAndASheetOfOnePageNamesNone) {
    // The page numbers run 0, 0, 2, 1, so the order of the frames cannot stand in for them.
    const SheetData paged{{{"fx.png", {64, 32}}, {"fx_2.png", {16, 8}}, {"fx_3.png", {8, 8}}},
                          {frameOn("a_1.png", 0), frameOn("a_2.png", 0), frameOn("b.png", 2), frameOn("c.png", 1)},
                          true};
    const std::optional<SheetData> decoded = decodeSheet(encodeSheet(paged));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pages, paged.pages);
    EXPECT_TRUE(decoded->mipmapped);
    ASSERT_EQ(decoded->frames.size(), 4u);
    for (std::size_t i = 0; i < paged.frames.size(); ++i) {
        EXPECT_EQ(decoded->frames[i].name, paged.frames[i].name);
        EXPECT_EQ(decoded->frames[i].page, paged.frames[i].page) << paged.frames[i].name;
        EXPECT_EQ(decoded->frames[i].pixels, paged.frames[i].pixels);
    }

    // One page is written as a sheet was before pages: its image in the sheet's own dictionary.
    const SheetData whole{{{"fx.png", {64, 32}}}, {frameOn("a_1.png", 0)}};
    const std::string text = encodeSheet(whole);
    EXPECT_THAT(text, HasSubstr("<key>image</key>\n\t\t<string>fx.png</string>"));
    EXPECT_THAT(text, Not(HasSubstr("page")));
    EXPECT_EQ(decodeSheet(text)->pages, whole.pages);

    // Without frames: an image of no name and no size, and no page.
    const std::string empty = encodeSheet({});
    EXPECT_THAT(empty, HasSubstr("<key>imageSize</key>\n\t\t<string>0,0</string>"));
    EXPECT_TRUE(decodeSheet(empty)->pages.empty());
}

TEST(SheetData, AFrameOnAPageThatIsMissingOrEmptyIsRefused) {
    const std::vector<SheetPage> twoPages{{"fx.png", {64, 32}}, {"fx_2.png", {16, 8}}};
    struct Case {
        std::vector<SheetPage> pages;
        int page;
        bool readable;
    };
    // Two pages allow the numbers 0 and 1, so 2 and -1 fail. In the last case the page exists but
    // is 0 wide.
    const Case kCases[] = {
        {twoPages, 1, true},       {twoPages, 2, false}, {twoPages, -1, false},
        {{twoPages[0]}, 1, false}, {{}, 0, false},       {{twoPages[0], {"none.png", {0, 8}}}, 1, false},
    };
    for (const auto& [pages, page, readable] : kCases) {
        SCOPED_TRACE(testing::Message() << pages.size() << " pages, frame on " << page);
        // Wherever there are pages the first frame is good, so one bad frame is enough to refuse
        // the sheet.
        EXPECT_EQ(decodeSheet(encodeSheet({pages, {frameOn("a.png", 0), frameOn("b.png", page)}})).has_value(),
                  readable);
    }
}

}  // namespace
}  // namespace velor
