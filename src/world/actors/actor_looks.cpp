/*
 * Dresses the figure of a monster or an ally by adding nodes and buffs to it. The name plate reads
 * the actor's scale, armature, kind, side and rank, so these must be set beforehand. Aura and
 * weapon come from one table, looked up by kind. Calling addNamePlate twice would add a second
 * bar.
 */
#include "world/actors/actor_looks.h"

#include <array>
#include <cmath>

#include "core/figures/hero_gear.h"
#include "core/ids/monsters.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/rune_class.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "world/actors/monter_object.h"

namespace velor {
namespace {

constexpr BarFrames kHpBarFrames{"mvnamechar.png", "mvnamecharhp.png", "mvnamecharhp_dis.png"};
constexpr int kPlateZ = 200;

/// What the figure of a class carries: its aura, and one of a run of weapon icons in each of its weapon bones.
struct ClassLooks {
    int aura;
    int firstIcon;
    int iconCount;
};

// Rows follow the kinds of the hero figures, from 1 on, so their order must not change. A run of
// {119, 6} means icons 119 to 124.
constexpr std::array kClassLooks{
    ClassLooks{skill::kMageAura, 111, 5},    ClassLooks{skill::kKnightAura, 119, 6},
    ClassLooks{skill::kArcherAura, 130, 3},  ClassLooks{0, 119, 6},
    ClassLooks{skill::kLordAura, 119, 6},    ClassLooks{skill::kSummonerAura, 139, 3},
    ClassLooks{skill::kBrawlerAura, 142, 3},
};

const ClassLooks* looksOf(int kind) {
    // Kind 1 is row 0. The check comes first because the kind of any other monster could index
    // past the table.
    return monsterid::isHeroFigure(kind) ? &kClassLooks[static_cast<std::size_t>(kind - 1)] : nullptr;
}

/// For the figures whose first pose misleads about their height.
float plateShiftOf(int kind) {
    // The shift is added to the measured height, so a negative one brings the plate down.
    switch (kind) {
        case monsterid::kLowPlated: return -10;
        case monsterid::kWorldDragon: return -55;
        case monsterid::kDemon: return -20;
        case monsterid::kBlackCompanion:
        case monsterid::kSummonedDrake: return 30;
        default: return 0;
    }
}

Color nameColorOf(const ActorStats& stats) {
    constexpr Color kBoss{255, 204, 0};
    constexpr Color kChampion{0, 156, 255};
    // The first match wins, so boss gold goes before elite red. A mini boss does not carry the
    // boss flag and is known by its kind.
    if (stats.isBoss) return kBoss;
    if (stats.isElite) return color::kRed;
    if (stats.kind == monsterid::kMiniBoss) return kBoss;
    return stats.isChampion ? kChampion : color::kWhite;
}

}  // namespace

void addNamePlate(MonterObject& actor, const MonterObjectOpen& definition, const PlayerClass& player) {
    // The scale may be negative, hence the absolute value: a figure 120 high at scale -0.5 gives
    // 60 + 50 = 110.
    const float height = std::trunc(std::abs(actor.figureScale) * actor.armature->size().y + 50);
    const Vec2 at{MonterObject::kBoxSize / 2, height + plateShiftOf(actor.kind)};
    actor.hpBar = &actor.add<RuneClass>({.at = at, .z = kPlateZ}, kHpBarFrames, Vec2{56, 10});
    actor.showHp();
    actor.showFriendly(actor.side != Side::Enemy);

    const Placement name{.at = at + Vec2{0, 15}, .z = kPlateZ, .scale = 0.5f, .color = nameColorOf(actor)};
    // Fighters that look like heroes get just the bar here, except the traveller, whose name is
    // shown with its level.
    if (!actor.isHeroLike) {
        actor.add<Label>(name, font::kText, definition.name);
        if (actor.isBoss || actor.isElite) actor.addBuff2(skill::kEliteAura);
    } else if (actor.kind == monsterid::kTraveller) {
        actor.add<Label>(name, font::kText, nameWithLevel(definition.name, actor.level, player));
    }
}

std::string nameWithLevel(const std::string& name, int level, const PlayerClass& player) {
    return formatText("%s (%s %d)", name, player.getText(raw(Text::Level)), level);
}

void addClassAura(MonterObject& actor) {
    if (const ClassLooks* looks = looksOf(actor.kind)) actor.addBuff2(looks->aura);
}

void updateWeporn(MonterObject& actor, Random& random) {
    const ClassLooks* looks = looksOf(actor.kind);
    if (!looks) return;

    const auto heroClass = static_cast<HeroClass>(actor.kind);
    // Drawn once, before the loop, so that both hands hold the same weapon.
    const int icon = looks->firstIcon + random.below(looks->iconCount);
    const auto bones = weaponBones(heroClass);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Sprite* hand = emptyBone(*actor.armature, bones[i]);
        // A bone that yields no sprite is skipped, and the other one is still armed.
        if (!hand) continue;
        // The last argument tells the grip of the second bone from that of the first.
        const Grip grip = weaponGrip(heroClass, icon, i == 1);
        hand->add<Sprite>({.z = 5, .scale = kHeldWeaponScale, .anchor = grip.anchor}, heldWeaponFrame(icon))
            .setRotation(grip.rotation);
    }
    // The archer's own bow has a third part.
    if (heroClass == HeroClass::Archer) emptyBone(*actor.armature, "fengxingzhe_gong3");
}

}  // namespace velor
