/*
 * Puts the worn companion and the worn pet beside the hero as allies. Two countdowns, set by reset
 * for a new map, decide when a try is made; a try then checks the map, the seal of the pet's
 * stats, whether the ally is already there and what the worn item says. Both go through
 * addFollower, after which the companion takes its skill from its item's lines and the pet takes
 * its values from the player's pet stats.
 */
#include "world/loop/companions.h"

#include <algorithm>
#include <numeric>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/numbers.h"
#include "rules/stats/pet_stats.h"
#include "save/check_values.h"
#include "world/actors/actor_looks.h"
#include "world/map/map_points.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kRetrySeconds = 30;
// In seconds, about 578 days: the countdown still runs on a barred map, but no stay lasts long
// enough to end it.
constexpr int kNever = 50'000'000;
constexpr int kCompanionRange = 250;

/// The lines of a companion's item.
namespace companion_line {
constexpr int kSkill = 8;  ///< Its id and its level.
constexpr int kAwake = 9;
constexpr int kLevel = 10;
}  // namespace companion_line

bool barsBoth(int mapId) {
    using namespace mapid;
    return isOneOf(mapId, kTicketHunt, kArena, kMirror, kAntechamber, kDuels, kBattlefield, kUnusedSkirmish, kClanWar,
                   kBetrayal, kUnusedBattle, kFactionBattle);
}

/// Here the companion stays away silently, and the pet with a word in the chat.
bool turnsAway(int mapId) {
    return isOneOf(mapId, mapid::kWarlords, mapid::kSiege, mapid::kTower);
}

/// Counts a second off; true when it is time for another try.
bool isDue(int& countdown) {
    // A countdown of 1 is due on the first call. It then starts again at 30, so a try that is
    // refused for some later reason also waits 30 seconds.
    if (--countdown > 0) return false;
    countdown = kRetrySeconds;
    return true;
}

bool arePetStatsSealed(const PlayerClass& player) {
    return getUpcPetCk(player) == player.petUpcCk;
}

// The first worn item of the companion kind decides. If its seal does not hold, the result is null
// and no later item is tried.
const ItemObject* wornCompanion(const World& world) {
    for (const ItemPtr& item : world.player.wornItems) {
        const ItemObjectOpen* definition = world.player.itemOpens.find(item->itemId);
        if (definition && definition->kind == ItemKind::Companion) {
            return world.game.isSealed(*item) ? item.get() : nullptr;
        }
    }
    return nullptr;
}

/// An ally beside the hero, who keeps to the hero.
MonterObject* addFollower(World& world, int kind, int level) {
    MapClass& map = world.map;
    const Vec2 at = withinWalls(scatter(map.heroActor->position(), 100, world.random), map.size());
    MonterObject* follower = map.addHeroEp(kind, level, at);
    if (!follower) return nullptr;
    follower->isHeroLike = false;
    map.addEffChar(MapClass::kArrivalEffect, at);
    return follower;
}

// Uses the skill's first effect alone: a base of 20 with 6 per level gives 50 at level 5.
int damageOf(const SkillObjectOpen& skill, int level) {
    return skill.effects[0].base + skill.effects[0].perLevel * level;
}

Color petNameColor(int upgradeLevel) {
    switch (upgradeLevel) {
        case 2: return {0, 120, 255};
        case 3: return color::kMagenta;
        case 10: return color::kYellow;
        case 15: return {211, 249, 255};
        default: return color::kWhite;
    }
}

