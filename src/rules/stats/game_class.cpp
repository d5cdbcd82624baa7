/*
 * Rebuilds the hero's totals from the class base, meridians, worn items, sets, skills and
 * supports. Each source is reduced to option lines, which go through checkUpcItemType();
 * percentages that must wait are summed in members until updatePer(). resetHero() has to come
 * first, and the items before the skills, because updateSkill() tests the weapon group and the
 * shield and wing flags that updateEquipment() leaves behind. Skills that items bring are appended
 * to the learned ones on a full update only.
 */
#include "rules/stats/game_class.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/bonuses/meridians.h"
#include "rules/bonuses/sets.h"
#include "rules/bonuses/sockets.h"
#include "rules/bonuses/souls.h"
#include "rules/stats/hero_stats.h"
#include "rules/stats/stat_math.h"

namespace velor {
namespace {

// baseOf() fills this by position, so a change in the order of the members must be made there too.
struct ClassBase {
    std::array<int, attribute::kCount> attributes;
    int hp;
    int levelStat;
    int mp;
};

ClassBase baseOf(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::Mage: return {{18, 18, 15, 30}, 60, 99, 60};
        case HeroClass::Knight: return {{28, 20, 25, 10}, 110, 100, 20};
        case HeroClass::Archer: return {{22, 25, 20, 15}, 80, 99, 30};
        case HeroClass::Spellblade: return {{26, 26, 26, 16}, 110, 127, 60};
        case HeroClass::Lord: return {{26, 20, 20, 15}, 25, 23, 90};
        case HeroClass::Summoner: return {{21, 21, 18, 23}, 70, 102, 40};
        default: return {{32, 27, 25, 20}, 100, 125, 40};
    }
}

/// The marker of a set weapon is its price, so those that have a group are named here.
int weaponGroupOf(const ItemObjectOpen& weapon) {
    switch (weapon.id) {
        case item::kSetSword: return 2;
        case item::kSetBow: return 3;
        case item::kSetClawsA:
        case item::kSetClawsB: return 5;
        default: return weapon.marker % kWeaponMarkerBase;
    }
}

}  // namespace

// Ties the mark to the class and the present setStamp, so that one left from an earlier stamp no
// longer matches.
int petBoosterMark(const PlayerClass& player) {
    return wrappingAdd(raw(player.hero().heroClass) * item::kPetBooster, player.setStamp);
}

void GameClass::resetHero() {
    const ClassBase base = baseOf(hero_.heroClass);
    // Only the HeroTotals part is assigned, so the sums of the last run are dropped while the rest
    // of the hero stays. Totals that are not listed go back to their defaults.
    static_cast<HeroTotals&>(hero_) = {
        .attr4DamageMin = 100,
        .attr4DamageMax = 100,
        .hpMax = base.hp,
        .levelStat = base.levelStat,
        .mpMax = base.mp,
        .tpMax = 100,
        .stat176 = 5,
        .hitRating = 150,
        .evasionRating = 300,
        .stat162 = 10,
        .stat177 = 20,
        .stat49 = 10,
        .stat166 = 30,
        .stat168 = 30,
        .stat169 = 15,
        .stat171 = 20,
        .stat173 = 20,
        .stat174 = 10,
        .bonusPoints = base.attributes,
    };
}

void GameClass::updateKinhmach() {
    int index = 0;
    for (const int points : hero_.meridians) checkUpcItemType(meridianLine(index++, meridianTier(points)));
    // The count of completed meridians is the skill's level: three completed give level 3, none
    // gives no skill.
    if (const int completed = completedMeridians(hero_)) grant(SkillGrant{skill::kMeridian, completed});
}

void GameClass::updateItem(const ItemObject& item, const ItemObjectOpen& definition, int index) {
    switch (definition.kind) {
        case ItemKind::SkillTalisman: updateSkillTalisman(item); break;
        case ItemKind::Companion:
            applyLines(item, 1, kCompanionBonusLines);
            // wearCompanion() also notes the mount on the player, so it has to run even when
            // grant() then ignores the skill.
            grant(wearCompanion(player_, item));
            break;
        case ItemKind::Pet: player_.petValue = index; break;
        case ItemKind::Manual: updateManual(item); break;
        case ItemKind::Relic: grant(relicSkill(item)); break;
        case ItemKind::FactionFragment:
            if (item.lineCode(1) != prop::kFaction) applyLines(item, 3, 4);
            break;
        case ItemKind::Decree: player_.type40ItemIndex = index; break;
        default: updateEquipment(item, definition); break;
    }
}

void GameClass::updateEquipment(const ItemObject& item, const ItemObjectOpen& definition) {
    for (const OptionLine& line : baseLines(item, definition)) checkUpcItemType(line);
    applyLines(item, 1, ItemObject::kLineCount);
    if (definition.requiredLevel == item_level::kSocketed) {
        for (const SocketBonus& bonus : checkSocket(definition.kind, item)) {
            if (bonus.active) checkUpcItemType(bonus.line);
        }
    }
    openItemLinhhon(item, definition.kind);

    // Kept for meetsMastery(), which is asked later, when the skills are applied.
    if (definition.kind == ItemKind::Weapon) weaponGroup_ = weaponGroupOf(definition);
    if (definition.kind == ItemKind::Shield) kind4Worn_ = true;
    if (definition.kind == ItemKind::Wings) {
        kind10Worn_ = true;
        const int percent = wingPercent(item, definition);
        checkUpcItemType({prop::kIncreasedDamage, percent});
        // Whole-number division: wings of 25 percent absorb 12.
        checkUpcItemType({prop::kAbsorbedDamage, percent / 2});
    }
}

