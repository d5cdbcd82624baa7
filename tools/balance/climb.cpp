/*
 * Plays one hero from level 1 to the top level of the plan and records how it went. Climb::run
 * takes a kit at each level, then completeLevel goes on until the next: by real fights of a second
 * each and, on the higher levels, by kills settled without a fight. After each of these doChores
 * empties the bag, claims rewards, follows quests and picks the field. The figures gather in one
 * Stint, which closeStint turns into findings and empties when a new field opens or the climb
 * ends.
 */
#include "balance/climb.h"

#include <algorithm>

#include "balance/errands.h"
#include "balance/outfit.h"
#include "balance/training.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "drive/driver.h"
#include "engine/numbers.h"
#include "engine/stage.h"
#include "rules/experience.h"
#include "rules/quest_gate.h"
#include "scene/city.h"
#include "world/combat/deaths.h"
#include "world/world.h"

namespace velor {
namespace {

/// What the time on one field came to.
struct Stint {
    float seconds = 0;  ///< Fought.
    float kills = 0;
    float experience = 0;
    // From kills settled without a fight; their time is not in `seconds`.
    float settledExperience = 0;
    float goldSpent = 0;
    float lowestHealth = 1;  ///< A share of the most.

    /// How many times longer it would have been with every kill fought.
    float stretch() const { return 1 + settledExperience / std::max(experience, 1.0f); }
};

class Climb {
public:
    Climb(HeroClass heroClass, const ClimbPlan& plan, Findings& findings)
        : plan_(plan),
          findings_(findings),
          driver_({.seed = plan.seed}),
          scene_(startHero(driver_, heroClass, 1, mapid::kMainTown)),
          world_(scene_.world()) {}

    // The kit for a level is at index level - 1. It is taken after training and chores, so it
    // holds what the hero goes on with into that level.
    Kits run() {
        Kits kits;
        for (int level = 1;; ++level) {
            train(scene_);
            doChores();
            kits.emplace_back(scene_.player());
            // opensField leaves out level 1, so the stint still holds every second since the
            // start. closeStint below may empty it.
            if (level == 2) note(Measure::MinutesToSecondLevel, 0, stint_.seconds / 60);
            if (level == plan_.topLevel || opensField(level)) closeStint(level);
            if (level == plan_.topLevel) break;
            completeLevel(level);
        }
        noteTotals();
        return kits;
    }

private:
    void completeLevel(int level) {
        constexpr int kMostStepsForALevel = 20'000;
        const auto isDone = [&] { return world_.hero().level > level; };
        for (int second = 0; !isDone(); ++second) {
            if (second > kMostStepsForALevel) giveUp(formatText("level %d does not end, on map %d", level, field_));
            // With the default plan a level from 31 on is fought for its first 120 passes, 0 to
            // 119, and settled after that. Time off the field and the hunt for a boss are played
            // out even then.
            const bool hasSeenEnough = level > plan_.wholeLevels && second >= plan_.secondsPerLevel;
            hasSeenEnough&& world_.map.id() == field_ && !isHuntingBoss() ? settleKill() : fightOneSecond();
            doChores();
        }
    }

    bool isHuntingBoss() const {
        return std::ranges::count(world_.player.questOpens, quest_step::kHuntingBoss, &QuestObjectOpen::step) > 0;
    }

    // Compares the world before and after one second of play. Gold counts by its net change, so a
    // second adds either to the spending or to the earnings, never to both.
    void fightOneSecond() {
        constexpr float kLeastStride = 5;
        const float experience = totalExperience();
        const int kills = world_.player.killsSinceLaunch;
        const int gold = world_.character().gold;
        const bool wasHunting = world_.map.id() == field_;
        const bool wasWalking = world_.map.heroActor->moving;
        const Vec2 place = world_.map.heroActor->position();

        runSoundly(driver_, 1);

        // Only a second that begins and ends on the field counts, so that the health of a hero who
        // is back in town stays out of it.
        if (wasHunting && world_.map.id() == field_) {
            const Gauge health = world_.host.bars().hp();
            stint_.lowestHealth = std::min(stint_.lowestHealth, static_cast<float>(health.value) / health.max);
        }
        ++stint_.seconds;
        bossSeconds_ = isHuntingBoss() ? bossSeconds_ + 1 : 0;
        longestBossSeconds_ = std::max(longestBossSeconds_, bossSeconds_);
        stint_.kills += static_cast<float>(world_.player.killsSinceLaunch - kills);
        stint_.experience += totalExperience() - experience;
        stint_.goldSpent += static_cast<float>(std::max(0, gold - world_.character().gold));
        goldEarned_ += static_cast<float>(std::max(0, world_.character().gold - gold));
        blockedSeconds_ += wasWalking && world_.map.heroActor->moving && world_.map.checkKhc(place, kLeastStride);
        if (wasHunting && world_.map.id() != field_) arriveInTown();
    }

    /// Auto-play comes back from its own shopping trips, but not from a death.
    void arriveInTown() {
        if (world_.trip.returnMapId != 0) {
            ++retreats_;
            return;
        }
        ++deaths_;
        // fightOneSecond has taken its difference by now, so this shopping has to be measured
        // here.
        const int gold = world_.character().gold;
        buySupplies(scene_);
        stint_.goldSpent += static_cast<float>(gold - world_.character().gold);
        world_.goTo(field_);
    }

