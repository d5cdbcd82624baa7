#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/nodes/menu.h"
#include "views/hero/skill_layout.h"

namespace velor {

class Label;

/// Which colour a level takes when it is at its maximum (red) and has a bonus too (blue).
enum class LevelColour { MaximumWins, BonusWins };

/// A skill's icon, grey while the hero is too low for it, above its level.
class SkillCell : public MenuItem {
public:
    /// An empty frame that takes no touch.
    SkillCell();
    SkillCell(const SkillPlace& place, int heroLevel, LevelColour colour);

    void showLevel(const SkillObject& skill, LevelColour colour);

    /// The record that it was made for; null in an empty frame.
    const SkillPtr& skill() const { return skill_; }
    bool isOutOfReach() const { return isOutOfReach_; }
    Label& levelLabel() const { return *level_; }

private:
    SkillPtr skill_;
    int maxLevel_ = 0;
    bool isOutOfReach_ = false;
    Label* level_ = nullptr;
};

/// One page of skill cells. It is added at its window's origin.
class SkillMenu : public Menu {
public:
    SkillMenu(std::span<const SkillPlace> places, int heroLevel, LevelColour colour,
              const std::function<void(const SkillCell&)>& tapped);

    /// In the order of their places.
    const std::vector<SkillCell*>& cells() const { return cells_; }

private:
    std::vector<SkillCell*> cells_;
};

/// The message for a page that `layOutSkills` refuses.
std::string foreignSkillMessage(const PlayerClass& player);

}  // namespace velor
