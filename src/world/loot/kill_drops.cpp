/*
 * Decides what falls from a slain monster, and hands each item to automatic pick-up or lays it on
 * the map. An ordinary monster must first pass a chance set by the map's level, and can then give
 * a potion and gear. Bosses and champions skip that throw, draw more gear and go on to the rarer
 * steps. The steps form a chain: a false result, as from a full bag or a world that was left,
 * stops the rest.
 */
#include "world/loot/kill_drops.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "rules/dice.h"
#include "rules/tallies.h"
#include "world/loot/gear_pick.h"
#include "world/loot/pick_up.h"
#include "world/loot/rare_drops.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace item;

/// The chance that an ordinary monster drops anything, by the tens of its map's level.
constexpr std::array kDropChances{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
constexpr float kPotionChance = 0.2f;
constexpr int kOrdinaryGearPicks = 2;
constexpr float kChampionExtraChance = 0.8f;
constexpr float kChampionRareChance = 0.015f;
constexpr Vec2 kRareOffset{-55, 0};

constexpr Band<int> kPotions[]{{16, kSmallHpPotion}, {32, kSmallMpPotion}, {48, kSmallMixedPotion},
                               {64, kLargeHpPotion}, {80, kLargeMpPotion}, {100, kLargeMixedPotion}};
/// The throw that turns an ordinary monster's potion into a stone.
constexpr int kStoneThrow = 16;

// After so many minutes of auto-play a potion falls in place of a stone.
constexpr int kAutoMinutesWithStones = 150;
constexpr int kAutoMinutesWithChampionStones = 120;
constexpr int kSecondsBetweenSouls = 240;

/// The loot of one kill. Each step gives false when nothing more is to fall.
class Loot {
public:
    // The victim is held by reference, so it must outlive the call to fall().
    Loot(World& world, const MonterObject& victim) : world_(world), victim_(victim), dice_(world.random) {}

    void fall() {
        const bool isMighty = victim_.isBoss || victim_.isChampion;
        const int gearPicks = isMighty ? dice_.between(4, 6) : kOrdinaryGearPicks;
        // The table holds the chances to drop, so a throw that reaches the value is the one that
        // gives nothing.
        if (!isMighty && dice_.reaches(dropChance())) return;
        if (!potion() || !gear(gearPicks) || !isMighty) return;
        if (victim_.isChampion && !championExtras()) return;
        if (rareItem()) eventToken();
    }

private:
    float dropChance() const {
        // Level 45 takes entry 4, a chance of 0.4. From level 70 on the last entry, 0.1, holds.
        return kDropChances[std::clamp<int>(world_.map.world->requiredLevel / 10, 0, kDropChances.size() - 1)];
    }

    /// An id of 0, for a roll that came to nothing, drops nothing and ends the loot.
    bool drop(int itemId, Vec2 offset) {
        const ItemObjectOpen* definition = world_.player.itemOpens.findUnlessNone(itemId);
        const ItemPtr item = definition ? world_.game.newItem(itemId, ItemRequest{.noBag = true}) : nullptr;
        if (!item) return false;
        const AutoPick pick = autoItem(world_, item, *definition);
        // An item that automatic pick-up has left is laid on the map, and the loot goes on.
        if (pick == AutoPick::Left) world_.drops.addItemToMap(item, victim_.position() + offset);
        return pick != AutoPick::BagFull && !world_.hasLeft();
    }

    bool potion() {
        // No potion is no failure: true lets the gear step follow.
        if (!dice_.happens(kPotionChance)) return true;
        const int thrown = dice_.percentile();
        // This one throw is taken out before the bands are read; the others go to the potion
        // table.
        if (thrown != kStoneThrow) return drop(Dice::outcomeAt(kPotions, thrown), kDropOffset);
        return drop(world_.player.autoPlayMinutes < kAutoMinutesWithStones ? kRiskyStone : kSmallHpPotion, kDropOffset);
    }

    bool gear(int picks) {
        const int highestLevel = std::min(item_level::kCommonMax, world_.map.world->requiredLevel);
        // A draw that does not fit is used up, so `picks` is a ceiling and not a promise. Each
        // draw has an offset 50 greater than the last, so the third lies at 100.
        for (int pick = 0; pick < picks; ++pick) {
            const ItemObjectOpen* drawn = world_.player.itemOpens.pick(world_.random);
            const bool fits = drawn && isGear(drawn->kind) && drawn->id != kForgedRelic && drawn->setId <= 0 &&
                              drawn->requiredLevel <= highestLevel;
            if (fits && !drop(drawn->id, Vec2{50.0f * static_cast<float>(pick)})) return false;
        }
        return true;
    }

    int soulGem() {
        CharObject& character = world_.character();
        const UnixTime now = world_.clock.now();
        // Until 240 seconds have passed since the last gem, a potion is given instead. The stored
        // time is part of the character, hence the new seal after it is set.
        if (now <= character.t306) return kSmallHpPotion;
        character.t306 = static_cast<std::uint32_t>(now + kSecondsBetweenSouls);
        world_.game.resealCharacter();
        return dice_.between(kSoulOfLife, kSoulOfIce);
    }

    /// 0 for none.
    int championExtra() {
        constexpr Band<int> kStones[]{{10, kForgeStone}, {20, kSureStone}, {30, kRiskyStone}};
        // Throws of 0 to 29 give a stone, or a potion after two hours of auto-play. 30 to 64 make
        // one draw for gear, 901 to 999 go to soulGem(), and the rest give 0.
        const int thrown = world_.random.below(1000);
        if (thrown < 30) {
            const bool hasIdled = world_.player.autoPlayMinutes >= kAutoMinutesWithChampionStones;
            return hasIdled ? kSmallHpPotion : Dice::outcomeAt(kStones, thrown);
        }
        if (thrown < 65) return pickGear(world_.player, world_.random, {item_level::kMaster, ItemKind::Amulet});
        return thrown > 900 ? soulGem() : 0;
    }

    bool championExtras() {
        const int extra = championExtra();
        // An extra of 0 or a failed chance is passed over, and the potion below still follows. An
        // extra whose drop gives false ends the loot.
        if (extra != 0 && dice_.happens(kChampionExtraChance) && !drop(extra, kDropOffset)) return false;
        return drop(dice_.choose(kPotions), kDropOffset);
    }

    /// A rare roll that comes to nothing forfeits the event token too.
    bool rareItem() {
        // A boss needs no throw here. A champion that misses gives true, and so keeps its chance
        // of an event token.
        if (!victim_.isBoss && !dice_.happens(kChampionRareChance)) return true;
        return drop(rollRareItem(world_, victim_), kRareOffset);
    }

    void eventToken() {
        if (world_.character().eventDrawCount >= kEventDraws || !dice_.reaches(0.8f)) return;
        drop(dice_.between(kEventToken1, kEventToken3), kRareOffset);
    }

    World& world_;
    const MonterObject& victim_;
    Dice dice_;
};

}  // namespace

void dropLoot(World& world, const MonterObject& victim) {
    Loot(world, victim).fall();
}

}  // namespace velor
