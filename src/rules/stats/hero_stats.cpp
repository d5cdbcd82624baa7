/*
 * Rebuilds the hero's stats from nothing: items, sets, skills and attributes add to shared totals,
 * which are then bent into capped, usable values. updateHeroUpc drives the steps through a
 * GameClass working on the same player. Their order matters, because attributes read the bonus
 * points gathered before them, and the rates read stats that are already capped. The seal is taken
 * last, over the finished totals. Two queries beside it only read the player.
 */
#include "rules/stats/hero_stats.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "engine/random.h"
#include "rules/belongings.h"
#include "rules/bonuses/sets.h"
#include "rules/stats/game_class.h"
#include "rules/stats/potential.h"
#include "rules/stats/stat_math.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kNoItem = -1;
constexpr int kStampLimit = 99'999'999;
// Packs both hands into one number: weapon 12 with off-hand item 34 gives 34 * 10000 + 12 =
// 340012. The two stay apart only while ids in the weapon slot are below 10000.
constexpr int kOffHandFactor = 10000;

// Must run before the worn items are applied: noteWornItem adds to the weapon code, and takes a
// manual only while growingItemIndex is still kNoItem.
void startAfresh(PlayerClass& player, Random& random) {
    player.growingItemIndex = player.type40ItemIndex = player.petValue = kNoItem;
    player.mountLineValue = 0;
    CharObject& character = *player.currentChar;
    character.wornWingId = character.wornWeaponCode = character.mountKind = 0;
    // An equal stamp tells raiseSkill and enrolSkill that bonus levels belong to this update, so
    // it has to change each time. At the limit it starts over from a small random number.
    if (++player.setStamp >= kStampLimit) player.setStamp = 1 + random.below(99999);
}

/// Drops the skills that items granted, and all bonus levels.
void forgetSkillBonuses(PlayerClass& player) {
    player.passiveSkills50.clear();
    player.cooldownSkills.clear();
    // Runs before the granted skills are erased, since it finds the definitions to clear through
    // this same list.
    for (const SkillPtr& skill : player.learnedSkills) {
        skill->bonusLevel = 0;
        if (SkillObjectOpen* definition = player.skillOpens.find(skill->skillId)) {
            definition->bonusLevels = definition->bonusStamp = 0;
        }
    }
    std::erase_if(player.learnedSkills, [&](const SkillPtr& skill) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        return definition && class_code::isGranted(definition->classCode);
    });
}

/// Notes what the figure shows of the item, and whether it is the manual in practice.
void noteWornItem(PlayerClass& player, const ItemObject& item, ItemKind kind, int index) {
    CharObject& character = *player.currentChar;
    if (isOneOf(kind, ItemKind::Weapon, ItemKind::Shield)) {
        character.wornWeaponCode += item.cell == slot::kWeapon ? item.itemId : item.itemId * kOffHandFactor;
    }
    if (kind == ItemKind::Wings) character.wornWingId = item.itemId;
    if (kind == ItemKind::Manual && player.growingItemIndex == kNoItem && item.lineCode(1) < item.lineValue(2)) {
        player.growingItemIndex = index;
    }
}

void applyWornItems(GameClass& rules, PlayerClass& player) {
    SetTally sets;
    int index = -1;
    for (const ItemPtr& item : player.wornItems) {
        // Counts before any skip, so the index is the item's place in wornItems even after items
        // that were passed over.
        ++index;
        const ItemObjectOpen* definition = player.itemOpens.find(item->itemId);
        if (!definition || item->itemLocation != Location::WornByHero || !isSealed(*item, *player.currentChar))
            continue;
        sets.count(definition->setId);
        noteWornItem(player, *item, definition->kind, index);
        rules.updateItem(*item, *definition, index);
    }
    for (const SetTally::Entry& set : sets.entries()) rules.updateGroup(set.setId, set.worn);
}

