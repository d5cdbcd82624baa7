#include "bake/stages.h"

#include <fmt/format.h>

#include "bake/data/data_stage.h"
#include "bake/effects/effects_stage.h"
#include "bake/figures/figure_stage.h"
#include "bake/interface/interface_stages.h"
#include "bake/maps/map_stage.h"
#include "bake/sound/sound_stage.h"
#include "core/ids/sheet_list.h"

namespace velor {
namespace {

// Code that several stages share.
constexpr const char* kDrawing = "tools/bake/draw";
constexpr const char* kFormats = "src/engine/formats";

std::vector<Job> planSettings(ContentReader& content) {
    const std::string file = "settings.conf";
    if (!content.exists(file)) return {};
    return {{.name = file, .inputs = {file}, .run = [file](JobContext& job) { job.write(file, job.read(file)); }}};
}

/// Each armature's sheets, the last one with its description, which can be read once all are loaded.
std::string sceneLines(JobContext& job) {
    std::string lines;
    for (const SceneFiles& scene : sceneFiles(job)) {
        const std::string_view portion = scene.shownFirst ? sheet_portion::kFirst : sheet_portion::kScenes;
        for (const std::string& sheet : scene.sheets) {
            lines += fmt::format("{}\t{}{}\n", portion, sheet,
                                 &sheet == &scene.sheets.back() ? "\t" + scene.description : "");
        }
    }
    return lines;
}

/// The sheets that the game loads at launch, by the portion of the loading that each belongs to.
std::vector<Job> planSheetList(ContentReader& content) {
    namespace portion = sheet_portion;
    const std::pair<std::string_view, std::vector<std::string>> portions[]{
        {portion::kFirst, interfaceSheets(content, true)},
        {portion::kEffects, effectSheets(content)},
        {portion::kIcons, iconSheets(content)},
        {portion::kFigures, figureSheets()},
        {portion::kInterface, interfaceSheets(content, false)},
        {portion::kMaps, mapSheets()},
    };
    std::string list;
    for (const auto& [name, sheets] : portions) {
        for (const std::string& sheet : sheets) list += fmt::format("{}\t{}\n", name, sheet);
    }
    // The tables are no inputs: only the names of their sheets count. The scenes' sheets are named in their art.
    return {{.name = "sheet list", .inputs = sceneArt(content), .recipe = list, .run = [list](JobContext& job) {
                 job.write(std::string(kSheetList), list + sceneLines(job));
             }}};
}

}  // namespace

std::vector<BakeStage> allStages() {
    // Jobs start in this order, so the slow stages come first.
    return {
        {"icons", {"tools/bake/interface/icons.cpp", kDrawing, kFormats}, planIcons},
        {"sounds", {"tools/bake/sound"}, planSounds},
        {"effects", {"tools/bake/effects", kDrawing, kFormats}, planEffects},
        {"figures", {"tools/bake/figures", kDrawing, kFormats}, planFigures},
        {"scenes", {"tools/bake/interface/scenes.cpp", kDrawing, kFormats}, planScenes},
        {"interface", {"tools/bake/interface/sheets.cpp", kDrawing, kFormats}, planInterfaceSheets},
        {"fonts", {"tools/bake/interface/fonts.cpp", kDrawing, kFormats}, planFonts},
        mapStage(),
        dataStage(),
        {"settings", {}, planSettings},
        {"launch",
         {"tools/bake/stages.cpp", "tools/bake/interface/scenes.cpp", "src/core/ids/sheet_list.h"},
         planSheetList},
    };
}

}  // namespace velor
