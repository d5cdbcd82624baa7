#include "rules/belongings.h"

#include <algorithm>

#include "core/player_class.h"

namespace velor {

int countInBag(const PlayerClass& player, int itemId) {
    int count = 0;
    for (const ItemPtr& item : player.bagItems) {
        if (item->itemId == itemId && item->itemLocation == Location::Bag) count += item->count;
    }
    return count;
}

SkillObject* findLearnedSkill(const PlayerClass& player, int skillId) {
    const auto found = std::ranges::find(player.learnedSkills, skillId, &SkillObject::skillId);
    return found != player.learnedSkills.end() ? found->get() : nullptr;
}

}  // namespace velor