    void settleKill() {
        const float experience = totalExperience();
        const WorldObject& field = *world_.map.world;
        MonterObject* victim = world_.map.enemies.empty() ? nullptr : world_.map.enemies.front();
        // An empty field gets a monster from its own set, so that there is one to settle. If none
        // can be made, only the step passes.
        if (!victim) victim = world_.map.addMonter({field.monsterSet, field.requiredLevel, world_.map.centre()});
        if (victim) settleDeath(world_, *victim, MonterObject::kHeroUid);
        runSoundly(driver_, Stage::kStepSeconds);
        stint_.settledExperience += totalExperience() - experience;
    }

    void doChores() {
        const int gold = world_.character().gold;
        sortOutBag(scene_);
        // Taken before achievements and quests pay out, so their gold stays out of the earnings.
        goldEarned_ += static_cast<float>(world_.character().gold - gold);
        claimAchievements(scene_);
        const bool questMovedOn = followQuests(scene_);
        if (questMovedOn) train(scene_);
        // A quest's monsters are called on arrival.
        if (const int field = huntingGround(scene_); field != field_ || questMovedOn) world_.goTo(field_ = field);
    }

    // The hero's own count covers the current level only, so the cost of the levels already
    // completed is added. Differences then stay right across a level-up.
    float totalExperience() const {
        double total = world_.hero().exp;
        for (int level = 1; level < world_.hero().level; ++level) total += expToComplete(level);
        return static_cast<float>(total);
    }

    bool opensField(int level) const {
        return level > 1 && std::ranges::any_of(world_.player.worldObjects, [level](const WorldObject& node) {
                   return node.nodeType == maptype::kField && node.requiredLevel == level;
               });
    }

    void closeStint(int level) {
        foughtSeconds_ += stint_.seconds;
        // A stint of 600 s with 1000 experience fought for and 3000 settled has a stretch of 4 and
        // counts as 2400 s. foughtSeconds_ keeps the 600.
        seconds_ += stint_.seconds * stint_.stretch();
        goldSpent_ += stint_.goldSpent * stint_.stretch();
        note(Measure::MinutesToReach, level, seconds_ / 60);
        note(Measure::SecondsPerKill, level, stint_.seconds / std::max(stint_.kills, 1.0f));
        note(Measure::SpareBooks, level, spareBooks(world_.player));
        note(Measure::WeaponLevel, level, meanLevelWorn(slot::kWeapon, slot::kWeapon));
        note(Measure::ArmourLevel, level, meanLevelWorn(slot::kHelmet, slot::kTrousers));
        note(Measure::GoldHeld, level, world_.character().gold);
        note(Measure::LowestHealth, level, 100 * stint_.lowestHealth);
        stint_ = {};
    }

    int meanLevelWorn(int firstSlot, int lastSlot) const {
        int sum = 0;
        for (const ItemPtr& item : world_.player.wornItems) {
            if (!isBetween(item->cell, firstSlot, lastSlot)) continue;
            sum += world_.player.itemOpens.find(item->itemId)->requiredLevel;
        }
        // Divides by the slots, not the items, in whole numbers: four pieces of level 40 and an
        // empty slot make 32.
        return sum / (lastSlot - firstSlot + 1);
    }

    void noteTotals() {
        note(Measure::HoursPlayed, 0, foughtSeconds_ / 3600);
        note(Measure::Deaths, 0, deaths_);
        note(Measure::Retreats, 0, retreats_);
        note(Measure::BlockedPercent, 0, 100 * static_cast<float>(blockedSeconds_) / foughtSeconds_);
        note(Measure::PotionPercent, 0, 100 * goldSpent_ / goldEarned_);
        note(Measure::LongestBossHunt, 0, longestBossSeconds_ / 60);
        note(Measure::QuestsDone, 0,
             std::ranges::count(world_.player.questOpens, quest_step::kCompleted, &QuestObjectOpen::step));
    }

    void note(Measure measure, int key, auto value) {
        findings_.push_back({world_.hero().heroClass, measure, key, static_cast<float>(value)});
    }

    const ClimbPlan& plan_;
    Findings& findings_;
    // Has to stay above scene_ and world_: members are set up in the order of their declaration,
    // and those two are got from the driver.
    Driver driver_;
    city& scene_;
    World& world_;
    // 0 until the first doChores, which then sends the hero to a field.
    int field_ = 0;
    Stint stint_;
    float seconds_ = 0;
    float foughtSeconds_ = 0;
    float goldEarned_ = 0;  ///< From kills and sales; rewards do not count.
    float goldSpent_ = 0;
    float bossSeconds_ = 0;
    float longestBossSeconds_ = 0;
    int deaths_ = 0;
    int retreats_ = 0;
    int blockedSeconds_ = 0;
};

}  // namespace

Kits climb(HeroClass heroClass, const ClimbPlan& plan, Findings& findings) {
    return Climb(heroClass, plan, findings).run();
}

}  // namespace velor
