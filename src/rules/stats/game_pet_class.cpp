/*
 * Rebuilds the pet's stats in player_.petStats, starting from the fixed base of resetUpc(). Lines
 * of items and sets enter at checkUpcItemType(), which keeps bonuses to the pet's own skills and
 * passes other codes to checkUpcSkillType(), where skill effects enter directly. Attribute bonuses
 * must be in before updateTiemnang() turns them into damage, hp and ratings; updatePer() then
 * scales those sums. settleDefences() rewrites its inputs in place, so it belongs at the end and
 * must run once.
 */
#include "rules/stats/game_pet_class.h"

#include <algorithm>
#include <optional>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "rules/bonuses/sets.h"
#include "rules/bonuses/sockets.h"
#include "rules/items/requirements.h"
#include "rules/stats/granted_skills.h"
#include "rules/stats/pet_stats.h"
#include "rules/stats/stat_math.h"

namespace velor {
namespace {

// Limits what bonuses add to one attribute; the points on the pet's own lines are not limited by
// it.
constexpr int kMaxBonusPoints = 25;
constexpr int kFullStatusTime = 80;

/// The one stat that the code raises by its value.
std::optional<std::size_t> soleStatOf(int code) {
    using namespace prop;
    // Keeps the place within the range, so the stats must be in the same order as the property
    // codes: the second resist code raises the second resist.
    const auto from = [code](int first) { return static_cast<std::size_t>(code - first); };
    if (isBetween(code, kStrength, kEnergy)) return pet_stat::kFirstAttribute + from(kStrength);
    if (isBetween(code, kForceResist, kOtherResist)) return pet_stat::kFirstResist + from(kForceResist);
    if (isBetween(code, kDamage, kFireDamage)) return pet_stat::kDamage;
    switch (code) {
        case kMaxDamage:
        case kMinDamage:
        case kExcellentDamage:
        case kPhysicalDamage: return pet_stat::kDamage;
        case kMaxHp: return pet_stat::kHp;
        case kDefence: return pet_stat::kDefence;
        case kMoveSpeed: return pet_stat::kMoveSpeed;
        case kAttackSpeed: return pet_stat::kAttackSpeed;
        case kHpOnKill: return pet_stat::kHpOnKill;
        case kHpRegen: return pet_stat::kHpRegen;
        case kPowerStrikeChance: return pet_stat::kPowerStrikeChance;
        case kReflect: return pet_stat::kReflect;
        case kHitRating: return pet_stat::kHitRating;
        case kEvasion: return pet_stat::kEvasion;
        // No single stat fits, so checkUpcSkillType() goes on to the percentages, shared stats and
        // seals.
        default: return std::nullopt;
    }
}

}  // namespace

GamePetClass::GamePetClass(PlayerClass& player, const ItemObject& pet)
    : player_(player), pet_(pet), petPlainAttack_(petPlainAttack(player, pet)) {}

void GamePetClass::resetUpc() {
    // The passes below only add, so whatever stayed from the last run would be counted again.
    player_.petStats = {};
    stat(pet_stat::kDamage) = 100;
    stat(pet_stat::kHp) = 5000;
    stat(pet_stat::kPowerStrikeChance) = 5;
    stat(pet_stat::kHitRating) = 150;
    stat(pet_stat::kEvasion) = 300;
    stat(pet_stat::kMoveSpeed) = 10;
    stat(pet_stat::kAttackSpeed) = 10;
}

/// The pet's class is the last digit of its main skill's class code; without that skill it has none.
bool GamePetClass::mayWear(const ItemObjectOpen& definition) const {
    // Without a class, the pet can wear only what is not bound to one.
    if (!player_.skillOpens.contains(pet_.lineCode(pet_line::kMainSkill))) return definition.classDigits <= 0;
    return admitsClass(definition, petClass(player_, pet_));
}

void GamePetClass::updateItem(const ItemObject& item, const ItemObjectOpen& definition) {
    if (!mayWear(definition)) return;
    if (definition.kind == ItemKind::Companion) {
        for (int number = 1; number <= kCompanionBonusLines; ++number) checkUpcItemType(item.line(number));
        // The skill goes to the player's learned skills, not into petStats. The call is needed
        // even when no skill comes back, since it sets the player's mount fields.
        if (const auto skill = wearCompanion(player_, item)) addSkillTo(player_, *skill);
        return;
    }
    if (definition.kind == ItemKind::Relic) {
        if (const auto skill = relicSkill(item)) addSkillTo(player_, *skill);
        return;
    }

    for (const OptionLine& line : baseLines(item, definition)) checkUpcItemType(line);
    for (const OptionLine& line : item.lines) checkUpcItemType(line);
    if (definition.requiredLevel != item_level::kSocketed) return;
    for (const SocketBonus& bonus : checkSocket(definition.kind, item)) {
        if (bonus.active) checkUpcItemType(bonus.line);
    }
}

void GamePetClass::updateGroup(int setId, int count) {
    for (const SetBonus& bonus : setBonuses(setId)) {
        if (bonus.isActive(count, setSize(setId))) checkUpcItemType(bonus.line);
    }
}

void GamePetClass::spreadAllSkillBonus() {
    for (int line = pet_line::kMainSkill; line <= pet_line::kLastPassive; ++line) {
        // This adds to each skill's own bonus, so a second call would count the shared bonus
        // twice.
        raiseBy(allSkillBonus_, stat(pet_stat::skillBonusOf(line)));
    }
}

void GamePetClass::updateSkill(const SkillObjectOpen& definition, int level) {
    for (const SkillEffect& effect : definition.effects) checkUpcSkillType(effectAt(effect, level));
}

void GamePetClass::updateTiemnang() {
    const auto total = [this](int index, int spent) {
        int& bonus = stat(pet_stat::kFirstAttribute + static_cast<std::size_t>(index));
        // The cap is written back to the stat, not just used in the sum. A bonus of 40 with 30
        // points spent is stored as 25, and 55 is returned.
        bonus = std::min(bonus, kMaxBonusPoints);
        return bonus + spent;
    };
    const int level = pet_.lineCode(pet_line::kLevel);
    const int strength = total(attribute::kStrength, pet_.lineCode(pet_line::kStrengthAgility));
    const int agility = total(attribute::kAgility, pet_.lineValue(pet_line::kStrengthAgility));
    const int vitality = total(attribute::kVitality, pet_.lineCode(pet_line::kVitalityEnergy));
    const int energy = total(attribute::kEnergy, pet_.lineValue(pet_line::kVitalityEnergy));

    // Only one attribute feeds damage: strength for a plain attack, energy for an elemental one.
    // 30 points of it add 90.
    raiseBy(3 * (petPlainAttack_ ? strength : energy), stat(pet_stat::kDamage));
    // A pet of level 10 with 20 vitality gains 120 + 520 = 640 hp.
    raiseBy(12 * level + 26 * vitality, stat(pet_stat::kHp));
    raiseBy(agility, stat(pet_stat::kEvasion));
    raiseBy(3 * agility, stat(pet_stat::kDefence), stat(pet_stat::kAttackSpeed));
    int& hit = stat(pet_stat::kHitRating);
    // The old rating is part of the sum, hence an assignment. With agility 30, level 10, rating
    // 150 and strength 20 it is 45 + 50 + 150 + 20 = 265.
    hit = toInt(1.5f * static_cast<float>(agility) + static_cast<float>(5 * level + hit + strength));
}

void GamePetClass::updatePer() {
    // The percentage also works on the base and on the share from attributes, so this has to
    // follow updateTiemnang().
    raiseByPercent(petDamagePct_, stat(pet_stat::kDamage));
    raiseByPercent(petHpPct_, stat(pet_stat::kHp));
}

void GamePetClass::settleDefences() {
    for (std::size_t index = pet_stat::kFirstResist; index <= pet_stat::kOtherResist; ++index) {
        stat(index) = updateKhang(stat(index));
    }
    // Up to here these two slots hold the summed guards; from here on they hold the chance and
    // duration that remain.
    const StatusRisk risk = updateNguhanh(stat(pet_stat::kStatusChance), stat(pet_stat::kStatusTime),
                                          stat(pet_stat::kToughness), kFullStatusTime);
    stat(pet_stat::kStatusChance) = risk.chance;
    stat(pet_stat::kStatusTime) = risk.duration;
}

void GamePetClass::checkUpcItemType(OptionLine line) {
    if (line.code <= prop::kPetSkillBase) return checkUpcSkillType(line);
    for (int number = pet_line::kMainSkill; number <= pet_line::kLastPassive; ++number) {
        // The line's code is matched against the skill ids on the pet's lines. A bonus to a skill
        // that this pet does not have is lost.
        if (pet_.lineCode(number) == line.code) raiseBy(line.value, stat(pet_stat::skillBonusOf(number)));
    }
}

/// Physical damage is lost on a pet that attacks with an element, and elemental damage on one that does not.
bool GamePetClass::suitsAttack(int code) const {
    using namespace prop;
    if (isOneOf(code, kPhysicalDamage, kPhysicalDamagePct, kSealPlainDamage)) return petPlainAttack_;
    const bool elemental = isBetween(code, kSkillDamage, kFireDamage) ||
                           isBetween(code, kSkillDamagePct, kFireDamagePct) || code == kSealElementDamage;
    // Codes that are neither physical nor elemental pass for both sorts of pet.
    return !elemental || !petPlainAttack_;
}

void GamePetClass::checkUpcSkillType(OptionLine line) {
    using namespace prop;
    const auto [code, value] = line;
    // This test must come before soleStatOf(), which sends physical and elemental damage to the
    // same stat and can no longer tell them apart.
    if (code == kNone || !suitsAttack(code)) return;
    if (const auto index = soleStatOf(code)) return raiseBy(value, stat(*index));
    // The guards against the different statuses share one stat, each at a fifth of its value in
    // whole numbers: 12 adds 2, and 4 adds nothing.
    if (isBetween(code, kStunChance, kBurnChance)) return raiseBy(value / 5, stat(pet_stat::kStatusChance));
    if (isBetween(code, kStunTime, kBurnTime)) return raiseBy(value / 5, stat(pet_stat::kStatusTime));
    if (code == kPhysicalDamagePct || isBetween(code, kDamagePct, kFireDamagePct)) return raiseBy(value, petDamagePct_);

    switch (code) {
        case kDamagePerLevel:
            // The value is the number of levels for one point of damage: at level 40, a value of 8
            // adds 5. A value of 0 adds nothing and is kept out of the division.
            return raiseBy(value == 0 ? 0 : pet_.lineCode(pet_line::kLevel) / value, stat(pet_stat::kDamage));
        case kToughness: return raiseBy(value, stat(pet_stat::kToughness), stat(pet_stat::kDefence));
        case kAllResists: return raiseResists(value);
        case kAllSkills: return raiseBy(value, allSkillBonus_);
        case kMaxHpPct: return raiseBy(value, petHpPct_);
        // Codes that the seals do not know either are ignored.
        default: return applySealLine(line);
    }
}

void GamePetClass::applySealLine(OptionLine line) {
    // Seal values are on a finer scale, and the division drops the rest: 250 adds 25 hp, 2 to both
    // ratings, or 1 to each resist.
    const auto [code, value] = line;
    switch (code) {
        case prop::kSealElementDamage:
        case prop::kSealPlainDamage: return raiseBy(value / 10, stat(pet_stat::kDamage));
        case prop::kSealHp: return raiseBy(value / 10, stat(pet_stat::kHp));
        case prop::kSealPowerStrike: return raiseBy(value / 200, stat(pet_stat::kPowerStrikeChance));
        case prop::kSealResists: return raiseResists(value / 200);
        case prop::kSealRatings: return raiseBy(value / 100, stat(pet_stat::kHitRating), stat(pet_stat::kEvasion));
        default: return;
    }
}

void GamePetClass::raiseResists(int value) {
    for (std::size_t index = pet_stat::kFirstResist; index <= pet_stat::kOtherResist; ++index)
        raiseBy(value, stat(index));
}

}  // namespace velor
