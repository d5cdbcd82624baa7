/*
 * Fits weapons, off-hand items and mounts to a hero's armature. Tables give each class its bone
 * names and the grips for ranges of item icons, and rigOf() picks the row that the rest works
 * from. changeWeporn() splits a weapon code into two items and hangs them on bones as sprites
 * inside a holder. changeMount() poses the hero and puts the mount's own armature on an added
 * bone. Both remove the bone that an earlier call added before they add another, so they can be
 * repeated on the same hero.
 */
#include "core/figures/hero_gear.h"

#include <cmath>
#include <span>

#include "core/figures/figures.h"
#include "core/ids/items.h"
#include "core/ids/mounts.h"
#include "core/player_class.h"
#include "engine/nodes/sprite.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr std::string_view kHolderFrame = "mvwpornct.png";
constexpr std::string_view kOffHandBone = "kwvukhi2";  // "vũ khí" is a weapon
constexpr std::string_view kMountBone = "kwmount";

/// The grips of the icons `first` to `last`.
struct GripRow {
    int first;
    int last;
    Grip grip;
    std::optional<Grip> secondGrip = std::nullopt;
};

// Both ends of a row count. Icons 145 to 150 have no row here or in the other two tables, so they
// get the default grip: anchor (0, 0) and no turn.
constexpr GripRow kUsualGrips[] = {
    {111, 117, {{0.69f, 0.32f}, -60}}, {118, 118, {{0.5f, 0.86f}, 110}},
    {119, 124, {{0.78f, 0.83f}, 80}},  {125, 129, {{0.5f, 0.5f}, -110}},
    {130, 132, {{0.3f, 0.45f}, -10}},  {133, 134, {{0.78f, 0.83f}, 80}},
    {135, 141, {{0.69f, 0.32f}, -60}}, {142, 144, {{0.5f, 0.5f}, -150}, Grip{{0.5f, 0.5f}, -100}},
    {151, 154, {{0.27f, 0.45f}, -22}}, {155, 155, {{0.48f, 0.42f}, -200}},
    {156, 156, {{0.5f, 0.5f}, 0}},
};

// Where a row gives a second grip, it is turned 60 degrees further than the first, as from -80 to
// -20.
constexpr GripRow kArcherGrips[] = {
    {111, 117, {{0.86f, 0.28f}, -80}, Grip{{0.83f, 0.5f}, -20}},
    {118, 118, {{0.1f, 0.88f}, 110}, Grip{{0.07f, 0.66f}, 170}},
    {119, 124, {{0.58f, 0.95f}, 80}, Grip{{0.45f, 0.79f}, 140}},
    {125, 129, {{0.5f, 0.5f}, -110}, Grip{{0.69f, 0.73f}, -50}},
    {130, 130, {{0.54f, 0.52f}, -80}, Grip{{0.51f, 0.71f}, -20}},
    {131, 132, {{0.6f, 0.45f}, -60}, Grip{{0.57f, 0.67f}, 0}},
    {133, 134, {{0.58f, 0.95f}, 80}, Grip{{0.45f, 0.79f}, 140}},
    {135, 141, {{0.86f, 0.28f}, -80}, Grip{{0.83f, 0.5f}, -20}},
    {142, 144, {{0.5f, 0.5f}, -150}},
    {151, 154, {{0.27f, 0.45f}, -22}},
    {155, 155, {{0.48f, 0.42f}, -200}},
    {156, 156, {{0.5f, 0.5f}, 0}},
};

constexpr GripRow kSummonerGrips[] = {
    {111, 117, {{0.59f, 0.24f}, -80}},  {118, 118, {{0.8f, 0.8f}, 80}},   {119, 124, {{0.85f, 0.8f}, 45}},
    {125, 129, {{0.6f, 0.25f}, -60}},   {130, 132, {{0.3f, 0.45f}, -10}}, {133, 134, {{0.85f, 0.8f}, 45}},
    {135, 141, {{0.59f, 0.24f}, -80}},  {142, 144, {{0.5f, 0.5f}, -150}}, {151, 154, {{0.26f, 0.42f}, -22}},
    {155, 155, {{0.48f, 0.42f}, -200}}, {156, 156, {{0.5f, 0.5f}, 0}},
};

/// Where gear attaches to one class's rig.
struct HeroRig {
    std::string_view weaponBone;
    std::string_view secondWeaponBone;
    std::string_view offHandParent;
    std::span<const GripRow> grips = kUsualGrips;
    int offHandZ = 36;
    float shieldScale = 1;
    int mountZ = 16;
    Vec2 mountAt{0, -67};
};

