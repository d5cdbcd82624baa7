/*
 * Plans and runs the jobs that turn the figure table into sheets, rig descriptions, portraits and
 * a list of where they all lie. Planning only reads tables and copies what each job needs into its
 * closure; the art is read and drawn when the job runs. A figure's job dyes the palette, reads the
 * figure, and writes its parts and rig under paths that the list repeats. Portrait jobs read the
 * same art again, undyed, and set the first pose into a frame drawn by a macro.
 */
#include "bake/figures/figure_stage.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/draw/sheet.h"
#include "bake/figures/figure.h"
#include "bake/pipeline/words.h"
#include "core/ids/figure_list.h"

namespace velor {
namespace {

// The whole folder is an input, because a figure's rigs are named inside its art file, which
// planning does not open.
const std::string kRigs = "rigs";
const std::string kFigureTable = "art/figures/figures.tsv";
const std::string kKit = "art/figures/kit";
const std::string kPortraitArt = "art/figures/portraits.svg";
const std::string kWeaponArt = "art/figures/weapons.svg";
const std::string kNpcPortraits = "player/infoass.plist";
const std::string kHeroPortraits = "player/heroass.plist";
const std::string kWeaponSheet = "player/itemass2.plist";

std::string artFileOf(const TableRow& row) {
    return fmt::format("art/figures/{}.svg", row.text("art"));
}

// Only the macros matter here, so the drawings that come back are dropped. The same reader is
// returned, ready for the art that uses them.
ArtReader& withKit(ArtReader& art, ContentReader& content) {
    for (const std::string& file : content.list(kKit, ".svg")) art.read(file);
    return art;
}

/// A row of poses for each movement.
std::string posesSheet(const Figure& figure, Diagnostics& diagnostics) {
    constexpr Vec2 kRoom{375, 360};
    constexpr Vec2 kFeet{205, 310};
    constexpr float kShares[] = {0.1f, 0.3f, 0.5f, 0.75f};
    // Takes the figure's own enlargement out again, so that all previews show the art at 1.3 times
    // its size: a figure of size 2 is scaled by 0.65.
    const float zoom = 1.3f / figure.size;

    std::vector<Drawing> poses;
    for (const MovementData& movement : figure.rig.movements) {
        for (const float share : kShares) {
            poses.push_back({.name = fmt::format("{} {}", movement.name, share),
                             .size = kRoom,
                             .origin = kFeet,
                             .density = 1,
                             .markup = fmt::format(R"svg(<g transform="scale({})">{}</g>)svg", zoom,
                                                   posedMarkup(figure, movement, share))});
        }
    }
    return contactSheet(renderFrames(poses, diagnostics), 1);
}

void checkNothingIsCut(JobContext& job, const std::string& file, const SheetFrame& part) {
    const PixelBox ink = part.picture.inkBox();
    // An ink box of one pixel counts as blank. Otherwise ink that merely touches the border is
    // refused, since it may go on beyond it: in a picture 64 wide, ink from 10 with a width of 54
    // ends at 64 and fails. Art therefore needs a clear pixel on every side.
    const bool blank = ink.width == 1 && ink.height == 1;
    if (!blank && (ink.x == 0 || ink.y == 0 || ink.x + ink.width == part.picture.width ||
                   ink.y + ink.height == part.picture.height)) {
        job.error({file}, fmt::format("{} runs over the edge of the figure's canvas", part.name));
    }
}

/// Where the game looks for a figure's files.
struct FigureFiles {
    std::string name;
    std::string sheet;
    std::string description;
    std::vector<std::string> spareSheets;  ///< It loads these too; they stay empty.
};

FigureFiles filesOf(const TableRow& row) {
    const std::string& name = row.text("name");
    // The table's endings follow the name directly, so they bring their own dot: folder a, name
    // wolf and ending .png give spine/a/wolf/wolf.png.
    const std::string stem = fmt::format("spine/{0}/{1}/{1}", row.text("folder"), name);
    FigureFiles files{name, stem + row.text("sheet"), stem + row.text("description"), {}};
    for (const std::string& ending : splitWords(row.text("spare"))) files.spareSheets.push_back(stem + ending);
    return files;
}

/// What sets a figure apart from others that are made of the same art.
struct Look {
    std::string file;
    std::string dyes;
    bool isHero;
};

void bakeFigure(JobContext& job, const Look& look, const FigureFiles& files) {
    const std::string& file = look.file;
    ArtReader art(job);
    const std::optional<Palette> palette = art.palette().dyed(splitWords(look.dyes));
    // The dyes come from the table, so the error points there and not at the art. Nothing has been
    // written by then.
    if (!palette) return job.error({kFigureTable}, fmt::format("{}: a dye is written name=colour", files.name));
    // Has to come before the kit and the figure are read through this reader.
    art.setPalette(*palette);
    const Figure figure = readFigure(job, withKit(art, job), file, files.name);
    // Reading the figure has renamed its parts to the frame names that the rig refers to, so the
    // sheet and the description match.
    const std::vector<SheetFrame> parts = renderFrames(figure.parts, job.diagnostics());
    for (const SheetFrame& part : parts) checkNothingIsCut(job, file, part);

    // Heroes fill the creation screen, and are less than half that size on the map.
    writeSheet(job, files.sheet, parts, {.mipmapped = look.isHero});
    for (const std::string& sheet : files.spareSheets) writeSheet(job, sheet, {});
    job.write(files.description, encodeRig(figure.rig));
    if (job.previewing()) job.preview(files.name + "_poses.png", posesSheet(figure, job.diagnostics()));
}

struct Sitter {
    std::string number;  ///< Of the portrait's frame.
    std::string file;
};

/// A portrait's macro draws on a square of 100 about its centre, and leaves this group for the figure.
constexpr std::string_view kSitterGroup = R"(<g id="sitter">)";

void seat(const Figure& figure, Drawing& portrait) {
    // The tag must stand in the macro's output exactly as written above. Without it, or without a
    // movement to pose, the portrait stays as it is.
    const size_t place = portrait.markup.find(kSitterGroup);
    if (place == std::string::npos || figure.rig.movements.empty()) return;
    const Vec2 centre = figure.portrait.centre();
    // Moves the middle of the portrait's square to the origin, then enlarges it to 100. For a side
    // of 50 about 0, -80 that is a shift of 0, 80 and a scale of 2, so the right edge at 25 lands
    // on 50. Both sides have y pointing down, so nothing is flipped.
    portrait.markup.insert(
        place + kSitterGroup.size(),
        fmt::format(R"svg(<g transform="scale({}) translate({} {})">{}</g>)svg", 100 / figure.portrait.size.x,
                    -centre.x, -centre.y, posedMarkup(figure, figure.rig.movements.front(), 0)));
}

void bakePortraits(JobContext& job, const std::string& sheet, const std::string& macro,
                   const std::vector<Sitter>& sitters) {
    ArtReader art(job);
    withKit(art, job).read(kPortraitArt);
    std::vector<Drawing> portraits;
    for (const auto& [number, file] : sitters) {
        // The name given here reaches only the rig and its parts, and neither is written; the
        // portrait's frame comes from the macro.
        const Figure figure = readFigure(job, art, file, "sitter");
        if (figure.portrait.size.x <= 0) job.error({file}, "it does not say what its portrait shows");
        for (Drawing& portrait : art.call(macro, {{"number", number}}, {file})) {
            seat(figure, portrait);
            portraits.push_back(std::move(portrait));
        }
    }
    writeSheet(job, sheet, renderFrames(portraits, job.diagnostics()));
}

/// One portrait for each row of `table` whose model is in the figures' column `modelColumn`. No two rows may sit for
/// the same figure, since nobody could tell their portraits apart.
Job portraitJob(const Table& figures, const Table& table, const std::string& modelColumn, const std::string& sheet) {
    Job job{.name = sheet, .inputs = withSharedArt({kRigs, kKit, kPortraitArt})};
    std::vector<Sitter> sitters;
    for (const TableRow& row : table) {
        // A row without a model of its own goes by its id. Rows that no figure serves are passed
        // over without an error.
        const std::string& model = row.text(row.has("model") ? "model" : "id");
        const auto figure =
            std::ranges::find_if(figures, [&](const auto& one) { return one.text(modelColumn) == model; });
        if (figure == figures.end()) continue;
        // Compares art files and not figures, because portraits take no dyes: two figures that
        // differ only in their dyes would look the same here.
        const auto twin = std::ranges::find(sitters, artFileOf(*figure), &Sitter::file);
        if (twin != sitters.end()) row.fail(fmt::format("its portrait would be that of {}", twin->number));
        sitters.push_back({row.text("id"), artFileOf(*figure)});
        job.inputs.push_back(sitters.back().file);
        // The inputs tell which files are used, but not which number each one sits for; the recipe
        // adds that pairing.
        job.recipe += fmt::format("{} {}\n", sitters.back().number, sitters.back().file);
    }
    // Captures copies, since the job runs after the tables and arguments of the planning are gone.
    job.run = [=](JobContext& context) { bakePortraits(context, sheet, modelColumn + "-portrait", sitters); };
    return job;
}

/// A line of the figure list.
std::string listed(const TableRow& row, const FigureFiles& files) {
    const std::string& anchor = row.text("anchor");
    if (!anchor.empty() && anchor != "low") row.fail("an anchor is low or nothing");
    // Nine fields parted by tabs, with spaces inside a field that holds several values. An empty
    // value still leaves its tab, so later fields keep their places.
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.text("folder"), files.sheet, files.description,
                       fmt::join(files.spareSheets, " "), files.name, anchor, fmt::join(row.integers("hero"), " "),
                       fmt::join(row.integers("npc"), " "), fmt::join(row.integers("monster"), " "));
}

void bakeWeapons(JobContext& job) {
    ArtReader art(job);
    writeSheet(job, kWeaponSheet, renderFrames(withKit(art, job).read(kWeaponArt), job.diagnostics()));
}

}  // namespace

