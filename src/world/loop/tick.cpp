/*
 * Drives the world's slow clock. A run first checks the pace and the minute, then takes the steps
 * of every tick, and on every other full run those of every second. All share one visit, so a step
 * that changes the map or leaves the world stops the steps after it. The minute checks compare the
 * device's clock with the character's last seen time and may end in prison.
 */
#include "world/loop/tick.h"

#include <array>
#include <span>

#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "save/check_values.h"
#include "save/date_window.h"
#include "world/loop/prison.h"
#include "world/loop/upkeep.h"
#include "world/maps/map_rules.h"
#include "world/world.h"

namespace velor {
namespace {

using Step = void (*)(World&);

void countMapTimer(World& world) {
    constexpr int kRuleTicks = 30;
    // A timer of 0 means that the map has none. When it runs out, timeUp is the last thing done
    // here, since it may change the map.
    if (world.mapTimer < 1) return;
    const MapRules& rules = rulesOf(world.map.id());
    if (--world.mapTimer == 0) return rules.timeUp(world);
    if (world.mapTimer % kRuleTicks != 0) return;

    const int seconds = world.mapTimer / World::kTicksPerSecond;
    // With two ticks to a second, 150 ticks left are 75 seconds, shown as 01:15.
    world.say(ChatColour::White, formatText("%s %02d:%02d", world.text(Text::Time), seconds / 60, seconds % 60));
    rules.tick(world);
}

void countCooldowns(World& world) {
    if (world.changeCooldown > 0) --world.changeCooldown;
    if (world.settingLockTicks > 0) --world.settingLockTicks;
}

// The order counts: autoMapBuy comes before autoMapReturn, so a trip that has just moved on to
// Returning can begin its wait in the same tick.
constexpr std::array<Step, 12> kEveryTick{
    countMapTimer,
    tendHeroStatus,
    tendStamina,
    tendRest,
    tendRegeneration,
    tendPotions,
    countCooldowns,
    [](World& world) { world.drops.updateSecondItem(); },
    [](World& world) { world.trip.autoMapBuy(); },
    [](World& world) { world.trip.autoMapReturn(); },
    [](World& world) { tendActors(world, world.map.enemies); },
    [](World& world) { tendActors(world, world.map.allies); },
};

constexpr std::array<Step, 8> kEverySecond{
    [](World& world) { world.companions.addDonghanhSudo(); },
    [](World& world) { world.companions.addDonghanhTrung(); },
    [](World& world) { world.host.countProgressSecond(); },
    [](World& world) { world.spawners.spawnForQuest(); },
    tendSupportEffects,
    tendPassiveSkills,
    tendSkillCooldowns,
    [](World& world) { world.spawners.spawnMonsterSet(); },
};

void runSteps(World& world, const World::Visit& visit, std::span<const Step> steps) {
    for (const Step step : steps) {
        // Asked before each step, the first included, because the checks ahead of the steps may
        // have ended the visit too.
        if (visit.over()) return;
        step(world);
    }
}

bool isPlayingDay(const PlayerClass& player, const DateTime& now) {
    return isLastDaySealed(player) && isFirstDaySealed(player) && isInDateWindow(player, Day::of(now));
}

/// Verifies what may have drifted during a long stay, and notes when the character was last seen. False when the hero
/// cannot stay where it is.
bool passMinuteChecks(World& world) {
    const auto refuse = [&](std::string_view reason) {
        world.leave(reason);
        return false;
    };
    const UnixTime now = world.clock.now();
    if (!isSealed(*world.map.world)) return refuse(World::kMapCheckFailed);
    if (!isPlayingDay(world.player, world.clock.local(now))) return refuse("kill (outside the playing days)");

    CharObject& character = world.character();
    if (const UnixTime rollback = clockRollback(character, now); rollback > 0) {
        // Already in prison: the hero stays, and the last seen time is left alone, so the gap is
        // still measured against the old time.
        if (world.map.id() == mapid::kPrison) return true;
        sendToPrison(world, rollback);
        return false;
    }
    // Has to come before the last seen time is written, because the reseal at the end would make a
    // broken seal pass.
    if (!isSealed(character)) return refuse("kill (the character's check failed)");
    character.lastSeenTime = static_cast<std::uint32_t>(now);
    // The time is stored in 32 bits. If it does not read back as the same value, it did not fit,
    // and the character's seal is voided rather than renewed.
    if (character.lastSeenTime != now) {
        voidSeal(character);
        return refuse("kill (the clock is out of range)");
    }
    reseal(character);
    return true;
}

}  // namespace

Tick::Tick(World& world) : world_(world), speedBase_(world.clock.now()) {}

void Tick::run() {
    const auto visit = world_.visit();
    checkSpeed();
    // countMinute does not look at the visit itself, so it must not run once the pace check has
    // left the world.
    if (!visit.over()) countMinute();
    runSteps(world_, visit, kEveryTick);
    if (visit.over()) return;
    secondTick_ = !secondTick_;
    if (secondTick_) runSteps(world_, visit, kEverySecond);
}

void Tick::checkSpeed() {
    // These ticks take 15.5 seconds at the honest pace, and never less after a stall.
    constexpr int kCheckTicks = 30;
    constexpr UnixTime kTooFewSeconds = 9;
    // After a check thirty calls pass, and the 31st compares the clock. Nine seconds or less for
    // them leaves the world; a stall makes the span longer and passes.
    if (speedTicks_++ < kCheckTicks) return;

    const UnixTime now = world_.clock.now();
    if (now - speedBase_ <= kTooFewSeconds) return world_.leave("kill 20");
    speedTicks_ = 0;
    speedBase_ = now;
}

void Tick::countMinute() {
    if (minuteTicks_-- > 0) return;
    minuteTicks_ = kMinuteTicks;
    // The minute's events run only if the hero may stay; a refusal or a move to prison skips them.
    if (passMinuteChecks(world_)) world_.events.runMinute();
}

}  // namespace velor
