#pragma once

#include "core/records/item_object.h"
#include "core/records/skill_object.h"

namespace velor {

struct PlayerClass;
struct RankObjectOpen;

/// What the hero of a leaderboard entry knows and wears. Nothing is verified, but every record has a definition.
struct RankedHero {
    SkillList skills;  ///< With the bonus levels that the items grant.
    ItemList items;    ///< Those for any class, or for this class alone.
};

/// A file that cannot be decoded gives no records.
RankedHero decodeRankedHero(const RankObjectOpen& entry, const PlayerClass& player);

}  // namespace velor
