#include "bake/effects/effects_stage.h"

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "bake/draw/sheet.h"
#include "bake/effects/effect.h"
#include "engine/formats/rig_data.h"

namespace velor {
namespace {

const std::string kFolder = "effects";
constexpr float kSkeletonFrameSeconds = 0.05f;

/// A skeleton of one bone, whose movement "idle" shows the frames in turn, once.
RigData flipbookRig(const std::string& name, const std::vector<Drawing>& drawings) {
    BoneData bone{.name = name};
    TrackData track;
    float time = 0;
    for (const Drawing& drawing : drawings) {
        const Vec2 pivot = drawing.origin / drawing.size;
        track.keys.push_back({.time = time, .easing = Easing::Hold, .picture = static_cast<int>(bone.pictures.size())});
        bone.pictures.push_back({drawing.name, {pivot.x, 1 - pivot.y}});
        time += kSkeletonFrameSeconds;
    }
    return {name, {bone}, {{.name = "idle", .duration = time, .loops = false, .tracks = {track}}}};
}

void bakeSheet(JobContext& job, const std::string& sheet, const std::vector<std::string>& files) {
    ArtReader art(job);
    for (const std::string& file : files) {
        if (file.ends_with(".svg")) art.read(file);
    }
    std::vector<Drawing> drawings;
    for (const std::string& file : files) {
        if (!file.ends_with(".tsv")) continue;
        for (const TableRow& row : job.table(file)) {
            if (row.text("sheet") == sheet) std::ranges::move(drawEffect(row, art), std::back_inserter(drawings));
        }
    }
    writeSheet(job, sheet, renderFrames(drawings, job.diagnostics()));

    if (std::filesystem::path path(sheet); path.extension() == ".atlas") {
        const RigData rig = flipbookRig(path.stem().string(), drawings);
        job.write(path.replace_extension(".json").generic_string(), encodeRig(rig));
    }
}

}  // namespace

std::vector<Job> planEffects(ContentReader& content) {
    std::map<std::string, std::set<std::string>> tablesOfSheet;
    for (const std::string& file : content.list(kFolder, ".tsv")) {
        for (const TableRow& row : content.table(file)) tablesOfSheet[row.text("sheet")].insert(file);
    }
    std::vector<Job> jobs;
    for (const auto& entry : tablesOfSheet) {
        const std::string& sheet = entry.first;
        std::vector<std::string> files = content.list(kFolder, ".svg");
        files.insert(files.end(), entry.second.begin(), entry.second.end());
        jobs.push_back({.name = sheet, .inputs = withSharedArt(files), .run = [sheet, files](JobContext& job) {
                            bakeSheet(job, sheet, files);
                        }});
    }
    return jobs;
}

}  // namespace velor