/// Gives the skill its bonus levels, seals it if an item has just granted it, and enters it in its list.
void enrolSkill(PlayerClass& player, const SkillPtr& skill, const SkillObjectOpen& definition, int allSkillBonus) {
    // Definitions that nothing raised in this update bear another stamp, and give 0.
    skill->bonusLevel = definition.bonusStamp == player.setStamp ? definition.bonusLevels : 0;
    if (class_code::isClassSkill(definition.classCode)) raiseBy(allSkillBonus, skill->bonusLevel);
    // Has to happen before applySkills checks the skill's seal, or a skill just granted would do
    // nothing in this update.
    if (class_code::isGranted(definition.classCode) && skill->ck == SkillObject::kUnsealed) {
        reseal(*skill, *player.currentChar);
    }
    if (isAutomatic(definition.skillType)) {
        player.passiveSkills50.push_back(skill);
    } else if (definition.cooldown >= 1) {
        player.cooldownSkills.push_back(skill);
    }
}

/// A passive always works, and an aura while its button holds it.
void applySkills(GameClass& rules, PlayerClass& player, bool full) {
    const SkillObjectOpen* aura = heldAura(player);
    for (const SkillPtr& skill : player.learnedSkills) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        if (!definition || !isSealed(*definition)) continue;
        if (full) enrolSkill(player, skill, *definition, rules.allSkillBonus());
        const bool works = definition->skillType == SkillType::Passive || definition == aura;
        if (works && isSealed(*skill, *player.currentChar)) rules.updateSkill(*definition, skill->totalLevel());
    }
}

/// A gift code can lower the level or the resets. Losing the points spent on them must not break a sound seal.
void applyAttributes(CharObject& character) {
    // Both are read before updateTiemnang, which may zero the spent points. Afterwards the
    // overspending can no longer be seen. A seal that was broken beforehand is left broken.
    const bool keepsSeal = unspentPotential(character.hero) < 0 && isSealed(character);
    updateTiemnang(character.hero);
    if (keepsSeal) resealCheckValues(character);
}

void settleResists(HeroObject& hero) {
    const int softCap = kResistSoftCap + hero.stat244;
    for (int& resist : hero.resist) resist = updateKhang(resist, softCap);
    hero.resistOther = updateKhang(hero.resistOther, softCap);
}

// The fields hold guard points on entry and the resulting risk on exit, so this may run only once
// per update. With 30 against the chance, 20 against the time and 10 in stat165, the first status
// ends at (70 - 30) / 4 = 10 percent and 80 - 20 - 10 = 50.
void settleStatuses(HeroObject& hero) {
    const auto settle = [&](int& chance, int& duration, int fullDuration) {
        const StatusRisk risk = updateNguhanh(chance, duration, hero.stat165, fullDuration);
        chance = risk.chance;
        duration = risk.duration;
    };
    settle(hero.stat166, hero.stat171, 80);
    settle(hero.stat167, hero.stat172, 130);
    settle(hero.stat168, hero.stat173, 80);
    settle(hero.stat169, hero.stat174, 110);
    settle(hero.stat170, hero.stat175, 130);
}

void applyLimits(HeroObject& hero) {
    const auto limit = [](int& stat, int most) { stat = std::min(stat, most); };
    // At 360 the curve in attackIntervalOf meets its floor of 0.145, so more would gain nothing.
    limit(hero.stat49, 360);
    limit(hero.hpRegenPct, 6);
    limit(hero.mpRegenPct, 6);
    limit(hero.stat156, 32);
    limit(hero.stat157, 32);
    limit(hero.stat52, 110);
    limit(hero.stat248, 200);
    limit(hero.damageReductionPct, 45);

    hero.attr4DamageMax = std::max(hero.attr4DamageMax, hero.attr4DamageMin);
    // Lines can raise a lower bound alone, as kMinDamage does, and push it past the upper one; 120
    // to 100 then becomes 120 to 120.
    hero.damageMaxA = std::max(hero.damageMaxA, hero.damageMinA);
    hero.damageMaxB = std::max(hero.damageMaxB, hero.damageMinB);
}