void GameClass::openItemLinhhon(const ItemObject& item, ItemKind kind) {
    const SoulGems gems = activeSoulGems(item.soulCode);
    for (const int gem : gems) checkUpcItemType(soulGemLine(gem));
    // The soul world depends on the item's kind as well as its gems, and pays on top of what each
    // gem gave.
    if (const SoulWorld* world = findSoulWorld(kind, gems)) {
        for (const OptionLine& line : world->lines) checkUpcItemType(line);
    }
}

/// The code of line 1 is the manual's level; line 2 is its skill and the highest level that it can reach.
void GameClass::updateManual(const ItemObject& manual) {
    const OptionLine& taught = manual.line(2);
    // A skill that an earlier manual has granted is not granted again, so the first manual counts
    // even if a later one has a higher level.
    if (taught.code >= 1 && std::ranges::count(slotSkillIds_, taught.code) == 0) {
        grant(SkillGrant{taught.code, std::min(manual.lineCode(1), taught.value)});
        // A cell before the first slot wraps round to a huge unsigned number, so the one
        // comparison below covers both ends of the array.
        const auto place = static_cast<std::size_t>(manual.cell) - static_cast<std::size_t>(slot::kSkillTalisman);
        if (place < slotSkillIds_.size()) slotSkillIds_[place] = taught.code;
    }
    const ManualUnlocks unlocks = manualUnlocks(player_);
    if (unlocks.thirdLine) checkUpcItemType(manual.line(3));
    if (unlocks.fourthLine) checkUpcItemType(manual.line(4));
}

void GameClass::updateSkillTalisman(const ItemObject& talisman) {
    if (talisman.lineCode(1) < 1) return;
    int unlocked = talisman.lineValue(1) / kPowerPerTalismanLine;
    for (int number = 2; number <= 9 && unlocked > 0; ++number) {
        if (talisman.lineCode(number) < 1) continue;
        checkUpcItemType(talisman.line(number));
        --unlocked;
    }
}

void GameClass::updateGroup(int setId, int count) {
    for (const SetBonus& bonus : setBonuses(setId)) {
        if (bonus.isActive(count, setSize(setId))) checkUpcItemType(bonus.line);
    }
}

void GameClass::updateSkill(const SkillObjectOpen& definition, int level) {
    // Level 0 and the negative level of a locked skill both give nothing. Only master skills
    // depend on what is worn.
    if (level < 1 || (definition.classCode == class_code::kMaster && !meetsMastery(definition.id))) return;
    for (const SkillEffect& effect : definition.effects) checkUpcItemType(effectAt(effect, level));
}

bool GameClass::meetsMastery(int skillId) const {
    if (isBetween(skillId, skill::kFirstWeaponMastery, skill::kLastWeaponMastery)) {
        // The masteries follow the order of the groups, which start at 1: the second weapon
        // mastery asks for group 2, where the set sword is.
        return weaponGroup_ == skillId - skill::kFirstWeaponMastery + 1;
    }
    if (skillId == skill::kShieldMastery) return kind4Worn_;
    if (skillId == skill::kWingMastery) return kind10Worn_;
    return skillId != skill::kInertMastery;
}

void GameClass::updateSkillHotro() {
    for (const HotroObject& support : player_.skillHotros) {
        // The ids in this list are of two kinds: those below the limit are skills, with the
        // support's value as their level, and the boosters are item ids.
        if (support.skillId < skill::kSupportIdLimit) {
            const SkillObjectOpen* definition = player_.skillOpens.find(support.skillId);
            if (definition) updateSkill(*definition, support.value);
        }
        if (support.skillId == item::kPetBooster) hero_.hotroStat = petBoosterMark(player_);
        if (support.skillId == item::kLuckBooster) checkUpcItemType({prop::kLuck, support.value});
        if (support.skillId == item::kExpBooster) checkUpcItemType({prop::kExpBonus, support.value});
    }
}

void GameClass::updatePer() {
    // This total starts at 100 and takes the percentage as plain points: a sum of 30 makes 130 of
    // the base. The totals below are raised in proportion to their size instead.
    raiseBy(skillDamagePct_, hero_.attr4DamageMin, hero_.attr4DamageMax);
    raiseByPercent(damageBPct_, hero_.damageMinB);
    raiseByPercent(damageBPct_, hero_.damageMaxB);
    raiseByPercent(hpPct_, hero_.hpMax);
    raiseByPercent(mpPct_, hero_.mpMax);
    raiseByPercent(tpPct_, hero_.tpMax);
}

void GameClass::applyLines(const ItemObject& item, int first, int last) {
    for (int number = first; number <= last; ++number) checkUpcItemType(item.line(number));
}

void GameClass::grant(std::optional<SkillGrant> skill) {
    // Granted skills stay in the list until the next full update, so a partial one that appended
    // them would double them.
    if (skill && fullUpdate_) addSkillTo(player_, *skill);
}

}  // namespace velor
