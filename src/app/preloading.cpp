#include "app/preloading.h"

#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/assets.h"
#include "engine/audio.h"

namespace velor::preload {
namespace {

using Names = std::initializer_list<std::string_view>;

/// How an armature's sheet and description end, after its name.
struct Endings {
    std::string_view sheet;
    std::string_view description;
};

constexpr Endings kNumbered{"0.plist", ".ExportJson"};
constexpr Endings kPlain{".plist", ".ExportJson"};
constexpr Endings kXml{".plist", ".xml"};

void loadSheets(Assets& assets, std::string_view folder, Names names) {
    for (const std::string_view name : names) assets.loadSheet(fmt::format("{}/{}.plist", folder, name));
}

void loadArmatures(Assets& assets, std::string_view folder, Names names, Endings endings = kNumbered) {
    for (const std::string_view name : names) {
        assets.loadArmature(fmt::format("spine/{0}/{1}/{1}{2}", folder, name, endings.sheet),
                            fmt::format("spine/{0}/{1}/{1}{2}", folder, name, endings.description));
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
    loadArmatures(assets, "monphai",
                  {"hero_darkwizard", "hero_chuanzhang", "hero_fengxingzhe", "hero_magicgua", "hero_darklord",
                   "hero_huanci", "hero_ragefighter"});
}

void monsters(Assets& assets) {
    // Further sheets come before the armatures that show their frames.
    loadSheets(assets, "spine/monter",
               {"monsterhalf_xieziboss/monsterhalf_xieziboss_can", "mon_jierjiadan/mon_jierjiadan1",
                "mon_jierjiadan/mon_jierjiadan2"});
    loadArmatures(assets, "monter",
                  {"monsterhalf_jisiboss", "mon_julang", "mon_kuloubing", "mon_kulousheshou", "mon_lanshirenmo",
                   "monsterhalf_maidbianfu", "monsterhalf_xieziboss", "mon_jierjiadan", "b9_3", "b24_1"});
    loadArmatures(assets, "monter", {"JinBiTangLang", "hero_5441", "hero_0356", "hero_0831", "hero_1321"}, kPlain);
    loadArmatures(assets, "monter", {"1076_dragon_skeleton_2", "1002_dragon_mercurium_b_3"}, kXml);

    loadArmatures(
        assets, "breeds",
        {"bog_sporeling", "barrow_ghoul",    "dune_scorpion",  "wreck_marauder", "quarry_golem",    "rime_wolf",
         "peak_drake",    "lost_legionary",  "thicket_reaper", "mist_cultist",   "cinder_hound",    "blood_bat",
         "ironhide_boar", "tomb_sentinel",   "glass_scorpion", "drowned_ghoul",  "glacier_golem",   "slag_imp",
         "storm_ogre",    "eclipse_acolyte", "sky_wyvern",     "furnace_hound",  "ashen_legionary", "void_seer",
         "bone_whelp",    "throne_fiend",    "crag_ogre"});

    loadArmatures(assets, "pet", {"character_qiubi", "army_s12", "mon_xiaolong"});
    loadArmatures(assets, "pet/trieuhoi", {"1200_dragon_kuanglong_3"}, kXml);
    loadArmatures(assets, "pet/trieuhoi", {"mon_yanshikuilei", "mon_shishigui", "mon_rongyanequan", "army_s30"});
}

void npcs(Assets& assets) {
    loadArmatures(assets, "npc",
                  {"npc_tiejiang", "hero_shushi", "hero_trangsuc", "npc_xuanshang", "mon_tianqiqishi1",
                   "mon_tianqiqishi3", "mon_wanglingfashi", "hero_shandianyouhun", "npc_fankelifu", "hero_kulouwang",
                   "hero_huoqaing", "mon_tianqiqishi4", "hero_emowushi", "hero_chenmoshushi", "b9_1",
                   "mon_xieshouren_b_gaoji", "hero_xiaohei", "Char_1010"});
    loadArmatures(assets, "npc", {"char_ruong"}, kPlain);
}

void mounts(Assets& assets) {
    assets.loadSheet("spine/mount/hero_siqi/hero_siqi1.plist");
    loadArmatures(assets, "mount", {"mon_youlinglang", "mon_soiden", "mon_soihoangkim", "hero_siqi"});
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