std::vector<Job> planFigures(ContentReader& content) {
    const Table figures = content.table(kFigureTable);
    std::vector<Job> jobs{portraitJob(figures, content.table("tables/npcs.tsv"), "npc", kNpcPortraits),
                          portraitJob(figures, content.table("tables/heroes.tsv"), "hero", kHeroPortraits),
                          {.name = "weapons", .inputs = withSharedArt({kKit, kWeaponArt}), .run = bakeWeapons}};
    std::string list;
    for (const TableRow& row : figures) {
        const Look look{artFileOf(row), row.text("dyes"), row.has("hero")};
        const FigureFiles files = filesOf(row);
        // Uses the same paths that the figure's job is given, so the list cannot name other files
        // than those written.
        list += listed(row, files);
        jobs.push_back({.name = files.name,
                        .inputs = withSharedArt({kRigs, kKit, look.file}),
                        .recipe = fmt::format("{} {} {} {} {}", files.sheet, files.description, row.text("spare"),
                                              look.dyes, look.isHero),
                        .run = [=](JobContext& job) { bakeFigure(job, look, files); }});
    }
    // In the table's order.
    jobs.push_back({.name = "figure list", .inputs = {kFigureTable}, .run = [list](JobContext& job) {
                        job.write(std::string(kFigureList), list);
                    }});
    return jobs;
}

std::vector<std::string> figureSheets() {
    return {kNpcPortraits, kHeroPortraits, kWeaponSheet};
}

}  // namespace velor
