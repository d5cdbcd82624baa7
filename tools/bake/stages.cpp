#include "bake/stages.h"

#include "bake/data/data_stage.h"
#include "bake/effects/effects_stage.h"
#include "bake/figures/figure_stage.h"
#include "bake/interface/interface_stages.h"
#include "bake/maps/map_stage.h"
#include "bake/sound/sound_stage.h"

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
    };
}

}  // namespace velor
