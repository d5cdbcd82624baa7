/*
 * Plans one job for each effect sheet that the tables name, and carries it out. Planning maps
 * every sheet to the tables with rows for it, and checks that attack skills have pictures. A job
 * then reads the shapes, draws the rows that name its sheet, renders and checks the frames, and
 * writes the packed sheet. Sheets with the skeleton extension also get a rig that plays their
 * frames.
 */
#include "bake/effects/effects_stage.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "bake/draw/sheet.h"
#include "bake/effects/effect.h"
#include "bake/pipeline/words.h"
#include "core/ids/sheet_list.h"
#include "core/ids/skills.h"
#include "engine/formats/rig_data.h"

namespace velor {
namespace {

const std::string kFolder = "effects";
const std::string kSkills = "tables/skills.tsv";
constexpr float kSkeletonFrameSeconds = 0.05f;

/// A skeleton of one bone, whose movement "idle" shows the frames in turn, once.
RigData flipbookRig(const std::string& name, const std::vector<Drawing>& drawings) {
    BoneData bone{.name = name};
    TrackData track;
    float time = 0;
    for (const Drawing& drawing : drawings) {
        // Turns the origin into a share of the size. The flip below makes it count from the bottom
        // again, so an anchor of 0.25 comes back as 0.25.
        const Vec2 pivot = drawing.origin / drawing.size;
        // The index is the count of pictures so far, so the key must be added before its picture.
        track.keys.push_back({.time = time, .easing = Easing::Hold, .picture = static_cast<int>(bone.pictures.size())});
        bone.pictures.push_back({drawing.name, {pivot.x, 1 - pivot.y}});
        time += kSkeletonFrameSeconds;
    }
    // `time` has by now passed the last frame as well, so that one is held as long as the others:
    // six frames last 0.3 seconds.
    return {name, {bone}, {{.name = "idle", .duration = time, .loops = false, .tracks = {track}}}};
}

/// Whether more than a faint glow reaches the picture's edge, where it would end in a straight line.
bool isCutOff(const Picture& picture) {
    // Out of 255, so a glow of up to about a fifth of full opacity may touch the edge.
    constexpr uint32_t kFaintAlpha = 48;
    const auto shows = [&](int x, int y) { return picture.at(x, y) >> 24 > kFaintAlpha; };
    for (int x = 0; x < picture.width; ++x) {
        if (shows(x, 0) || shows(x, picture.height - 1)) return true;
    }
    for (int y = 0; y < picture.height; ++y) {
        if (shows(0, y) || shows(picture.width - 1, y)) return true;
    }
    return false;
}

/// A contact sheet without the wide margins that an effect's anchor calls for.
std::string trimmedContactSheet(std::vector<SheetFrame> frames) {
    for (SheetFrame& frame : frames) {
        const PixelBox ink = frame.picture.inkBox();
        // Shrinks the size by the same share as the pixels, which keeps the scale: 50 inked
        // columns of 200 in a frame 100 points wide leave 25 points. It needs the old picture's
        // measures, so it comes before the cut.
        frame.size *= Vec2(ink.width, ink.height) / Vec2(frame.picture.width, frame.picture.height);
        frame.picture = frame.picture.cut(ink);
    }
    return contactSheet(frames, 1);
}

void bakeSheet(JobContext& job, const std::string& sheet, const std::vector<std::string>& files) {
    // All shapes are read before any row is drawn, since layers refer to them by name.
    ArtReader art(job);
    for (const std::string& file : files) {
        if (file.ends_with(".svg")) art.read(file);
    }
    std::vector<Drawing> drawings;
    for (const std::string& file : files) {
        if (!file.ends_with(".tsv")) continue;
        for (const TableRow& row : job.table(file)) {
            // A table may feed several sheets; rows for the others are left to their own jobs.
            if (row.text("sheet") == sheet) std::ranges::move(drawEffect(row, art), std::back_inserter(drawings));
        }
    }
    const std::vector<SheetFrame> frames = renderFrames(drawings, job.diagnostics());
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!isCutOff(frames[i].picture)) continue;
        // `renderFrames` gives one frame for each drawing in the same order, so the index finds
        // the table row to blame.
        job.error(drawings[i].place, fmt::format("{} does not fit its size", frames[i].name));
    }
    // An effect draws a few frames of its family at a time, and a battle only some of the effects.
    writeSheet(job, sheet, frames, {.paged = true});

    std::filesystem::path path(sheet);
    // For a sheet with frames, `writeSheet` has already previewed them untrimmed under this same
    // name; this call follows it with the trimmed ones.
    if (job.previewing()) job.preview(path.stem().string() + ".png", trimmedContactSheet(frames));
    if (path.extension() == kSkeletonSheet) {
        const RigData rig = flipbookRig(path.stem().string(), drawings);
        // The rig lies beside the sheet and differs only in extension. Its pictures go by the
        // drawings' names, which are also the names of the sheet's frames.
        job.write(path.replace_extension(".json").generic_string(), encodeRig(rig));
    }
}

void checkSkillsAreDrawn(const Table& skills, const std::set<std::string>& names) {
    for (const TableRow& skill : skills) {
        const auto type = static_cast<SkillType>(skill.integer("type"));
        if (!isAttack(type) && type != SkillType::TimedAttack) continue;
        // An area skill with id 1001 needs "fireno1001_", any other attack "fireicon1001_". The
        // underscore belongs to the name in the table, as `drawEffect` appends only the number.
        const std::string name =
            fmt::format("{}{}_", type == SkillType::Area ? "fireno" : "fireicon", skill.text("id"));
        if (!names.contains(name)) skill.fail(fmt::format("no table of {}/ draws {}", kFolder, name));
    }
}

/// The tables that draw into each sheet.
using TablesOfSheet = std::map<std::string, std::set<std::string>>;

/// Also gathers the names that the tables draw.
TablesOfSheet tablesOfSheets(ContentReader& content, std::set<std::string>& names) {
    TablesOfSheet tablesOfSheet;
    for (const std::string& file : content.list(kFolder, ".tsv")) {
        for (const TableRow& row : content.table(file)) {
            // A set, so a table with many rows for a sheet is listed, and later drawn, once.
            tablesOfSheet[row.text("sheet")].insert(file);
            for (const std::string& name : splitWords(row.text("name"))) names.insert(name);
        }
    }
    return tablesOfSheet;
}

}  // namespace

std::vector<Job> planEffects(ContentReader& content) {
    std::set<std::string> names;
    const TablesOfSheet tablesOfSheet = tablesOfSheets(content, names);
    // Needs the names that the call above has filled in.
    checkSkillsAreDrawn(content.table(kSkills), names);

    std::vector<Job> jobs;
    for (const auto& entry : tablesOfSheet) {
        const std::string& sheet = entry.first;
        // Any table may use any shape of the folder, so every job takes them all.
        std::vector<std::string> files = content.list(kFolder, ".svg");
        files.insert(files.end(), entry.second.begin(), entry.second.end());
        // Captures copies, because the job runs after this loop's variables are gone.
        jobs.push_back({.name = sheet, .inputs = withSharedArt(files), .run = [sheet, files](JobContext& job) {
                            bakeSheet(job, sheet, files);
                        }});
    }
    return jobs;
}

// Uses the same gathering as `planEffects`, so both give the same sheets in the same sorted order;
// the names are not needed here.
std::vector<std::string> effectSheets(ContentReader& content) {
    std::set<std::string> names;
    std::vector<std::string> sheets;
    for (const auto& entry : tablesOfSheets(content, names)) sheets.push_back(entry.first);
    return sheets;
}

}  // namespace velor
