/*
 * Works out the stats of the pet that the hero wears, from its items, their sets and the passive
 * skills stored in its lines. updatePetUpc clears petStats, finds the pet and lets GamePetClass
 * build the stats up step by step. A missing or edited definition stops the run, and petPresent
 * turns true only once all steps are through.
 */
#include "rules/stats/pet_stats.h"

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "engine/numbers.h"
#include "rules/bonuses/sets.h"
#include "rules/stats/game_pet_class.h"
#include "save/check_values.h"

namespace velor {
namespace {

/// False when a definition is missing or edited.
bool applyItems(GamePetClass& rules, const PlayerClass& player) {
    SetTally sets;
    for (const ItemPtr& item : player.petItems) {
        if (item->itemLocation != Location::WornByPet || !isSealed(*item, *player.currentChar)) continue;
        const ItemObjectOpen* definition = player.itemOpens.find(item->itemId);
        if (!definition || !isSealed(*definition)) return false;
        sets.count(definition->setId);
        rules.updateItem(*item, *definition);
    }
    for (const SetTally::Entry& set : sets.entries()) rules.updateGroup(set.setId, set.worn);
    // Has to come before applyPassives, which reads the bonus levels of each passive from
    // petStats.
    rules.spreadAllSkillBonus();
    return true;
}

/// False when a definition is missing or edited.
bool applyPassives(GamePetClass& rules, const PlayerClass& player, const ItemObject& pet) {
    for (int line = pet_line::kFirstPassive; line <= pet_line::kLastPassive; ++line) {
        const auto [skillId, level] = pet.line(line);
        // Empty lines and passives that the pet's level has not reached are passed over before
        // their definition is looked up, so they cannot fail the update.
        if (skillId < 1 || level < 1 || pet.lineCode(pet_line::kLevel) < petLevelForPassive(line)) continue;
        const SkillObjectOpen* definition = player.skillOpens.findForeign(skillId);
        if (!definition || !isSealed(*definition)) return false;
        rules.updateSkill(*definition, level + player.petStats[pet_stat::skillBonusOf(line)]);
    }
    return true;
}

}  // namespace

ItemPtr findWornPet(const PlayerClass& player) {
    for (const ItemPtr& item : player.wornItems) {
        const ItemObjectOpen* definition = player.itemOpens.find(item->itemId);
        if (!definition || !isSealed(*definition) || !isSealed(*item, *player.currentChar)) return nullptr;
        if (definition->kind == ItemKind::Pet) return item;
    }
    return nullptr;
}

HeroClass petClass(const PlayerClass& player, const ItemObject& pet) {
    const SkillObjectOpen* mainSkill = player.skillOpens.findForeign(pet.lineCode(pet_line::kMainSkill));
    // A class code of 23 gives the class numbered 3.
    return mainSkill ? static_cast<HeroClass>(mainSkill->classCode % 10) : HeroClass::None;
}

int petLevelForPassive(int line) {
    // The first three passive lines need level 50, 70 and 90; the last one falls outside the range
    // and has no minimum.
    return isBetween(line, pet_line::kFirstPassive, pet_line::kLastPassive - 1)
               ? 50 + 20 * (line - pet_line::kFirstPassive)
               : 0;
}

bool petPlainAttack(const PlayerClass& player, const ItemObject& pet) {
    const SkillObjectOpen* mainSkill = player.skillOpens.findForeign(pet.lineCode(pet_line::kMainSkill));
    // Only the first effect decides, and the test relies on the order of the codes from
    // kSkillDamage to kEarthDamage.
    return !mainSkill || !isBetween(mainSkill->effects[0].code, prop::kSkillDamage, prop::kEarthDamage);
}

CheckValue updatePetUpc(PlayerClass& player) {
    player.petPresent = false;
    player.petStats = {};
    // Seals the cleared stats at once, so that the early return without a pet hands back a seal
    // that fits them.
    player.petUpcCk = getUpcPetCk(player);
    const ItemPtr pet = findWornPet(player);
    if (!pet) return player.petUpcCk;

    GamePetClass rules(player, *pet);
    rules.resetUpc();
    if (!applyItems(rules, player) || !applyPassives(rules, player, *pet)) return player.petUpcCk;
    rules.updateTiemnang();
    rules.updatePer();
    rules.settleDefences();

    player.petPresent = true;
    return player.petUpcCk = getUpcPetCk(player);
}

}  // namespace velor
