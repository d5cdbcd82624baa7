/*
 * Filters a skill list down to one page and gives each remaining skill a position in whole
 * numbers. `layOutSkills` looks up the definition, tests it against the page and then applies the
 * tree, tier or general rule. Tier rows and the general grid fill up in list order, so the order
 * of the input matters there, whereas a tree position follows from the definition, the page and
 * the hero's class.
 */
#include "views/hero/skill_layout.h"

#include <array>

#include <glm/common.hpp>

#include "core/ids/skills.h"
#include "core/player_class.h"
#include "rules/skill_points.h"

namespace velor {
namespace {

constexpr int kColumns = 6;
constexpr int kNoColumn = -1;
constexpr float kLeftColumn = 31;
constexpr float kColumnStep = 41;
constexpr float kRowStep = 40.5f;
constexpr float kTopOfTree = 390;
constexpr float kTopOfGrid = 355;
constexpr float kTierStep = 80;

constexpr int kFirstTierLevel = 100;
/// The tree has no room for a row of its own for this level, which shares that of level 70.
constexpr int kLastTreeLevel = 90;
constexpr int kLastTreeRow = 7;

float columnX(int column) {
    return kLeftColumn + kColumnStep * static_cast<float>(column);
}

bool isOnPage(const SkillObjectOpen& skill, SkillPage page) {
    switch (page) {
        case SkillPage::Tree: return class_code::isClassSkill(skill.classCode) && skill.requiredLevel < kFirstTierLevel;
        case SkillPage::Tiers:
            return class_code::isClassSkill(skill.classCode) && skill.requiredLevel >= kFirstTierLevel;
        case SkillPage::General: return skill.classCode <= 0;
        case SkillPage::Master: return class_code::isMaster(skill.classCode);
    }
    return false;
}

Vec2 treePlace(const SkillObjectOpen& skill, HeroClass heroClass, bool fromTheRight) {
    // Level 35 gives row 3 and y = 390 - 3 * 40.5 = 268.5; level 90 gives row 7, not 9.
    const int row = skill.requiredLevel == kLastTreeLevel ? kLastTreeRow : skill.requiredLevel / 10;
    const float y = kTopOfTree - kRowStep * static_cast<float>(row);
    if (skill.treeColumn == kNoColumn) return {heroClass == HeroClass::Archer ? kLeftColumn : 0, y};
    // Counted from the right, column 0 becomes 5, at x = 31 + 5 * 41 = 236.
    return {columnX(fromTheRight ? kColumns - 1 - skill.treeColumn : skill.treeColumn), y};
}

/// `filled` counts the cells that each row has so far.
Vec2 tierPlace(const SkillObjectOpen& skill, std::array<int, 3>& filled) {
    const int level = skill.requiredLevel;
    // Rows count downwards, and a level that is neither of the two tier levels lands in row 0.
    const std::size_t row = level == kSecondTierSkillLevel ? 2 : level == kFirstTierSkillLevel ? 1 : 0;
    return {columnX(filled[row]++), kTopOfGrid - kTierStep * static_cast<float>(row)};
}

}  // namespace

Vec2 generalSkillPlace(int index) {
    // Index 8 is column 2 of row 1: x = 113, and y = 314.5, cut to 314.
    return glm::trunc(Vec2{columnX(index % kColumns), kTopOfGrid - kRowStep * static_cast<float>(index / kColumns)});
}

std::optional<std::vector<SkillPlace>> layOutSkills(const PlayerClass& player, const SkillList& skills,
                                                    HeroClass heroClass, SkillPage page, Vec2 origin) {
    const bool isClassPage = page == SkillPage::Tree || page == SkillPage::Tiers;
    std::vector<SkillPlace> places;
    std::array<int, 3> filledInTier{};
    for (const SkillPtr& skill : skills) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        if (!definition) continue;
        const int code = definition->classCode;
        // This comes before the page test, so a foreign skill that belongs to the tiers refuses
        // the tree as well, and the other way round.
        if (isClassPage && class_code::isClassSkill(code) && !class_code::belongsTo(code, heroClass)) {
            return std::nullopt;
        }
        if (!isOnPage(*definition, page)) continue;

        // `places.size()` is the next free cell, so skills that were passed over leave no gap.
        const Vec2 at = page == SkillPage::Tiers     ? tierPlace(*definition, filledInTier)
                        : page == SkillPage::General ? generalSkillPlace(static_cast<int>(places.size()))
                                                     : treePlace(*definition, heroClass, page == SkillPage::Tree);
        places.push_back({skill, definition, glm::trunc(origin + at)});
    }
    return places;
}

}  // namespace velor
