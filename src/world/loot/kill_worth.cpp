/*
 * Works out the experience and gold of a kill from the victim's rank and level, the hero's bonuses
 * and who struck the blow. It changes no state except the random generator's.
 */
#include "world/loot/kill_worth.h"

#include <cstdlib>

#include "core/records/hero_object.h"
#include "engine/random.h"
#include "world/actors/actor_stats.h"

namespace velor {
namespace {

/// A victim so many levels above or below the hero is worth half.
constexpr int kFairLevelGap = 50;
constexpr int kMostExpBonus = 200;
constexpr float kGoldChance = 0.45f;
constexpr int kAutoMinutesWithGold = 180;

int withBonus(int amount, int percent) {
    return toInt(static_cast<float>(amount) + static_cast<float>(percent) * static_cast<float>(amount) / 100);
}

int rollPurse(const ActorStats& victim, int autoPlayMinutes, Random& random) {
    const auto level = static_cast<float>(victim.level);
    if (victim.isBoss) return toInt(random.unit() * level * 200 + 10000);
    if (victim.isChampion) return toInt(random.unit() * level * 10 + 1000);
    // Bosses and champions have returned by now, so only the rest can come away empty or be cut
    // off by long auto-play.
    if (random.unit() >= kGoldChance || autoPlayMinutes > kAutoMinutesWithGold) return 0;
    const float coins = 10 + 10 * random.unit();
    return toInt(coins + random.unit() * level * 0.5f);
}

}  // namespace

// A plain level 40 victim and a level 100 hero: 50 * 40 = 2000, halved for the gap of 60 to 1000,
// with stat248 at 50 it is 1500, and an ally's kill gives 750.
int killExperience(const ActorStats& victim, const HeroObject& hero, bool byHero) {
    if (hero.level >= kMaxHeroLevel) return 0;
    const int perLevel = victim.isBoss ? 420 : victim.isElite ? 270 : victim.isChampion ? 180 : 50;
    int experience = saturate(std::int64_t{perLevel} * victim.level);
    if (std::abs(victim.level - hero.level) > kFairLevelGap) experience /= 2;
    // A bonus above 200 is ignored altogether, not lowered to 200.
    if (hero.stat248 <= kMostExpBonus) experience = withBonus(experience, hero.stat248);
    return byHero ? experience : experience / 2;
}

int rollKillGold(const ActorStats& victim, const HeroObject& hero, bool byHero, int autoPlayMinutes, Random& random) {
    const int gold = withBonus(rollPurse(victim, autoPlayMinutes, random), hero.stat14);
    // Integer division: an ally's kill worth under 10 gold gives 0.
    return byHero ? gold : gold / 10;
}

}  // namespace velor
