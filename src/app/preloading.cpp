#include "app/preloading.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/ids/figure_list.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"

namespace velor::preload {
namespace {

using Names = std::initializer_list<std::string_view>;

/// How an armature's sheet and description end, after its name.
struct Endings {
    std::string_view sheet;
    std::string_view description;
};

constexpr Endings kNumbered{"0.plist", ".ExportJson"};

void loadSheets(Assets& assets, std::string_view folder, Names names) {
    for (const std::string_view name : names) assets.loadSheet(fmt::format("{}/{}.plist", folder, name));
}

void loadArmatures(Assets& assets, std::string_view folder, Names names, Endings endings = kNumbered) {
    for (const std::string_view name : names) {
        assets.loadArmature(fmt::format("spine/{0}/{1}/{1}{2}", folder, name, endings.sheet),
                            fmt::format("spine/{0}/{1}/{1}{2}", folder, name, endings.description));
    }
}

/// The figures that lie in `folders`. Spare sheets come before the armature that shows their frames.
void loadFigures(Assets& assets, const PlayerClass& player, Names folders) {
    for (const FigureEntry& figure : player.figures.entries()) {
        if (std::ranges::find(folders, figure.folder) == folders.end()) continue;
        for (const std::string& spare : figure.spareSheets) assets.loadSheet(spare);
        assets.loadArmature(figure.sheet, figure.description);
    }
}

}  // namespace

void firstPictures(Assets& assets) {
    loadSheets(assets, "spine/ui/beijingdonghua", {"beijingdonghua_beijingdonghua1", "beijingdonghua_beijingdonghua2"});
    loadArmatures(assets, "ui", {"beijingdonghua"}, {"_beijingdonghua0.plist", ".ExportJson"});
    assets.loadSheet("component/main.plist");
    assets.loadSheet("logo/logo.plist");
}

void auraSheets(Assets& assets) {
    loadSheets(assets, "player",
               {"daneff21", "daneff123", "daneff125", "daneff65", "daneff495", "fireno155", "fireno15", "fireno85",
                "fireno121", "fireno131", "fireno51", "fireno526", "fireicon521"});
}

void iconSheets(Assets& assets) {
    loadSheets(assets, "player", {"typeass",          "infoass",           "vipass",        "heroass",
                                  "itemass",          "itemass2",          "questnpc",      "skillass_dis",
                                  "skillass",         "skillbkass",        "skillbkass2",   "skillbkthieulam",
                                  "skillbkngudoc",    "skillbkngamy",      "skillbkconlon", "skillbkduongmon",
                                  "skillbkthiennhan", "skillbkthienvuong", "skillfireass",  "skillfirehieuungass",
                                  "skill120"});
}

void interfaceSheets(Assets& assets) {
    loadSheets(assets, "player", {"rankass", "hpass", "questass", "itemcomponent"});
    loadSheets(assets, "component", {"form2", "form", "component"});
    loadSheets(assets, "map", {"port_1071", "mapobject", "mapplayobject"});
}

void sounds(Audio& audio) {
    audio.preloadMusic(sound::kMusic);
    for (const char* effect : sound::kEffects) audio.preloadEffect(effect);
}

void heroes(Assets& assets, PlayerClass& player) {
    const std::optional<std::string> list = assets.files().readAsset(kFigureList);
    if (!list) assets.reportMissing("figure list", kFigureList);
    player.figures = FigureBook(list.value_or(""));
    loadFigures(assets, player, {"monphai"});
}

void monsters(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"monter", "breeds", "pet", "pet/trieuhoi"});
}

void npcs(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"npc"});
}

void mounts(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"mount"});
}

void skeletons(Assets& assets, PlayerClass& player) {
    player.effectSkeletons = {"spine/ui/cocay/buff"};
    // The wings of the figure list, which has them in item order.
    constexpr std::string_view kSkeletonSheet = ".atlas";
    player.wingSkeletons.clear();
    for (const FigureEntry& figure : player.figures.entries()) {
        if (figure.folder != "wing" || !figure.sheet.ends_with(kSkeletonSheet)) continue;
        player.wingSkeletons.push_back(figure.sheet.substr(0, figure.sheet.size() - kSkeletonSheet.size()));
    }
    for (const std::string& path : player.effectSkeletons) assets.loadSkeleton(path);
    for (const std::string& path : player.wingSkeletons) assets.loadSkeleton(path);
}

void effects(Assets& assets) {
    loadArmatures(assets, "ui", {"effect_wenweishenji", "guangquan"});
}

}  // namespace velor::preload