/// The value at `x` of the straight line through (`fromX`, `fromY`).
float along(int x, int fromX, float fromY, float slope) {
    return fromY + slope * (static_cast<float>(x) - static_cast<float>(fromX));
}

// Each piece starts at the value where the one before ends (0.27 at 20, 0.315 at 35, 0.337 at 55),
// so a changed slope needs the next start changed too, or the rate jumps. Speed 30 gives 0.27 + 10
// * 0.003 = 0.3.
float moveRateOf(int speed) {
    if (speed <= 20) return along(speed, 10, 0.2f, 0.007f);
    if (speed <= 35) return along(speed, 20, 0.27f, 0.003f);
    if (speed <= 55) return along(speed, 35, 0.315f, 0.0011f);
    return std::min(along(speed, 55, 0.337f, 0.0005f), 0.45f);
}

float attackIntervalOf(int speed) {
    if (speed <= 110) return along(speed, 10, 0.6f, -0.0018f);
    return std::max(along(speed, 110, 0.42f, -0.0011f), 0.145f);
}

// Ratings past 25 count less and less: 45 gives 25 + 20 * 0.5 = 35, and 70 gives 37 + 20 * 0.25 =
// 42. No rating gives more than 50.
int powerStrikeChanceOf(int rating) {
    if (rating <= 25) return rating;
    if (rating <= 50) return toInt(along(rating, 25, 25, 0.5f));
    if (rating <= 75) return toInt(along(rating, 50, 37, 0.25f));
    return std::min(toInt(along(rating, 75, 43, 0.1f)), 50);
}

void deriveRates(PlayerClass& player) {
    constexpr int kRegenDivisor = 200;  // A percentage per second, in half-second ticks.
    constexpr int kBaseMpRegen = 2;

    const HeroObject& hero = player.hero();
    player.moveRate = moveRateOf(hero.stat162);
    player.intervalFactor = attackIntervalOf(hero.stat49);
    player.procChance = powerStrikeChanceOf(hero.stat176);
    // With 1000 health and 6 percent this is 6000 / 200 = 30 per tick, or 60 a second.
    player.hpRegenTick = wrappingMultiply(hero.hpMax, hero.hpRegenPct) / kRegenDivisor;
    player.mpRegenTick = wrappingMultiply(hero.mpMax, hero.mpRegenPct) / kRegenDivisor;
    // The quotient can be 0, as for 100 mana at 1 percent; mana then still returns, while health
    // has no such minimum.
    if (player.mpRegenTick < 1) player.mpRegenTick = kBaseMpRegen;
}

}  // namespace

CheckValue updateHeroUpc(PlayerClass& player, Random& random, bool full) {
    HeroObject& hero = player.hero();
    GameClass rules(player, full);
    startAfresh(player, random);
    rules.resetHero();
    if (full) forgetSkillBonuses(player);

    rules.updateKinhmach();
    applyWornItems(rules, player);
    applySkills(rules, player, full);
    rules.updateSkillHotro();
    applyAttributes(*player.currentChar);
    rules.updatePer();

    settleResists(hero);
    settleStatuses(hero);
    applyLimits(hero);
    deriveRates(player);
    return player.heroUpcCk = getUpcCk(hero);
}

bool isPetBoosterActive(const PlayerClass& player) {
    return player.hero().hotroStat == petBoosterMark(player);
}

ManualUnlocks manualUnlocks(const PlayerClass& player) {
    ManualUnlocks unlocks;
    int topItems = 0;
    for (const ItemPtr& worn : player.wornItems) {
        if (item::isThirdGradeWings(worn->itemId)) {
            unlocks.fourthLine = true;
            continue;
        }
        const ItemObjectOpen* definition = player.itemOpens.find(worn->itemId);
        if (definition && definition->requiredLevel == item_level::kSocketed) ++topItems;
    }
    unlocks.thirdLine = topItems >= kManualTopItemsNeeded;
    return unlocks;
}

}  // namespace velor