void applyPetStats(MonterObject& pet, const PlayerClass& player, const SkillObjectOpen& skill, int skillLevel) {
    using namespace pet_stat;
    const auto& stats = player.petStats;
    // The end pointer is one past kOtherResist, so that one is counted too. The sum relies on the
    // resistances lying next to each other in pet_stat.
    const int resists = std::accumulate(&stats[kFirstResist], &stats[kOtherResist + 1], 0);
    pet.skillId = skill.id;
    // The bonus raises the skill's level, not its damage: skill level 3 with a bonus of 2 is
    // reckoned as level 5.
    pet.attack = stats[kDamage] + damageOf(skill, stats[kFirstSkillBonus] + skillLevel);
    pet.attackRange = skill.range;
    pet.maxHp = stats[kHp];
    // Whole-number division, capped at 75: resistances of 120 and a defence of 300 give 20 + 20 =
    // 40.
    pet.defencePct = std::min(resists / 6 + stats[kDefence] / 15, 75);
    pet.statusVuln = stats[kStatusChance];
    pet.statusTime = stats[kStatusTime];
    // A stat of 50 gives a speed of 260, and from 70 on it stays at 300. The delay below shrinks
    // likewise: an attack speed of 150 gives 35, and from 300 on it stays at 25.
    pet.moveSpeed = std::min(2 * stats[kMoveSpeed] + 160, 300);
    pet.attackDelay = std::max(45 - stats[kAttackSpeed] / 15, 25);
    pet.u16 = stats[kHpOnKill];
    pet.hpRegen = stats[kHpRegen];
    pet.statusTime2 = stats[kToughness];
    pet.critPct = stats[kPowerStrikeChance];
    pet.reflect = stats[kReflect];
    pet.hit = stats[kHitRating];
    pet.evasion = stats[kEvasion];
    // Has to come after maxHp is set above.
    pet.refill();
}

}  // namespace

void Companions::reset() {
    companionCountdown_ = petCountdown_ = barsBoth(world_.map.id()) ? kNever : 1;
}

void Companions::addDonghanhSudo() {
    const PlayerClass& player = world_.player;
    const int kind = player.mountLineValue;
    // The order matters: the countdown runs only while a companion kind is set, and the map and
    // the seal are looked at only when a try is due.
    if (kind == 0 || !isDue(companionCountdown_) || turnsAway(world_.map.id()) || !arePetStatsSealed(player)) return;
    // Keeps a second one of the same kind from joining. Once the first has gone from the allies,
    // the next try brings it back.
    if (std::ranges::count(world_.map.allies, kind, &MonterObject::kind) > 0) return;
    const ItemObject* item = wornCompanion(world_);
    if (!item || item->lineCode(companion_line::kAwake) < 1) return;

    MonterObject* companion = addFollower(world_, kind, item->lineCode(companion_line::kLevel));
    if (!companion) return;
    const OptionLine& attack = item->line(companion_line::kSkill);
    companion->attackRange = kCompanionRange;
    // Without a skill on its line the companion gets the plain shot and no extra damage. A skill
    // id that has no definition is still set here, but adds no damage either.
    companion->skillId = attack.code >= 1 ? attack.code : skill::kCompanionShot;
    if (const SkillObjectOpen* skill = attack.code >= 1 ? player.skillOpens.findForeign(attack.code) : nullptr) {
        companion->attack += damageOf(*skill, attack.value);
    }
}

void Companions::addDonghanhTrung() {
    const PlayerClass& player = world_.player;
    if (!player.petPresent || !isDue(petCountdown_)) return;
    if (turnsAway(world_.map.id())) {
        return world_.say(ChatColour::Orange,
                          player.inLanguage("Bản đồ không xuất hiện sư đồ", "Map does not appear companion"));
    }
    const MonterObject* present = world_.map.findActor(petUid_);
    // petUid_ is not cleared by reset, so the uid alone does not prove that the pet is here. The
    // actor found must also be an ally that is not hero-like, as addFollower makes it.
    if (!arePetStatsSealed(player) || (present && present->side == Side::Ally && !present->isHeroLike)) return;
    const ItemPtr item = findWornPet(player);
    if (!item) return;
    const int level = item->lineCode(pet_line::kLevel);
    const SkillObjectOpen* skill = player.skillOpens.findForeign(item->lineCode(pet_line::kMainSkill));
    if (level < kPetFightingLevel || !skill) return;

    MonterObject* pet = addFollower(world_, raw(petClass(player, *item)), level);
    if (!pet) return;
    petUid_ = pet->uid;
    pet->add<Label>({.at = {40, 145}, .z = 200, .scale = 0.5f, .color = petNameColor(item->upgradeLevel)}, font::kText,
                    nameWithLevel(world_.monsterName(pet->kind), level, player));
    // The item's main skill line holds both parts: its code is the skill's id, used above, and its
    // value is the skill's level.
    applyPetStats(*pet, player, *skill, item->lineValue(pet_line::kMainSkill));
}

}  // namespace velor
