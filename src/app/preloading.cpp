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
#include "engine/strings.h"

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

/// The figures of the list that lie in `folders`. Spare sheets come before the armature that shows their frames.
void loadFigures(Assets& assets, Names folders) {
    const std::optional<std::string> list = assets.files().readAsset(kFigureList);
    if (!list) return assets.reportMissing("figure list", kFigureList);
    for (const std::string_view line : split(*list, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() != 4 || std::ranges::find(folders, fields[0]) == folders.end()) continue;
        for (const std::string_view spare : split(fields[3], ' ')) {
            if (!spare.empty()) assets.loadSheet(spare);
        }
        assets.loadArmature(fields[1], fields[2]);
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

void heroes(Assets& assets) {
    loadFigures(assets, {"monphai"});
}

void monsters(Assets& assets) {
    loadFigures(assets, {"monter", "breeds", "pet", "pet/trieuhoi"});
}

void npcs(Assets& assets) {
    loadFigures(assets, {"npc"});
}

void mounts(Assets& assets) {
    loadFigures(assets, {"mount"});
}

void skeletons(Assets& assets, PlayerClass& player) {
    player.effectSkeletons = {"spine/ui/cocay/buff"};
    player.wingSkeletons.clear();
    for (const char* wing : {"chibang05", "chibang06", "wing_3", "wing_6", "wing_7", "wing_9"}) {
        player.wingSkeletons.push_back(fmt::format("spine/wing/{0}/{0}", wing));
    }
    for (const std::string& path : player.effectSkeletons) assets.loadSkeleton(path);
    for (const std::string& path : player.wingSkeletons) assets.loadSkeleton(path);
}

void effects(Assets& assets) {
    loadArmatures(assets, "ui", {"effect_wenweishenji", "guangquan"});
}

}  // namespace velor::preload
