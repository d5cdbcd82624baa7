// Where each skill stands on the pages of a skill window: the player's own, or another hero's.
#pragma once

#include <optional>
#include <vector>

#include "core/ids/heroes.h"
#include "core/ids/texts.h"
#include "core/records/skill_object.h"
#include "engine/geometry.h"

namespace velor {

struct PlayerClass;
struct SkillObjectOpen;

enum class SkillPage {
    Tree,     ///< The class skills below level 100: a row for every ten levels, columns from the right.
    Tiers,    ///< The higher class skills, in a row for each promotion.
    General,  ///< What items and meridians grant, in reading order.
    Master,   ///< Like the tree, with columns from the left.
};

/// The tab of a page, at `x` in the window's row of tabs.
struct PageTab {
    SkillPage page;
    Text caption;
    float x;
};

struct SkillPlace {
    SkillPtr skill;
    const SkillObjectOpen* definition;
    Vec2 at;
};

/// The places of those of `skills` that belong on the page, in a side panel whose lower left corner is at `origin`.
/// Nothing when the page is one of the class's own and a skill of another class is among them.
std::optional<std::vector<SkillPlace>> layOutSkills(const PlayerClass& player, const SkillList& skills,
                                                    HeroClass heroClass, SkillPage page, Vec2 origin = {0, 0});

/// The place of the general page's cell with that index.
Vec2 generalSkillPlace(int index);

}  // namespace velor
