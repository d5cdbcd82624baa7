/*
 * Answers lookups in the bag, the learned skills and the skill controls of one player. allInBag()
 * does the filtering for the single-item finders, so they share its order and its rule that an
 * item on a panel is passed over. A failed search gives null, zero or an empty list.
 */
#include "rules/belongings.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "save/check_values.h"

namespace velor {

int countInBag(const PlayerClass& player, int itemId) {
    int count = 0;
    for (const ItemPtr& item : player.bagItems) {
        if (item->itemId == itemId && item->itemLocation == Location::Bag) count += item->count;
    }
    return count;
}

ItemList allInBag(const PlayerClass& player, int itemId) {
    ItemList found;
    for (const ItemPtr& item : player.bagItems) {
        if (item->itemId == itemId && item->itemLocation == Location::Bag) found.push_back(item);
    }
    return found;
}

ItemPtr findInBag(const PlayerClass& player, int itemId) {
    // The list is a local copy, but the returned pointer is copied out of it before it goes away.
    const ItemList found = allInBag(player, itemId);
    return found.empty() ? nullptr : found.front();
}

ItemPtr findSealedInBag(const PlayerClass& player, int itemId) {
    for (const ItemPtr& item : allInBag(player, itemId)) {
        // Needs a current character as soon as one matching item lies in the bag.
        if (isSealed(*item, *player.currentChar)) return item;
    }
    return nullptr;
}

ItemPtr findChestKey(const PlayerClass& player, int mapId) {
    for (const ItemPtr& key : allInBag(player, item::kChestKey)) {
        if (key->lineValue(1) == mapId) return key;
    }
    return nullptr;
}

SkillObject* findLearnedSkill(const PlayerClass& player, int skillId) {
    const auto found = std::ranges::find(player.learnedSkills, skillId, &SkillObject::skillId);
    return found != player.learnedSkills.end() ? found->get() : nullptr;
}

const SkillObjectOpen* heldAura(const PlayerClass& player) {
    if (!player.currentChar) return nullptr;
    const SkillObjectOpen* skill = player.skillOpens.findForeign(player.currentChar->controls[CharObject::kAuraHotkey]);
    // The button can hold another kind of skill, so the type is tested too.
    return skill && skill->skillType == SkillType::Aura ? skill : nullptr;
}

}  // namespace velor
