/*
 * Empties the bag of everything the hero has no use for, improving the outfit on the way. Each
 * item not worth keeping is tried in every slot that it fits, prowess scores each outfit by
 * simulated blows, and the best one stays on. Whatever is then left over, the item itself or the
 * piece it replaced, is turned into gold. The score reads the hero's computed stats, so these have
 * to be refreshed after each change of the worn items.
 */
#include "balance/outfit.h"

#include <algorithm>
#include <cmath>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/items/requirements.h"
#include "scene/city.h"
#include "scene/hud/ring_button.h"
#include "views/inventory/equipment_panels.h"
#include "world/actors/actor_stats.h"
#include "world/combat/damage.h"
#include "world/world.h"

namespace velor {
namespace {

/// Damage dealt in a second, weighed with the blows that the hero can take. Each blow sees the same draws whatever the
/// hero wears, so that luck favours no outfit.
float prowess(PlayerClass& player) {
    constexpr std::uint64_t kBlows = 300;
    constexpr int kHardestBlow = 4;  // A boss's, in blows of a plain monster.
    constexpr float kWeightOfToughness = 0.5f;
    const HeroObject& hero = player.hero();
    SeededRandom monsterDraws(0);
    // The fixed seed gives the same foe at a given hero level, so scores differ only through what
    // is worn.
    const ActorStats foe = rollMonster(0, hero.level, Variant::Plain, {}, monsterDraws);
    // Starting from 1 keeps the score above zero for a hero without an attack on the controls, so
    // toughness can still decide. `taken` starts at 1 so that it can never be a zero divisor.
    float dealt = 1;
    for (const int hotkey : player.currentChar->controls) {
        const SkillObjectOpen* skill = RingButton::isSkillHotkey(hotkey) ? player.skillOpens.find(hotkey) : nullptr;
        if (!skill || !isAttack(skill->skillType)) continue;
        const int level = findLearnedSkill(player, hotkey)->totalLevel();
        for (std::uint64_t blow = 0; blow < kBlows; ++blow) {
            SeededRandom roll(blow);
            // Seeds 300 to 599, apart from the 0 to 299 of the damage roll, so that the two draws
            // of a blow are not the same sequence.
            SeededRandom hit(kBlows + blow);
            const int damage = rollBlow(hero, *skill, level, roll).damage;
            dealt += static_cast<float>(getSatthuong(player, damage, {foe.evasion, foe.defencePct}, hit).damage);
        }
    }
    float taken = 1;
    for (std::uint64_t blow = 0; blow < kBlows; ++blow) {
        SeededRandom hit(blow);
        taken += static_cast<float>(getSatthuong2({kHardestBlow * foe.attack}, {0, foe.hit, foe.critPct}, hero, hit));
    }
    // Toughness counts by its square root: four times the health for the same blows doubles the
    // score, just as twice the damage does.
    return dealt / player.intervalFactor * std::pow(static_cast<float>(hero.hpMax) / taken, kWeightOfToughness);
}

// Several cells may come back when slots share a kind, and a charm may go into any charm slot. An
// empty result means that the hero cannot wear the item.
std::vector<int> slotsFor(const HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition) {
    std::vector<int> cells;
    for (int cell = 0; cell < slot::kHeroPanelCount; ++cell) {
        if (fitsSlot(hero, item, definition, heroSlots()[static_cast<std::size_t>(cell)].kind)) cells.push_back(cell);
    }
    for (int charm = 0; definition.kind == ItemKind::Charm && charm < slot::kCharmCount; ++charm) {
        cells.push_back(slot::kFirstCharm + charm);
    }
    return cells;
}

/// The worn items, with a copy of this one in that slot.
ItemList wornWith(ItemList worn, const ItemObject& item, int cell) {
    std::erase_if(worn, [cell](const ItemPtr& other) { return other->cell == cell; });
    // The copy leaves the bag's item untouched but keeps its `idrd`, by which holds() recognises
    // it later.
    ItemObject& copy = *worn.emplace_back(std::make_shared<ItemObject>(item));
    copy.itemLocation = Location::WornByHero;
    copy.cell = cell;
    return worn;
}

/// Leaves the hero in the best of the outfits that the item allows, which may be the one that it had.
void tryOn(city& scene, const ItemObject& item, const std::vector<int>& cells) {
    PlayerClass& player = scene.player();
    const ItemList before = player.wornItems;
    ItemList best = before;
    float bestProwess = prowess(player);
    for (const int cell : cells) {
        // Each try starts from the outfit worn at first, so no more than one slot ever differs
        // from it.
        player.wornItems = wornWith(before, item, cell);
        scene.game().updateHeroUpc(true);
        const float now = prowess(player);
        const bool fillsAGap = player.wornItems.size() > best.size();
        // A tie goes to the outfit already found, unless the new one has more pieces: an item that
        // adds nothing to the score is still worn in an empty slot, but does not replace another.
        if (now < bestProwess || (now == bestProwess && !fillsAGap)) continue;
        best = player.wornItems;
        bestProwess = now;
    }
    // The loop leaves the last try on the hero, so the best is put back and the stats are computed
    // again.
    player.wornItems = best;
    scene.updateHeroUpc(true);
}

bool isWorthKeeping(const HeroObject& hero, const ItemObjectOpen& definition) {
    if (isEquipment(definition.kind)) {
        // A level 20 hero keeps a piece for level 30 of its own class. One that it could wear by
        // level is not kept, but tried on and then worn or sold.
        return admitsClass(definition, hero.heroClass) && definition.requiredLevel > hero.level;
    }
    return isBetween(definition.id, item::kFirstPotion, item::kLastPotion) || definition.kind == ItemKind::Quest ||
           isOneOf(definition.id, item::kReturnScroll, item::kSkillBook);
}

bool holds(const ItemList& items, const ItemObject& item) {
    // Compared by `idrd` and not by pointer, since a worn piece may be a copy of the one from the
    // bag.
    return std::ranges::count(items, item.idrd, &ItemObject::idrd) > 0;
}

}  // namespace

void sortOutBag(city& scene) {
    PlayerClass& player = scene.player();
    // A copy of the list, as the loop removes items from the bag.
    for (const ItemPtr& item : ItemList(player.bagItems)) {
        const ItemObjectOpen& definition = *player.itemOpens.find(item->itemId);
        if (isWorthKeeping(player.hero(), definition)) continue;
        // Noted before the fitting: all that was worn, plus this item. What is missing from the
        // outfit afterwards is surplus, so a new sword that wins gets the old one sold, and one
        // that loses is sold itself.
        ItemList owned = player.wornItems;
        owned.push_back(item);
        scene.world().removeFromBag(item);
        if (const std::vector<int> cells = slotsFor(player.hero(), *item, definition); !cells.empty()) {
            tryOn(scene, *item, cells);
        }
        for (const ItemPtr& spare : owned) {
            // A surplus item without a price brings in nothing and is simply gone.
            if (spare->price > 0 && !holds(player.wornItems, *spare)) scene.game().earn(WalletKind::Gold, spare->price);
        }
    }
}

}  // namespace velor
