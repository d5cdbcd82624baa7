/*
 * Chooses the rare item of a boss or champion. A RareRoll makes one throw out of 1000 when it is
 * built, and the main tables are read with that same throw; further dice decide the special cases.
 * The best items are paced by marks in the sealed character, compared with adsWatched, or by the
 * world's rareDropGate, compared with hig.
 */
#include "world/loot/rare_drops.h"

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "rules/dice.h"
#include "world/loot/gear_pick.h"
#include "world/loot/progress.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace item;

/// The tables are in thousandths.
constexpr int kSides = 1000;
constexpr int kSecondsBetweenWorldBosses = 1800;
/// After every so many prizes, the dragon's is a sure one.
constexpr int kLuckyPrizeInterval = 13;

// In a table, these stand for no item and for a pick of fine gear.
constexpr int kNothing = 0;
constexpr int kFineGear = -1;

// The limits are cumulative and end at the number of sides: a throw of 50 gives the shard, one of
// 500 nothing.
constexpr Band<int> kBanditDrops[]{{100, kPowerShard}, {kSides, kNothing}};
constexpr Band<int> kSorcererDrops[]{{30, kForgeStone}, {kSides, kLuckBooster}};
constexpr Band<int> kAssassinDrops[]{{30, kSureStone}, {kSides, kLuckBooster}};
constexpr Band<int> kDragonDrops[]{{100, kLineStone}, {200, kRawOre}, {kSides, kLuckBooster}};
// ofFighter brings only throws of 30 and up here, so the first band really covers 30 to 69, 40 in
// a thousand.
constexpr Band<int> kFieldBossDrops[]{
    {70, kForgeStone}, {100, kSureStone}, {120, kRiskyStone}, {140, kRawOre}, {kSides, kFineGear}};
constexpr Band<int> kOtherBossDrops[]{{30, kSureStone}, {60, kWings1B}, {65, kGuardCompanion}, {kSides, kFineGear}};
constexpr Band<int> kChampionDrops[]{{5, kForgeStone},  {10, kSureStone},  {15, kRiskyStone},
                                     {20, kEnergyPill}, {50, kExpBooster}, {kSides, kNothing}};
/// In hundredths.
constexpr Band<int> kRebirthMaterials[]{
    {50, kRebirthMaterial1}, {80, kRebirthMaterial2}, {82, kRebirthMaterial4}, {100, kRebirthMaterial3}};

// Lives for one kill. Its methods are not mere queries: they can move marks, reseal the character,
// count prizes and add score.
class RareRoll {
public:
    RareRoll(World& world, const ActorStats& victim)
        : world_(world),
          character_(world.character()),
          victim_(victim),
          dice_(world.random),
          thrown_(world.random.below(kSides)) {}

    int ofBoss() {
        using namespace monsterid;
        switch (victim_.kind) {
            case kBandit: return from(kBanditDrops);
            case kSorcerer: return from(kSorcererDrops);
            case kAssassin: return from(kAssassinDrops);
            // The captain pays in clan war score, laid at the hero's feet if the bag is full, so
            // heroActor must be set.
            case kCaptain: addCaptainScore(world_, world_.map.heroActor->position()); return kNothing;
            case kWorldDragon: return ofDragon();
            default: break;
        }
        if (isBetween(victim_.kind, kFirstHeroFigure, kMiniBoss)) return ofFighter();
        const int itemId = from(kOtherBossDrops);
        // The table has no empty band, so 0 can only come from the gear pick.
        return itemId == kNothing ? kExpBooster : itemId;
    }

    int ofChampion() {
        if (const int itemId = from(kChampionDrops); itemId != kNothing) return itemId;
        // With hig at 100 and 25 drawn below, the gate becomes 125, and no material is given again
        // until hig is 126.
        if (!world_.random.chance(10) || world_.rareDropGate >= character_.hig) return kNothing;
        const int material = dice_.choose(kRebirthMaterials);
        const int minutes = mapLevel() <= 24 ? dice_.between(20, 29) : dice_.between(15, 19);
        world_.rareDropGate = character_.hig + minutes;
        return material;
    }

private:
    int mapLevel() const { return world_.map.world->requiredLevel; }
    int gear(int level) const { return pickGear(world_.player, world_.random, {level}); }

    template <class Table>
    int from(const Table& table) const {
        const int itemId = Dice::outcomeAt(table, thrown_);
        return itemId == kFineGear ? gear(item_level::kFine) : itemId;
    }

    /// Whether the character's attendances have reached the mark, which then moves on by so many.
    bool claim(int& mark, int least, int most) const {
        if (character_.adsWatched < mark) return false;
        mark = character_.adsWatched + dice_.between(least, most);
        world_.game.resealCharacter();
        return true;
    }

    int ofFighter() const {
        if (world_.map.nodeType() != maptype::kField) return gear(item_level::kFine);
        // Throws under 30 are the best ones: fine gear below level 90, master gear from there, and
        // from 140 socketed gear if the mark allows.
        if (thrown_ >= 30) return from(kFieldBossDrops);
        if (victim_.level < 90) return gear(item_level::kFine);
        return gear(victim_.level >= 140 && claim(character_.itp2, 2, 4) ? item_level::kSocketed : item_level::kMaster);
    }

    // Each later case replaces the item chosen before it, so the last one that applies wins.
    int ofDragon() const {
        int itemId = from(kDragonDrops);
        // A tally of 0 is a multiple too. Counting the prize at once moves the tally on, so the
        // next dragon is not a sure one again.
        if (character_.cpb1 % kLuckyPrizeInterval == 0) {
            countPrize(world_);
            itemId = dice_.happens(0.5f) ? kLineStone : kRawOre;
        }
        if (world_.worldBossOn && dice_.happens(0.15f) && victim_.level >= 90) {
            itemId = claim(character_.itp4, 2, 3) ? kSealedSetBox : kEnergyPill;
        }
        if (isOneOf(mapLevel(), 220, 280) && dice_.reaches(0.15f) && dice_.happens(0.35f)) {
            itemId = claim(character_.itp5, 1, 2) ? kPet : kPetBooster;
        }
        const bool inLair = isOneOf(world_.map.id(), mapid::kFirstLair, mapid::kSecondLair);
        // claim() stands last because it spends the mark, which must not happen when the place or
        // the dice already say no.
        if (inLair && dice_.reaches(0.35f) && dice_.happens(0.45f) && claim(character_.itp2, 1, 2)) itemId = kDrill;
        return itemId;
    }

    World& world_;
    CharObject& character_;
    const ActorStats& victim_;
    Dice dice_;
    int thrown_;
};

}  // namespace

int rollRareItem(World& world, const ActorStats& victim) {
    if (!world.game.isCharacterSealed()) return kNothing;
    // 0 means that no world boss is known, so a victim with uid 0 must not match it.
    if (victim.uid != 0 && victim.uid == world.worldBossUid) {
        world.worldBossUid = 0;
        // Holds the time of the fall plus 1800, not the fall itself.
        world.character().lastBossTime = static_cast<std::uint32_t>(world.clock.now() + kSecondsBetweenWorldBosses);
        world.game.resealCharacter();
    }
    RareRoll roll(world, victim);
    // Whatever is not a boss is rolled as a champion, so callers must pass no ordinary monsters.
    return victim.isBoss ? roll.ofBoss() : roll.ofChampion();
}

}  // namespace velor