/// In the order of the classes.
constexpr HeroRig kHeroRigs[] = {
    {"dwizard(hero_darkwizard)_0000s_0003s_0000s_0003_武器3.png", "55",
     "dwizard(hero_darkwizard)_0000s_0002s_0000_左手.png"},
    {"船长(hero_chuanzhang)_0000s_0003s_0000s_0003_武器3.png", "55", "船长(hero_chuanzhang)_0000s_0002s_0000_左手.png"},
    {"fengxingzhe_gong1", "fengxingzhe_gong2", "fengxingzhe_zuoshou1", kArcherGrips, 36, 0.9f, 13, {-10, -55}},
    {"magicgua(hero_magicgua)_0000s_0003s_0000s_0003_武器3.png", "55",
     "magicgua(hero_magicgua)_0000s_0002s_0000_左手.png"},
    {"darklord(hero_darklord)_0000s_0003s_0000s_0003_武器3.png", "55",
     "darklord(hero_darklord)_0000s_0002s_0000_左手.png"},
    {"huanci_0000s_0007s_0000_图层-17.png",
     "wuqi2",
     "huanci_0000s_0000s_0001_左手.png",
     kSummonerGrips,
     27,
     0.9f,
     14,
     {-15, -52}},
    {"rfighter(hero_ragefighter)_0000s_0003s_0000s_0003_武器3.png", "55",
     "rfighter(hero_ragefighter)_0000s_0002s_0000_左手.png"},
};

const HeroRig* rigOf(HeroClass heroClass) {
    // The row is the class's raw value less one, so the table must keep the order of the enum,
    // with a row for each class from Mage to Brawler. Other values give null, which the callers
    // test for.
    return isBetween(heroClass, HeroClass::Mage, HeroClass::Brawler) ? &kHeroRigs[raw(heroClass) - 1] : nullptr;
}

// The returned reference outlives the local pointer, so it relies on the bone holding the display,
// and ends when the bone gets another one.
Sprite& giveHolder(Bone& bone) {
    const auto holder = std::make_shared<Sprite>(kHolderFrame);
    bone.setDisplay(holder);
    return *holder;
}

// Sets no scale: for the main weapon the caller scales the sprite, for the off hand the bone
// carries the scale.
Sprite& addWeapon(Sprite& holder, HeroClass heroClass, const ItemObjectOpen& weapon, bool second) {
    const Grip grip = weaponGrip(heroClass, weapon.icon, second);
    auto& sprite = holder.add<Sprite>({.z = 1, .anchor = grip.anchor}, heldWeaponFrame(weapon.icon));
    sprite.setRotation(grip.rotation);
    return sprite;
}

void addOffHand(Armature& hero, HeroClass heroClass, const HeroRig& rig, const ItemObjectOpen& held) {
    constexpr int kShieldZ = 39;
    Bone& bone = hero.addBone(kOffHandBone, rig.offHandParent);
    if (isBetween(held.id, item::kPlainShield, item::kCraftedPhysicalShield)) {
        bone.setZ(kShieldZ);
        bone.setScale(rig.shieldScale);
    } else {
        bone.setZ(rig.offHandZ);
        bone.setScale(held.id == item::kMageBook ? 0.65f : held.id == item::kSummonerOrb ? 0.6f : kHeldWeaponScale);
    }
    addWeapon(giveHolder(bone), heroClass, held, false);
}

struct Mount {
    std::string_view rig;
    Vec2 offset{0, 0};
    float scale = 0.75f;
};

Mount mountOf(int kind) {
    switch (kind) {
        case mount::kBlackWolf: return {"mon_soiden"};
        case mount::kGoldenWolf: return {"mon_soihoangkim"};
        case mount::kWarHorse: return {"hero_siqi", {20, -9}, 0.7f};
        default: return {"mon_youlinglang"};
    }
}

/// How a bone is held in the saddle.
struct SeatedBone {
    std::string_view name;
    float degrees;
    float scale = 1;
};

// The shadow gets scale 0, which hides it while the hero rides.
constexpr SeatedBone kSeat[] = {
    {"near-thigh", 52}, {"near-shin", -62},   {"far-thigh", 48},
    {"far-shin", -58},  {"skirt", 12, 0.85f}, {"shadow", 0, 0},
};

void seat(Armature& hero, bool inSaddle) {
    for (const SeatedBone& seated : kSeat) {
        Bone* bone = hero.bone(seated.name);
        if (!bone) continue;
        // Comes before the test of `inSaddle`, so that getting off undoes the pose an earlier call
        // set.
        bone->restore();
        if (!inSaddle) continue;
        // Keeps the movement that the hero plays from overwriting the seated pose.
        bone->ignoreMovements();
        bone->setRotation(seated.degrees);
        bone->setScale(seated.scale);
    }
}

