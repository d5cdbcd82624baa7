#pragma once

#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "rules/belongings.h"
#include "rules/stats/pet_stats.h"
#include "save/check_values.h"
#include "support/inventory_journey.h"

namespace velor {

/// A journey through the windows of the hero, the skills and the pet.
class HeroJourney : public InventoryJourney {
protected:
    using InventoryJourney::InventoryJourney;

    HeroObject& hero() const { return player().hero(); }
    int levelOf(int skillId) const { return findLearnedSkill(player(), skillId)->level; }

    /// Makes the hero a veteran of so many rebirths.
    void promote(int resets, int masterTier) {
        hero().resets = resets;
        hero().masterTier = masterTier;
        sealAfresh(character());
    }

    /// Puts on a pet of that level whose skills, the main one first, are these.
    ItemPtr wearPet(int level, std::initializer_list<OptionLine> skills) {
        const ItemPtr pet = game().newItem(item::kPet, {.noBag = true});
        pet->itemLocation = Location::WornByHero;
        pet->cell = slot::kPet;
        pet->lines = {};
        pet->lineCode(pet_line::kLevel) = level;
        std::ranges::copy(skills, &pet->line(pet_line::kMainSkill));
        game().reseal(*pet);
        player().wornItems.push_back(pet);
        scene().updateHeroUpc(true);
        scene().updatePetUpc();
        return pet;
    }

    /// The first item of that kind for this class alone.
    int itemFor(HeroClass heroClass, ItemKind kind) const {
        return std::ranges::find_if(player().itemOpens,
                                    [&](const ItemObjectOpen& definition) {
                                        return definition.kind == kind &&
                                               definition.classDigits == static_cast<int>(heroClass);
                                    })
            ->id;
    }

    /// Confirms the use of a reset item, as its dialog does.
    void confirmReset(RebirthKind kind, int steps = 0) {
        scene().buttonDelegate(DialogType::RebirthItem, static_cast<int>(kind) + steps, 0);
    }
};

}  // namespace velor
