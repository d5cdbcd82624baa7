/*
 * Applies a used item and keeps the hero's timed effects. beginItem finds potions and boosters by
 * item id in two small tables and treats the return scroll apart, then reports the new count to
 * the hub. A potion gives one dose at once and leaves the same dose on a list for later doses
 * through applyPotion. addHotro picks the list: effects that change stats go to skillHotros and
 * cause the hero to be updated, the others to itemHotros.
 */
#include "world/combat/consumables.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kLeastDose = 50;
constexpr int kPotionTicks = 10;
constexpr int kBoosterSeconds = 1800;

struct Potion {
    int itemId;
    float share;  ///< Of the maxima that it restores, taken together.
    bool hp;
    bool mp;
};

// The stamina potion has no share and restores neither HP nor MP, so its dose is always kLeastDose
// and applyPotion handles it by its id.
constexpr Potion kPotions[]{
    {item::kSmallHpPotion, 0.15f, true, false},   {item::kSmallMpPotion, 0.15f, false, true},
    {item::kSmallMixedPotion, 0.05f, true, true}, {item::kLargeHpPotion, 0.25f, true, false},
    {item::kLargeMpPotion, 0.25f, false, true},   {item::kLargeMixedPotion, 0.10f, true, true},
    {item::kStaminaPotion, 0, false, false},
};

struct Booster {
    int itemId;
    int value;
};

/// The stat engine caps the bonus to experience.
constexpr Booster kBoosters[]{{item::kExpBooster, 16777215}, {item::kLuckBooster, 10}, {item::kPetBooster, 10}};

template <class Row, std::size_t Size>
const Row* rowOf(const Row (&table)[Size], int itemId) {
    const Row* row = std::ranges::find(table, itemId, &Row::itemId);
    return row == std::end(table) ? nullptr : row;
}

void drink(World& world, const Potion& potion) {
    const HeroObject& hero = world.hero();
    const float maxima =
        static_cast<float>(potion.hp ? hero.hpMax : 0) + static_cast<float>(potion.mp ? hero.mpMax : 0);
    // With 1000 HP and 400 MP at most, a large mixed potion gives 1400 * 0.10 = 140, and each of
    // the two bars gets the full 140. A small HP potion for 200 HP would give 30 and is raised to
    // 50.
    const int dose = std::max(kLeastDose, toInt(maxima * potion.share));
    applyPotion(world, {potion.itemId, dose});
    addHotro(world, potion.itemId, dose, kPotionTicks);
}

void rememberTown(World& world, int mapId) {
    // Asked before the write, so that only a character that was sealed is sealed again and one
    // without a seal does not gain it here.
    const bool wasSealed = world.game.isCharacterSealed();
    world.character().savedMapId = mapId;
    if (wasSealed) world.game.resealCharacter();
}

/// False when it has not led to the character's own town.
bool readReturnScroll(World& world) {
    interruptHero(world);
    // The way out of prison leaves the saved town as it is.
    if (world.map.id() == mapid::kPrison) {
        world.goTo(mapid::kReleaseTown);
        return false;
    }
    if (world.player.autoPlay) world.trip.begin();

    // A saved map that is not in worldObjects is replaced first and then judged as the main town,
    // so this case can still return true.
    if (!world.player.worldObjects.contains(world.character().savedMapId)) rememberTown(world, mapid::kMainTown);
    const WorldObject* town = world.player.worldObjects.find(world.character().savedMapId);
    const bool isTown = town && isSealed(*town) && maptype::isTown(town->nodeType);
    if (!isTown) rememberTown(world, mapid::kMainTown);
    // Read again after the corrections above. When the saved map was no town the hero still
    // travels, to the main town, but the caller gets false.
    world.goTo(world.character().savedMapId);
    return isTown;
}

}  // namespace

void beginItem(World& world, const ItemObject& item) {
    if (const Potion* potion = rowOf(kPotions, item.itemId)) {
        drink(world, *potion);
    } else if (const Booster* booster = rowOf(kBoosters, item.itemId)) {
        addHotro(world, booster->itemId, booster->value, kBoosterSeconds);
    } else if (item.itemId == item::kReturnScroll && !readReturnScroll(world)) {
        // Leaves without the sound and without telling the hub of the new count.
        return;
    }
    // A scroll changes the map, and a potion may also end the stay; after that neither sound nor
    // message is sent.
    if (world.hasLeft()) return;
    world.game.openSound(sound::kPowerUp);
    world.hub.actionDelegate(item.count < 1 ? Action::BagItemRemoved : Action::BagItemCounted, item.idrd, item.count);
}

void applyPotion(World& world, const HotroObject& potion) {
    const Potion* kind = rowOf(kPotions, potion.skillId);
    if (!kind) return;
    if (kind->hp) changeVital(world, Vital::Hp, potion.value);
    if (kind->mp) changeVital(world, Vital::Mp, potion.value);
    if (kind->itemId == item::kStaminaPotion) world.host.bars().updateTp(potion.value);
}

void addHotro(World& world, int id, int value, int time) {
    if (world.hasLeft()) return;
    // Skill effects have ids below the limit, and boosters are recognised by their table. Whatever
    // remains, such as a potion, only runs on a timer.
    const bool changesStats = id < skill::kSupportIdLimit || rowOf(kBoosters, id);
    std::vector<HotroObject>& effects = changesStats ? world.player.skillHotros : world.player.itemHotros;
    if (const auto running = std::ranges::find(effects, id, &HotroObject::skillId); running != effects.end()) {
        // Only the time is renewed. The running value stays, so a potion begun with a dose of 140
        // keeps giving 140 even if the new one would give 150. The stats have not changed either,
        // so no update is needed.
        running->secondsLeft = time;
        return;
    }
    effects.push_back({id, value, time});
    if (!changesStats) return;
    world.map.heroActor->addBuff2(id, 0, world.player.mountOn);
    world.hub.updateHeroUpc(false);
}

void removeItemHotro(World& world, int first, int last) {
    // Both ends are included, and effects in skillHotros are left alone, so no stats need to be
    // updated.
    std::erase_if(world.player.itemHotros,
                  [&](const HotroObject& effect) { return isBetween(effect.skillId, first, last); });
}

}  // namespace velor