/// Puts the figure of the mount under the seated hero, who stands while it moves.
Armature* mountUp(Armature& hero, const HeroRig& rig, float heroScale, int mountKind, bool moving) {
    constexpr float kHeightInSaddle = 72;
    const Mount mount = mountOf(mountKind);
    const auto figure = std::make_shared<Armature>(mount.rig);
    figure->play(moving ? movement::kMove : movement::kStand);
    standAfterMovements(*figure);

    Bone& bone = hero.addBone(kMountBone);
    bone.setZ(rig.mountZ);
    bone.setPosition(rig.mountAt + mount.offset);
    // Cancels the hero's own scale: for a hero drawn at 0.5 the bone gets 0.75 / 0.5 = 1.5, and
    // the mount shows at 0.75. The absolute value keeps a negative scale from turning the mount
    // against its rider.
    bone.setScale(mount.scale / std::abs(heroScale));
    bone.setDisplay(figure);
    hero.play(movement::kStand);
    hero.setY(kHeightInSaddle);
    // Borrowed: the bone holds the figure, so the pointer must not be used after the next
    // changeMount() removes that bone.
    return figure.get();
}

}  // namespace

Grip weaponGrip(HeroClass heroClass, int icon, bool second) {
    const HeroRig* rig = rigOf(heroClass);
    if (!rig) return {};
    for (const GripRow& row : rig->grips) {
        // For icon 143 in the usual table the first bone gets -150 degrees and the second -100;
        // for icon 113 both get -60.
        if (isBetween(icon, row.first, row.last)) return second ? row.secondGrip.value_or(row.grip) : row.grip;
    }
    return {};
}

std::string heldWeaponFrame(int icon) {
    // Claws and the orb have a picture of their own for the hand.
    return formatText(isOneOf(icon, 142, 143, 144, 156) ? "item%d.png" : "itemicon%d.png", icon);
}

std::array<std::string_view, 2> weaponBones(HeroClass heroClass) {
    const HeroRig* rig = rigOf(heroClass);
    if (!rig) return {};
    return {rig->weaponBone, rig->secondWeaponBone};
}

Sprite* emptyBone(Armature& hero, std::string_view boneName) {
    Bone* bone = hero.bone(boneName);
    return bone ? &giveHolder(*bone) : nullptr;
}

bool changeWeporn(const PlayerClass& player, HeroClass heroClass, Armature& hero, int weaponCode) {
    const HeroRig* rig = rigOf(heroClass);
    if (!rig) return false;

    // Code 1230045 means main weapon 45 and, by the division below, off-hand item 123. The main
    // item's id must stay under 10000, or it would spill into the off-hand part.
    const ItemObjectOpen* weapon = player.itemOpens.findForeign(weaponCode % kOffHandFactor);
    for (const bool second : {false, true}) {
        // Runs even without a weapon, so that code 0 leaves both bones with an empty holder
        // instead of the old weapon.
        Sprite* holder = emptyBone(hero, second ? rig->secondWeaponBone : rig->weaponBone);
        if (holder && weapon) addWeapon(*holder, heroClass, *weapon, second).setScale(kHeldWeaponScale);
    }

    hero.removeBone(kOffHandBone);
    if (const ItemObjectOpen* offHand = player.itemOpens.findForeign(weaponCode / kOffHandFactor)) {
        addOffHand(hero, heroClass, *rig, *offHand);
    }
    return weaponCode != 0;
}

Armature* changeMount(const PlayerClass& player, HeroClass heroClass, Armature& hero, int mountKind, bool moving) {
    constexpr float kHeightOnFoot = 40;

    // Done before the checks, so the old mount goes even when the call then gives up.
    hero.removeBone(kMountBone);
    const HeroRig* rig = rigOf(heroClass);
    const HeroObjectOpen* definition = player.heroOpens.find(heroClass);
    // mountUp() divides by the scale, so 0 must not get that far.
    if (!rig || !definition || definition->scale == 0) return nullptr;

    seat(hero, mountKind != 0);
    if (mountKind != 0) return mountUp(hero, *rig, definition->scale, mountKind, moving);
    hero.setY(kHeightOnFoot);
    // A hero on foot who is not moving keeps the movement already playing.
    if (moving) hero.play(movement::kMove);
    return nullptr;
}

}  // namespace velor
