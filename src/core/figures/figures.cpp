#include "core/figures/figures.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/assets.h"
#include "engine/nodes/sprite.h"
#include "engine/stage.h"

namespace velor {
namespace {

struct Figure {
    int id;
    std::string_view rig;
    bool lowAnchor = false;
};

constexpr int kFirstHeroId = 100;
constexpr int kFirstNpcId = 200;
constexpr Vec2 kLowAnchor{0.5f, 0.1f};

// The first row of each table also stands in for the ids that it lacks.

constexpr Figure kHeroes[] = {
    {7, "hero_ragefighter"}, {1, "hero_darkwizard"}, {2, "hero_chuanzhang"}, {3, "hero_fengxingzhe"},
    {4, "hero_magicgua"},    {5, "hero_darklord"},   {6, "hero_huanci"},
};

constexpr Figure kMonsters[] = {
    {13, "hero_0831"},
    {11, "mon_julang"},
    {12, "JinBiTangLang"},
    {14, "hero_5441"},
    {15, "monsterhalf_maidbianfu", true},
    {16, "mon_kuloubing"},
    {18, "hero_1321"},
    {20, "mon_lanshirenmo"},
    {21, "b9_3"},
    {22, "mon_kulousheshou"},
    {23, "b24_1"},
    {24, "hero_0356", true},
    {26, "mon_jierjiadan", true},
    {28, "1076_dragon_skeleton_2"},
    {29, "monsterhalf_jisiboss", true},
    {30, "monsterhalf_xieziboss"},
    {34, "1002_dragon_mercurium_b_3"},
    {35, "bog_sporeling"},
    {36, "barrow_ghoul"},
    {37, "dune_scorpion"},
    {38, "wreck_marauder"},
    {39, "quarry_golem"},
    {40, "rime_wolf"},
    {41, "peak_drake"},
    {42, "lost_legionary"},
    {43, "thicket_reaper"},
    {44, "mist_cultist", true},
    {45, "cinder_hound"},
    {46, "blood_bat", true},
    {47, "ironhide_boar"},
    {48, "tomb_sentinel"},
    {49, "glass_scorpion"},
    {50, "drowned_ghoul"},
    {51, "glacier_golem"},
    {52, "slag_imp", true},
    {53, "storm_ogre"},
    {54, "eclipse_acolyte", true},
    {55, "sky_wyvern"},
    {56, "furnace_hound"},
    {57, "ashen_legionary"},
    {58, "void_seer", true},
    {59, "bone_whelp"},
    {60, "throne_fiend", true},
    {61, "crag_ogre"},
    {71, "character_qiubi"},
    {72, "army_s12"},
    {73, "1200_dragon_kuanglong_3"},
    {81, "mon_shishigui"},
    {82, "mon_yanshikuilei"},
    {84, "mon_xiaolong"},
    {87, "mon_rongyanequan"},
    {88, "army_s30"},
    {89, "mon_jierjiadan", true},
};

constexpr Figure kNpcs[] = {
    {81, "Char_1010"},         {1, "npc_tiejiang"},
    {2, "hero_shushi"},        {3, "hero_trangsuc"},
    {4, "npc_xuanshang"},      {5, "mon_tianqiqishi1"},
    {8, "mon_wanglingfashi"},  {9, "hero_shandianyouhun"},
    {10, "hero_xiaohei"},      {11, "hero_kulouwang"},
    {13, "npc_fankelifu"},     {15, "char_ruong"},
    {17, "mon_tianqiqishi4"},  {18, "hero_emowushi"},
    {27, "hero_chenmoshushi"}, {30, "b9_1"},
    {32, "mon_tianqiqishi3"},  {35, "mon_xieshouren_b_gaoji"},
    {36, "hero_huoqaing"},
};

Figure lookUp(std::span<const Figure> table, int id) {
    if (table.empty()) return {id, ""};
    const auto row = std::ranges::find(table, id, &Figure::id);
    return row == table.end() ? table.front() : *row;
}

/// The table that names the rig of `id`, and the key within it.
std::pair<std::span<const Figure>, int> tableOf(FigureKind kind, int id) {
    if (id >= kFirstNpcId) return {kNpcs, id - kFirstNpcId};
    if (id >= kFirstHeroId) return {kHeroes, id - kFirstHeroId};
    switch (kind) {
        case FigureKind::Hero: return {kHeroes, id};
        case FigureKind::Monster: return {kMonsters, id};
        case FigureKind::Npc: return {kNpcs, id};
    }
    return {{}, id};
}

Figure figureOf(FigureKind kind, int id) {
    const auto [table, key] = tableOf(kind, id);
    Figure figure = lookUp(table, key);
    // A monster stands on its low anchor by its key, whichever table gives it its rig.
    figure.lowAnchor = kind == FigureKind::Monster && lookUp(kMonsters, key).lowAnchor;
    return figure;
}

struct WingFit {
    float scale;
    float height;
};

/// From item::kWings1A on.
constexpr std::array<WingFit, 6> kWingFits{
    {{0.45f, 80}, {0.45f, 80}, {0.25f, 93}, {0.25f, 85}, {0.25f, 89}, {0.25f, 80}}};

}  // namespace

std::string_view figureName(FigureKind kind, int id) {
    return figureOf(kind, id).rig;
}

std::shared_ptr<Armature> getAnimation(FigureKind kind, int id, Vec2 at) {
    const Figure figure = figureOf(kind, id);
    auto armature = std::make_shared<Armature>(figure.rig);
    if (figure.lowAnchor) armature->setAnchor(kLowAnchor);
    armature->setPosition(at);
    armature->play(movement::kStand);
    standAfterMovements(*armature);
    return armature;
}

void standAfterMovements(Armature& armature) {
    armature.setOnComplete(
        [](Armature& finished, std::string_view) { finished.play(movement::kStand, Armature::Loop::Forever); });
}

std::shared_ptr<Armature> makeSkeleton(std::string_view path) {
    return std::make_shared<Armature>(Stage::current().assets().loadSkeleton(path));
}

std::shared_ptr<Armature> makeWings(const PlayerClass& player, int wingId) {
    if (wingId < item::kWings1A) return nullptr;
    const auto index = static_cast<std::size_t>(wingId - item::kWings1A);
    if (index >= std::min(kWingFits.size(), player.wingSkeletons.size())) return nullptr;

    auto wings = makeSkeleton(player.wingSkeletons[index]);
    wings->setScale(kWingFits[index].scale);
    wings->setY(kWingFits[index].height);
    wings->play("stand", Armature::Loop::Forever);
    return wings;
}

void playerRun(Sprite& sprite, std::string_view prefix, int count, float secondsPerFrame, bool loop,
               std::function<void()> finished) {
    sprite.stopActs();
    Act frames = act::animate(prefix, count, secondsPerFrame);
    if (loop) {
        sprite.run(act::forever(std::move(frames)));
    } else if (finished) {
        sprite.run(act::sequence(std::move(frames), act::call(std::move(finished))));
    } else {
        sprite.run(std::move(frames));
    }
}

}  // namespace velor
