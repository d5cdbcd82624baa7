/*
 * Builds the cells for a page of the hero's skills, refreshes one after a point is spent and opens
 * a skill's card on a tap. A cell may hold a record that has since been replaced, so both later
 * paths go through `recordOf` to reach the current one.
 */
#include "views/hero/skill_window.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/player_class.h"
#include "views/common/design_point.h"

namespace velor {

SkillMenu* SkillWindow::showSkills(SkillPage page, LevelColour colour, Vec2 origin) {
    skills_.remove();
    // A copy is filtered, so the player's own list keeps the entries that are dropped here.
    SkillList sound = player().learnedSkills;
    std::erase_if(sound, [this](const SkillPtr& skill) {
        const SkillObjectOpen* definition = player().skillOpens.find(skill->skillId);
        return !definition || !isSealed(*definition) || !game().isSealed(*skill);
    });

    const HeroObject& hero = player().hero();
    const auto places = layOutSkills(player(), sound, hero.heroClass, page, origin);
    if (!places) {
        // The old cells are already removed at this point, so a refused page leaves the window
        // without any.
        game().openMessage(foreignSkillMessage(player()));
        return nullptr;
    }
    skills_ = add<SkillMenu>({.z = 20}, *places, hero.level, colour,
                             [this](const SkillCell& cell) { menuItemCallback(cell); });
    updateViewScore();
    return skills_.get();
}

void SkillWindow::updateSkillLearn(int skillId) {
    updateViewScore();
    if (!skills_) return;
    for (SkillCell* cell : skills_->cells()) {
        if (cell->skill()->skillId != skillId) continue;
        if (const SkillPtr skill = recordOf(*cell)) cell->showLevel(*skill, LevelColour::BonusWins);
        return;
    }
}

void SkillWindow::menuItemCallback(const SkillCell& cell) {
    closeInfo();
    const SkillPtr skill = recordOf(cell);
    if (skill && game().isSealed(*skill)) owner().viewSkill(skill, true, designPointOf(game(), cell));
}

/// Every full recomputation replaces the records of granted skills, and may do so under an open window.
SkillPtr SkillWindow::recordOf(const SkillCell& cell) const {
    const SkillList& learned = player().learnedSkills;
    auto found = std::ranges::find(learned, cell.skill());
    // The same pointer is preferred; the id finds a record that took its place. Null means that
    // the skill is no longer learned.
    if (found == learned.end()) found = std::ranges::find(learned, cell.skill()->skillId, &SkillObject::skillId);
    return found != learned.end() ? *found : nullptr;
}

}  // namespace velor
