/*
 * Works out how many skill points a hero may still spend, and adds or resets learned skills. No
 * count of free points is changed here: pointsLeft() derives it from the hero's level or resets
 * and the levels in learnedSkills, so setting a skill to 0 gives its points back. Whoever changes
 * a level here must reseal the record for the current character afterwards.
 */
#include "rules/skill_points.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "save/check_values.h"

namespace velor {
namespace {

// At hero level 200, class skills at 20 and 15 leave 165. Locked skills have a negative level and
// count as 0, or they would add points. Records without a definition, or with a maxLevel of 0,
// cost nothing.
int pointsLeft(const PlayerClass& player, int budget, bool (*hasClassCode)(int)) {
    std::int64_t left = budget;
    for (const SkillPtr& skill : player.learnedSkills) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        if (definition && definition->maxLevel != 0 && hasClassCode(definition->classCode)) {
            left -= std::max(skill->level, 0);
        }
    }
    return saturate(left);
}

void grant(PlayerClass& player, int skillId, int level) {
    const auto skill = std::make_shared<SkillObject>(SkillObject{.skillId = skillId, .level = level});
    reseal(*skill, *player.currentChar);
    player.learnedSkills.push_back(skill);
}

}  // namespace

int freeSkillPoints(const PlayerClass& player) {
    return pointsLeft(player, player.hero().level, class_code::isClassSkill);
}

int freeMasterPoints(const PlayerClass& player) {
    return pointsLeft(player, player.hero().resets, class_code::isMaster);
}

bool checkCountSkill(const PlayerClass& player, const SkillObject& skill, const SkillObjectOpen& definition) {
    const HeroObject& hero = player.hero();
    if (skill.level >= definition.maxLevel || hero.level < definition.requiredLevel) return false;
    if (class_code::isMaster(definition.classCode)) {
        return hero.masterTier >= kTierOfMasterSkills && freeMasterPoints(player) > 0;
    }
    return class_code::isClassSkill(definition.classCode) && freeSkillPoints(player) > 0;
}

bool lacksPromotion(const HeroObject& hero, const SkillObjectOpen& definition) {
    // The match is exact: a skill that requires level 150 needs tier 1, while one that requires
    // 160 is not held back here.
    return (definition.requiredLevel == kFirstTierSkillLevel && hero.masterTier < 1) ||
           (definition.requiredLevel == kSecondTierSkillLevel && hero.masterTier < 2);
}

bool canLearnSkill(const HeroObject& hero, const SkillObjectOpen& definition) {
    return hero.level >= definition.requiredLevel && !lacksPromotion(hero, definition);
}

void refundSkills(PlayerClass& player, bool (*hasClassCode)(int)) {
    for (const SkillPtr& skill : player.learnedSkills) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        if (!definition || !isSealed(*definition) || !hasClassCode(definition->classCode)) continue;
        // A locked skill must be passed over, as level 0 would unlock it.
        if (skill->level < 0 || !isSealed(*skill, *player.currentChar)) continue;
        skill->level = 0;
        reseal(*skill, *player.currentChar);
    }
}

void grantClassSkills(PlayerClass& player, int level) {
    // Nothing checks for records already there, so the old ones must be gone first; a second call
    // would leave two of each.
    for (const SkillObjectOpen& definition : player.skillOpens) {
        if (class_code::belongsTo(definition.classCode, player.hero().heroClass)) grant(player, definition.id, level);
    }
}

void grantMissingClassSkills(PlayerClass& player) {
    for (const SkillObjectOpen& definition : player.skillOpens) {
        if (class_code::belongsTo(definition.classCode, player.hero().heroClass) &&
            !findLearnedSkill(player, definition.id)) {
            grant(player, definition.id, SkillObject::kLocked);
        }
    }
}

void grantMasterSkills(PlayerClass& player) {
    for (const SkillObjectOpen& definition : player.skillOpens) {
        if (class_code::isMaster(definition.classCode)) grant(player, definition.id, 0);
    }
}

}  // namespace velor
