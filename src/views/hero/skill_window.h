#pragma once

#include "views/hero/skill_cells.h"
#include "views/world_popup.h"

namespace velor {

/// A window that shows a page of the hero's own skills and the points left for them. It changes nothing: points are
/// spent on the card that a tap on a cell opens.
class SkillWindow : public WorldPopup {
public:
    /// A point has been spent on that skill.
    void updateSkillLearn(int skillId);

protected:
    using WorldPopup::WorldPopup;

    /// Replaces the cells by those of the page. Null, with a message, when the hero has a skill of another class.
    SkillMenu* showSkills(SkillPage page, LevelColour colour, Vec2 origin = {0, 0});
    /// Shows the free points.
    virtual void updateViewScore() = 0;

private:
    void menuItemCallback(const SkillCell& cell);
    SkillPtr recordOf(const SkillCell& cell) const;

    Watch<SkillMenu> skills_;
};

}  // namespace velor
