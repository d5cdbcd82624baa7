/*
 * Plans the jobs that bake the maps: two sheets, the tileset images, and a TMX file for each map
 * that is laid out. The layouts job reads the ground and scenery art into a kit of known names,
 * joins each row of the world's table with its script, and hands the resulting layouts to the tile
 * cutter and the encoder. The tilesets job builds its Tileset from the same ground art in the same
 * order, which is what makes the ids in the maps fit the image. Mistakes are collected in the
 * job's diagnostics while the work goes on.
 */
#include "bake/maps/map_stage.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "bake/draw/art_reader.h"
#include "bake/draw/sheet.h"
#include "bake/maps/layout_builder.h"
#include "bake/maps/map_checks.h"
#include "bake/maps/map_preview.h"
#include "bake/maps/tmx.h"
#include "bake/pipeline/words.h"
#include "engine/strings.h"

namespace velor {
namespace {

const std::string kDescriptions = "maps";
const std::string kWorldTable = "tables/world.tsv";
const std::string kArt = "art/maps";
const std::string kGroundArt = "art/maps/ground.svg";
const std::string kSceneryArt = "art/maps/scenery.svg";
const std::string kFixtureArt = "art/maps/fixtures.svg";
const std::string kMapFolder = "map/tmx/";
const std::string kScenerySheet = "map/mapobject.plist";
const std::string kFixtureSheet = "map/mapplayobject.plist";

/// The game makes no obstacle of a greater kind.
constexpr int kLastSceneryKind = 72;

// Works on its own copy of the drawings, since the caller still needs them for the previews.
// Drawings without a "kind" are passed over, and if two share a kind, the later one counts.
void addScenery(MapKit& kit, std::vector<Drawing> drawings, Diagnostics& diagnostics) {
    for (Drawing& drawing : drawings) {
        if (!drawing.attributes.contains("kind")) continue;
        // A value that does not parse counts as 0, so a malformed "number" is caught by the range
        // check below.
        const auto integer = [&](const char* name) { return parseInt(drawing.attributes[name]).value_or(0); };
        const SceneryKind kind{integer("number"), integer("aside")};
        if (kind.id < 1 || kind.id > kLastSceneryKind) {
            diagnostics.error(drawing.place, fmt::format("scenery is numbered from 1 to {}", kLastSceneryKind));
        }
        kit.scenery[drawing.attributes["kind"]] = kind;
    }
    // The insertion succeeds only if no drawing supplied the blocker, so this one call both
    // detects the gap and fills it with a default entry.
    if (kit.scenery.try_emplace(kBlockerKind).second) diagnostics.error({kSceneryArt}, "the blocker is missing");
}

// The tile names carry the kit's vocabulary: "grass fill 1" makes "grass" a texture, and "detail
// stone" makes "stone" a detail. Names of a single word have nothing to offer, and words[1] would
// not exist for them.
void addTiles(MapKit& kit, const Tileset& tileset) {
    for (const Drawing& tile : tileset.drawings()) {
        const std::vector<std::string> words = splitWords(tile.name);
        if (words.size() < 2) continue;
        if (words[0] == "detail") kit.details.insert(words[1]);
        if (words[1] == "fill") kit.textures.insert(words[0]);
    }
}

std::vector<MapLayout> layOutWorld(JobContext& job, const MapKit& kit) {
    const Table world = job.table(kWorldTable);
    const MapScripts scripts(job, kDescriptions);
    std::vector<MapLayout> layouts;
    for (const TableRow& row : world) {
        const auto described = scripts.maps().find(row.integer("id"));
        if (described == scripts.maps().end()) {
            row.fail("no file of content/maps describes this map");
            continue;
        }
        // A copy, because a command is put in front of it and the loaded scripts stay as they are.
        MapScript script = described->second;
        // The biome comes from the table but is applied as if it were the script's first command.
        // It carries the row's place, so that a complaint about it can point at the table.
        script.commands.insert(script.commands.begin(), {{"use", row.text("biome")}, row.place()});
        layouts.push_back(
            layOutMap(described->first, row.integer("type"), scripts.expand(script), kit, job.diagnostics()));
        checkLayout(layouts.back(), row, job.diagnostics());
    }
    // The check the other way round: the loop above finds rows without a script, this one finds
    // scripts without a row.
    for (const auto& [id, script] : scripts.maps()) {
        if (std::ranges::count(layouts, id, &MapLayout::id) == 0)
            job.error(script.place, "the world's table has no such map");
    }
    // Takes the whole list, so it has to wait until every map is laid out.
    checkExits(layouts, job.diagnostics());
    return layouts;
}

void bakeMaps(JobContext& job) {
    ArtReader art(job);
    const Tileset tileset(art.read(kGroundArt));
    const std::vector<Drawing> scenery = art.read(kSceneryArt);
    MapKit kit{.palette = art.palette()};
    addTiles(kit, tileset);
    addScenery(kit, scenery, job.diagnostics());

    const std::vector<MapLayout> layouts = layOutWorld(job, kit);
    // All maps share one tileset, so its tiles are rendered and measured once, outside the loop.
    const std::vector<TileInk> inks = tileset.inkOfTiles(job.diagnostics());
    for (const MapLayout& layout : layouts) {
        job.write(fmt::format("{}mapgame{}.tmx", kMapFolder, layout.id),
                  encodeTmx(layout, cutIntoTiles(layout, tileset), tileset, inks));
    }
    // Previews are drawn only while no mistake has been reported in this job.
    if (job.previewing() && job.diagnostics().empty()) previewMaps(job, layouts, tileset, scenery);
}

void bakeTilesets(JobContext& job) {
    const Tileset tileset(ArtReader(job).read(kGroundArt));
    // Written into the maps' own folder, because the maps name these images without a path.
    job.write(kMapFolder + kGroundImage, tileset.assemble(tileset.renderTiles(job.diagnostics())).toPng());
    job.write(kMapFolder + kMarkerImage, markerImage().toPng());
}

// The job is named after the sheet: "map/mapobject.plist" gives "mapobject". The lambda captures
// by value because it runs long after the arguments are gone.
Job sheetJob(const std::string& sheet, const std::string& file, SheetOptions options = {}) {
    return {.name = std::filesystem::path(sheet).stem().string(),
            .inputs = withSharedArt({kArt}),
            .run = [sheet, file, options](JobContext& job) {
                writeSheet(job, sheet, renderFrames(ArtReader(job).read(file), job.diagnostics()), options);
            }};
}

// The list is fixed, so planning reads nothing. Each job must list all that it reads, or
// ContentReader::read reports a mistake; only the layouts depend on the scripts and the world's
// table.
std::vector<Job> planMaps(ContentReader&) {
    return {
        // A map shows a few kinds of its biome's scenery.
        sheetJob(kScenerySheet, kSceneryArt, {.paged = true}),
        sheetJob(kFixtureSheet, kFixtureArt),
        {.name = "tilesets", .inputs = withSharedArt({kArt}), .run = bakeTilesets},
        {.name = "layouts", .inputs = withSharedArt({kArt, kDescriptions, kWorldTable}), .run = bakeMaps},
    };
}

}  // namespace

BakeStage mapStage() {
    // Code that shapes the maps from outside these folders has to be added here, or finished jobs
    // would be skipped although their output should change.
    return {"maps",
            {"tools/bake/maps", "tools/bake/draw", "src/engine/formats", "src/core/ids/maps.h",
             "src/core/ids/map_places.h"},
            planMaps};
}

std::vector<std::string> mapSheets() {
    return {kScenerySheet, kFixtureSheet};
}

}  // namespace velor
