/*
 * Bakes three small maps from text and inspects the tile layers and mistakes that come out, then
 * checks the game's own ground tiles. The fixture writes the world once; its bake method writes
 * the map files, plans the stage, runs the job called layouts and keeps the files it made, so
 * cells are looked up in the latest bake. The ground tests need no map files: they render the
 * tiles themselves or cut a layout built in memory into tiles and compare the two.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/draw/art_reader.h"
#include "bake/maps/map_shapes.h"
#include "bake/maps/map_stage.h"
#include "bake/maps/tileset.h"
#include "bake/pipeline/words.h"
#include "scratch_project.h"

namespace velor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A world of a town, a field and the escort's road, drawn with two tiles and three kinds of scenery.
class MapStage : public testing::Test {
protected:
    MapStage() {
        project_.write("content/art/palette.tsv", "name\tcolour\ngreen\t#00dd00\n");
        project_.write("content/art/paints.svg", "<svg/>");
        project_.write("content/art/maps/ground.svg",
                       R"(<svg><for v="1..4"><frame name="turf fill {v}" size="64"/></for></svg>)");
        project_.write("content/art/maps/scenery.svg", R"(<svg>
            <frame name="a" kind="blocker" number="1" size="2"/>
            <frame name="b" kind="oak" number="2" size="2"/>
            <frame name="c" kind="house" number="9" aside="1" size="2"/></svg>)");
        // These tables bound what the maps may say. Map 7 links to map 1 alone, so a portal from
        // it to 52 is a mistake, and NPC 7 belongs to map 1.
        project_.write("content/tables/world.tsv",
                       "id\ttype\tbiome\tlinks\tnpcs\n1\t1\tmeadow\t7\t7\n7\t3\tmeadow\t1\n52\t6\tmeadow\t1\n");
        project_.write("content/maps/biomes.map", "style meadow\nground land turf $green\n");
    }

    /// Bakes with further lines for one map, which begin on line 4 of its file. Gives the mistakes found.
    std::vector<std::string> bake(int changedId, const std::string& lines) {
        const std::map<int, std::string> maps{{1, "size 21 15\nportal 7 8,-5\n"},
                                              {7, "size 21 15\nportal 1 -8,0\n"},
                                              {52, "size 41 23\nportal 1 -10,-5\n"}};
        for (const auto& [id, text] : maps) {
            const std::string further = (id == changedId ? lines : "") + (id == 1 ? "\nnpc 7 4,4" : "");
            project_.write(fmt::format("content/maps/{}.map", id), fmt::format("map {}\n{}{}", id, text, further));
        }
        ContentReader content(project_.content());
        const std::vector<Job> jobs = mapStage().plan(content);
        const Job& job = *std::ranges::find(jobs, "layouts", &Job::name);
        // The job gets the inputs that it listed when it was planned, as in a full bake, so
        // reading a file that it did not list shows up among the mistakes.
        JobContext context(project_.content(), job.inputs);
        job.run(context);
        files_ = context.files();
        return context.diagnostics().messages();
    }

    std::vector<std::string> cells(int id, const char* layer) const {
        pugi::xml_document tmx;
        tmx.load_string(files_.at(fmt::format("map/tmx/mapgame{}.tmx", id)).c_str());
        std::string text = tmx.child("map").find_child_by_attribute("layer", "name", layer).child_value("data");
        // The data is one comma-separated list, row after row from the top. Line breaks left in it
        // would stay in the fields and spoil comparisons with plain numbers.
        std::erase(text, '\n');
        return splitFields(text, ',');
    }

private:
    ScratchProject project_;
    BakedFiles files_;
};

TEST_F(MapStage, MarkersAreRawIdsInRowsFromTheTop) {
    ASSERT_THAT(bake(1, "put house -5,6"), IsEmpty());
    // The map is 21 by 15 cells with 0,0 in the middle, so x,y lies in column 10 + x of row 7 - y.
    // The portal at 8,-5 is thus in row 12, column 18, and the NPC at 4,4 in row 3, column 14.
    // Both cells hold 7, the portal's target map and the NPC's id, with no tile offset added.
    EXPECT_EQ(cells(1, "Place").at(12 * 21 + 18), "7");
    EXPECT_EQ(cells(1, "Open").at(3 * 21 + 14), "7");
    const std::vector<std::string> objects = cells(1, "Object");
    // The house at -5,6 lies in row 1, column 5. It has number 9 and blocks one cell aside, so
    // columns 3 to 7 read open, blocker, house, blocker, open.
    EXPECT_THAT(std::span(objects).subspan(21 + 3, 5), testing::ElementsAre("0", "1", "9", "1", "0"));
}

TEST_F(MapStage, TheThickestScatterLeavesEveryWayOpen) {
    for (const int id : {7, 52}) {
        // Trees put by hand may block a portal or the escort's road and are then reported. A
        // scatter has to keep clear of such places by itself, and the count below shows that it
        // still plants densely while doing so.
        EXPECT_THAT(bake(id, "scatter oak 100 all"), IsEmpty());
        EXPECT_GT(std::ranges::count(cells(id, "Object"), "2"), 100);
    }
}

TEST_F(MapStage, DeepWaterIsShutOffPastItsShore) {
    ASSERT_THAT(
        bake(7, "pool sea turf $green\npaint sea box -30,-30 30,-5\nfloor ice turf $green\npaint ice box 5,-30 30,30"),
        IsEmpty());
    const std::vector<std::string> objects = cells(7, "Object");
    const auto at = [&](int x, int y) { return objects.at(static_cast<size_t>((7 - y) * 21 + 10 + x)); };
    // The sea's upper edge is at y -5, and its box runs past the map on the other sides. Row -6,
    // next to that edge, can be walked, while row -7 is too deep. Cell 4,-7 lies in the same deep
    // row but borders on the ice, which begins at x 5, and so stays open.
    EXPECT_EQ(at(-3, -7), "1");
    EXPECT_EQ(at(-3, -6), "0") << "the shore";
    EXPECT_EQ(at(4, -7), "0") << "along the ice";
    EXPECT_EQ(at(7, -7), "0") << "on the ice";
}

TEST_F(MapStage, NamesTheFileLineAndReasonOfAMistake) {
    struct Mistake {
        int map;
        const char* lines;
        const char* place;
        const char* reason;
    };
    // A second size line replaces the first: 13 by 9 reaches only to x 6 and y -4, which leaves
    // the portal at 8,-5 outside. The house at 7,-5 blocks 8,-5 through its one cell aside. Oaks
    // from -5,-7 to -5,7 fill a column over all 15 rows and so cut off -8,0.
    const Mistake mistakes[] = {
        {1, "put oak 3,3", "1.map:4", "blocks the place of arrival"},
        {1, "put house 7,-5", "1.map:4", "at 8,-5 blocks a portal's place"},
        {52, "put oak 7,5", "52.map:4", "blocks the escort's road"},
        {7, "row oak -5,-7 -5,7", "7.map:1", "a portal's place at -8,0 cannot be walked to"},
        {1, "row oak -10,3 -7,3\nrow oak -7,4 -7,7", "1.map:1", "shut in the ground at -10,7"},
        {1, "put oak -5,5 -4,5 -5,4 -4,4", "1.map:1", "shut in the ground at -5,4"},
        {7, "pool sea turf $green\npaint sea disc 0,0 7 6", "7.map:1", "lies in the middle half, where monsters come"},
        {1, "size 13 9", "1.map:3", "8,-5 is off map 1"},
        {52, "size 39 9", "52.map:1", "the escort's road at"},
        {52, "size 51 45", "52.map:3", "this exit lands on 5,10 of map 1"},
        {7, "portal 52 5,5", "7.map:4", "gives map 7 no portal to 52"},
        {7, "npc 99 5,5", "7.map:4", "gives map 7 no NPC 99"},
        {7, "map 8", "7.map:4", "has no such map"},
        {7, "put elm 5,5", "7.map:4", "\"elm\""},
        {7, "paint mud all", "7.map:4", "no ground \"mud\""},
        {7, "ground mud turf $brown", "7.map:4", "is no colour"},
        {7, "use loop\nstyle loop\nuse loop", "7.map:5", "uses itself"},
    };
    for (const Mistake& mistake : mistakes) {
        // One fault may bring further messages, so the expected one need only be among them.
        EXPECT_THAT(bake(mistake.map, mistake.lines),
                    Contains(AllOf(StartsWith(fmt::format("maps/{}:", mistake.place)), HasSubstr(mistake.reason))));
    }
}

/// The game's own tiles, turned as the cutter says, must show a ground on just those corners that lie in it.
TEST(GroundTiles, EdgesAreTurnedToFitTheGround) {
    ContentReader content(VELOR_CONTENT_FOLDER);
    const Tileset tileset(ArtReader(content).read("art/maps/ground.svg"));
    MapLayout layout{.size = {25, 25}};
    Ground& ground = layout.grounds.emplace_back(Ground{.texture = "soil"});
    // A corner lies in the ground where its depth is above 0, here where its distance from the
    // line is between 3.3 and 9.3. The slanting band gives edges in many positions.
    for (size_t i = 0; i < layout.cornerCount(); ++i) {
        ground.depths.push_back(3 - std::abs(distanceToLine(layout.cornerAt(i), {-2, -1}, {1, 2}) - 6.3f));
    }

    const std::vector<uint32_t> cells = cutIntoTiles(layout, tileset).at(0).cells;
    std::map<uint32_t, Picture> tiles;
    for (size_t i = 0; i < cells.size(); ++i) {
        const uint32_t gid = cells[i] & ~tileflip::kAll;
        if (gid != 0 && !tiles.contains(gid))
            tiles[gid] = render(tileset.drawings()[gid - Tileset::kFirstGid], content.diagnostics());
        for (size_t corner = 0; corner < 4; ++corner) {
            // Finds the pixel of the unturned drawing that ends up in this corner of the cell.
            // Corners run left to right, then top to bottom; a flip swaps the side. Corner 1, top
            // right, of a tile flipped across is read at x 0, y 0.
            int x = (corner % 2 == 1) != ((cells[i] & tileflip::kAcross) != 0) ? Tileset::kTilePixels - 1 : 0;
            int y = (corner / 2 == 1) != ((cells[i] & tileflip::kUpDown) != 0) ? Tileset::kTilePixels - 1 : 0;
            // The diagonal flip is applied first when a tile is drawn, so it must be undone last;
            // swapped before the other two, it would pick the wrong corner.
            if (cells[i] & tileflip::kDiagonal) std::swap(x, y);
            // The gid is tested first so that an empty cell does not add an empty picture to the
            // map.
            const bool covered = gid != 0 && tiles[gid].at(x, y) >> 24 == 0xFF;
            EXPECT_EQ(covered, ground.depths[layout.cornersOf(layout.cellAt(i))[corner]] > 0) << "cell " << i;
        }
    }
    // Guards against a layout that passes by using too few different tiles.
    EXPECT_GT(tiles.size(), 16u);
}

/// The game draws opaque tiles without blending, so an edge that is marked so would hide the ground under it; and it
/// draws a tile only within its ink, so a fill must be drawn whole and the rest over less of their cell.
TEST(GroundTiles, TheFillsAloneAreOpaqueAndWhole) {
    ContentReader content(VELOR_CONTENT_FOLDER);
    const Tileset tileset(ArtReader(content).read("art/maps/ground.svg"));
    const std::vector<TileInk> inks = tileset.inkOfTiles(content.diagnostics());
    // Inks and drawings share one index below, so their numbers must agree first.
    ASSERT_EQ(inks.size(), tileset.drawings().size());
    int fills = 0;
    int trimmed = 0;
    for (std::size_t place = 0; place < inks.size(); ++place) {
        // The second word of a tile's name tells its shape, as in "turf fill 1".
        const bool isFill = splitWords(tileset.drawings()[place].name).at(1) == "fill";
        const PixelBox& box = inks[place].box;
        const bool whole = box.width == Tileset::kTilePixels && box.height == Tileset::kTilePixels;
        fills += isFill ? 1 : 0;
        trimmed += whole ? 0 : 1;
        EXPECT_EQ(inks[place].opaque, isFill) << tileset.drawings()[place].name;
        EXPECT_TRUE(whole || !isFill) << tileset.drawings()[place].name;
    }
    // The checks above would also pass on a set without fills or without trimmed edges, hence the
    // two minimum counts.
    EXPECT_GE(fills, 20);
    EXPECT_GE(trimmed, 20);
}

/// An opaque tile hides its whole cell, so the layers under it keep nothing there; under a tile that lets some of the
/// cell show through they keep theirs.
TEST(GroundTiles, NothingIsLaidUnderAFillAndAllUnderAnEdge) {
    ContentReader content(VELOR_CONTENT_FOLDER);
    const Tileset tileset(ArtReader(content).read("art/maps/ground.svg"));
    const std::vector<TileInk> inks = tileset.inkOfTiles(content.diagnostics());
    MapLayout layout{.size = {25, 25}};
    Ground soil{.name = "soil", .texture = "soil"};
    Ground turf{.name = "turf", .texture = "turf"};
    for (size_t i = 0; i < layout.cornerCount(); ++i) {
        // Soil covers every corner, so it would be a fill everywhere if nothing lay above it. Turf
        // is a disc of radius 5, which gives both fills and edges.
        soil.depths.push_back(1);
        turf.depths.push_back(5 - glm::length(layout.cornerAt(i)));
    }
    // The order matters: later grounds lie on top, so turf ends up in layers[1].
    layout.grounds = {soil, turf};

    const std::vector<PaintedLayer> layers = cutIntoTiles(layout, tileset);
    ASSERT_EQ(layers.size(), 2u);
    const auto isOpaque = [&](uint32_t cell) {
        const uint32_t gid = cell & ~tileflip::kAll;
        // An empty cell has gid 0. The comparison stops it before the subtraction, which would
        // wrap round to a huge index.
        return gid >= Tileset::kFirstGid && inks.at(gid - Tileset::kFirstGid).opaque;
    };
    int hidden = 0;
    int shownThrough = 0;
    for (size_t i = 0; i < layout.cellCount(); ++i) {
        const uint32_t upper = layers[1].cells[i];
        const uint32_t lower = layers[0].cells[i];
        if (upper == 0) continue;
        if (isOpaque(upper)) {
            EXPECT_EQ(lower, 0u) << "under the fill of cell " << i;
            ++hidden;
        } else {
            EXPECT_TRUE(isOpaque(lower)) << "under the edge of cell " << i;
            ++shownThrough;
        }
    }
    EXPECT_GT(hidden, 20);
    EXPECT_GT(shownThrough, 20);
}

}  // namespace
}  // namespace velor
