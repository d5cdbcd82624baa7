/*
 * Runs the world's work of each minute: play time, the travelling merchant, the world boss, the
 * rabbit, the countdowns of rewards and instances, and the news in the chat. runMinute() reads the
 * local time once into `now_`, and the later steps judge hours and minutes by that reading.
 * `worldBossOn` links the two boss steps: a boss that was added sets it, and its removal clears
 * it. News of instances and of bosses share `announceWait_`, so whichever speaks puts off the
 * other.
 */
#include "world/loop/world_events.h"

#include <algorithm>
#include <vector>

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "world/actors/load_monter.h"
#include "world/map/map_points.h"
#include "world/world.h"

namespace velor {
namespace {

/// From this level on the hero hears of the bosses.
constexpr int kVeteranLevel = 90;

// Whole hours count: 10 covers 10:00 to 10:59 local time.
bool isWorldBossHour(int hour) {
    return isOneOf(hour, 10, 14, 17, 21, 23);
}

bool isWorldBossLevel(int mapLevel) {
    return isOneOf(mapLevel, 90, 130, 220, 280);
}

bool isRabbitHour(int hour) {
    return isOneOf(hour, 10, 20, 22);
}

/// Those that only other maps or items lead to have no waiting time to count or to announce.
bool hasReentryWait(const WorldObject& node) {
    using namespace mapid;
    return maptype::isInstance(node.nodeType) && !isFaction(node.id) &&
           !isOneOf(node.id, kVault, kTreasure, kFirstLair, kSecondLair, kEscort);
}

void announceMonster(const World& world, int kind) {
    if (!world.player.monterOpens.find(kind)) return;
    world.say(ChatColour::Magenta, formatText("%s %s", world.monsterName(kind), world.text(Text::HasAppeared)));
}

}  // namespace

void WorldEvents::runMinute() {
    // Set before the other steps. Adding and removing the world boss test opposite sides of the
    // same hour, so with a single reading they cannot both act in one minute.
    now_ = world_.clock.localNow();
    countPlayTime();
    world_.map.addDep(world_.map.heroActor->position());
    checkThuongnhan();
    addBoss50();
    removeBoss50();
    addThongoc();
    countDownRewards();
    countDownInstances();
    announceBosses();
}

void WorldEvents::countPlayTime() {
    constexpr int kMostMinutes = 2'000'000'000;
    constexpr int kMinutesPerDay = 1440;
    PlayerClass& player = world_.player;
    // The ceiling keeps the count below the top of a 32-bit int.
    if (world_.character().hig < kMostMinutes) ++world_.character().hig;
    // Capped at one day. The loot of a kill reads this count to choose between stones and potions.
    if (player.autoPlay) player.autoPlayMinutes = std::min(player.autoPlayMinutes + 1, kMinutesPerDay);
}

void WorldEvents::checkThuongnhan() {
    constexpr int kStayPerMinute = 4095;
    constexpr int kStay = 5;
    CharObject& character = world_.character();
    if (!world_.game.isCharacterSealed() || !world_.player.timeTrusted) return;
    if (character.merchantTime >= kStayPerMinute) {
        character.merchantTime -= kStayPerMinute;
        return;
    }

    // The draw takes in every town of the list, the merchant's present one too, so he may be drawn
    // to where he already is.
    std::vector<int> towns;
    for (const WorldObject& node : world_.player.worldObjects) {
        if (maptype::isTown(node.nodeType)) towns.push_back(node.id);
    }
    if (towns.empty()) return;
    // Done while merchantMap still holds the old town. Once that is overwritten, nothing tells
    // whether he stands on this map.
    if (world_.map.id() == character.merchantMap) world_.map.removeNPCFromMap(npcid::kMerchant);
    character.merchantTime = kStay;
    character.merchantMap = towns[static_cast<std::size_t>(world_.random.below(static_cast<int>(towns.size())))];
    announceMerchant();
    placeMerchant();
}

// Checks the map for itself, so a call made while the hero is elsewhere does nothing.
void WorldEvents::placeMerchant() {
    MapClass& map = world_.map;
    if (map.id() != world_.character().merchantMap) return;
    map.addNPCToMap(npcid::kMerchant, scatter(map.centre(), 250, world_.random));
}

// A town id below 1 means that he is nowhere, and nothing is said. The chat gets the news and the
// town as two lines, the toast as one.
void WorldEvents::announceMerchant() {
    const int town = world_.character().merchantMap;
    if (town < 1) return;
    const std::string news =
        formatText("[HT]%s %s", world_.npcName(npcid::kMerchant), world_.text(Text::HasAppearedIn));
    world_.say(ChatColour::Yellow, news);
    world_.say(ChatColour::Yellow, world_.mapName(town));
    world_.toast(formatText("%s %s", news, world_.mapName(town)));
}

// The two lairs are judged apart: they need the lair type, and take level 300 besides the four
// usual levels. A field of level 300 is no boss map.
bool WorldEvents::isWorldBossMap() const {
    constexpr int kLairLevel = 300;
    const WorldObject& node = *world_.map.world;
    if (isOneOf(node.id, mapid::kFirstLair, mapid::kSecondLair)) {
        return node.nodeType == maptype::kBossLair &&
               (isWorldBossLevel(node.requiredLevel) || node.requiredLevel == kLairLevel);
    }
    return node.nodeType == maptype::kField && isWorldBossLevel(node.requiredLevel);
}

void WorldEvents::addBoss50() {
    if (world_.worldBossOn || !isWorldBossMap() || !isWorldBossHour(now_.hour)) return;

    const PlayerClass& player = world_.player;
    const UnixTime now = world_.clock.now();
    // A wait of 125 seconds is told as 2 minutes and 5 seconds. The lines come back with each
    // minute's run in a boss hour until the wait is over.
    if (const UnixTime wait = world_.character().lastBossTime - now; wait >= 1) {
        const char* format = player.inLanguage("Còn %0.2d phút %0.2d giây", "%0.2d minutes %0.2d seconds left");
        world_.say(ChatColour::White, formatText(format, wait / 60, wait % 60));
        world_.say(ChatColour::White, player.inLanguage("boss tiếp theo xuất hiện", "for the next boss to appear"));
        return;
    }

    MapClass& map = world_.map;
    const MonterObject* boss = map.addMonter(
        {monsterid::kWorldDragon, map.world->requiredLevel, innerPoint(map.size(), world_.random), Variant::Boss});
    // When no monster was made, the flag stays off and no time is saved, so the next minute tries
    // again.
    if (!boss) return;
    world_.worldBossOn = true;
    world_.worldBossUid = boss->uid;
    world_.toast(world_.text(Text::WorldBossHours));
    LoadMonter(world_.game).saveTimeboss(map.id(), now + LoadMonter::kKeepSeconds);
}

void WorldEvents::removeBoss50() {
    if (!world_.worldBossOn || !isWorldBossMap() || isWorldBossHour(now_.hour)) return;
    // Walks a copy, so that removals from the map's own list cannot upset the loop. Every boss on
    // the map goes, not just the one in worldBossUid.
    for (MonterObject* enemy : ActorList(world_.map.enemies)) {
        if (enemy->isBoss) world_.removeHeroEp(*enemy);
    }
    world_.worldBossOn = false;
}

void WorldEvents::addThongoc() {
    MapClass& map = world_.map;
    if (map.nodeType() != maptype::kField || map.world->requiredLevel != 1) return;
    if (!isRabbitHour(now_.hour) || now_.minute % 2 == 0) return;
    // One at a time, as the world boss: a rabbit stays until it falls, and bosses pass the cap on enemies, so a rabbit
    // every other minute would soon leave no room for the field's own monsters.
    const auto isRabbit = [](const MonterObject* enemy) { return enemy->kind == monsterid::kRabbit && enemy->isBoss; };
    // The chat tells of the rabbit's hour all the same.
    if (std::ranges::none_of(map.enemies, isRabbit)) {
        // A hero with 2 resets at level 51 meets a rabbit of level 2 + 25 + 1 = 28.
        const int level = world_.hero().resets + world_.hero().level / 2 + 1;
        map.addMonter({monsterid::kRabbit, level, innerPoint(map.size(), world_.random), Variant::Boss});
    }
    announceMonster(world_, monsterid::kRabbit);
}

void WorldEvents::countDownRewards() {
    CharObject& character = world_.character();
    // Below the veteran level this count stands still, while the two after it run at any level.
    // Those two stop at 0.
    if (character.videoTime != 0 && character.hero.level >= kVeteranLevel) --character.videoTime;
    if (character.blessingDraws >= 1) --character.blessingDraws;
    if (character.bountyCount >= 1) --character.bountyCount;
}

void WorldEvents::countDownInstances() {
    for (WorldObject& node : world_.player.worldObjects) {
        if (!hasReentryWait(node) || node.requiredLevel > world_.hero().level) continue;
        // A node whose seals do not hold is neither counted down nor announced.
        if (!isSealed(node) || !isProgressSealed(node)) continue;
        if (node.campaignCount >= 1) {
            --node.campaignCount;
            // The count has just changed, so the node is sealed anew; otherwise the check above
            // would turn it away in the next minute.
            reseal(node);
        } else if (!maptype::isInstance(world_.map.nodeType()) && announceWait_-- <= 0) {
            // Outside an instance, each ready node lowers the shared wait by 1 as it is tested, so
            // several of them shorten it faster than the minutes do. below(3) gives 0 to 2, so the
            // new wait is 3 to 5.
            announceWait_ = 3 + world_.random.below(3);
            world_.say(ChatColour::Magenta, formatText("[HT]%s", node.name));
            world_.say(ChatColour::Magenta, world_.text(Text::HasBegun));
        }
    }
}

void WorldEvents::announceBosses() {
    // The wait is lowered before the level is tested, so it runs down for a hero of low level too.
    // From 2, with no instance ready, it goes to 1, 0 and -1, and the third minute speaks.
    if (--announceWait_ >= 0 || world_.hero().level < kVeteranLevel) return;
    announceWait_ = 2 + world_.random.below(3);
    const int mapLevel = world_.map.world->requiredLevel;
    // Hour 10 is in both lists, so the dragon and the rabbit can be announced in the same minute.
    // The dragon's line is left out on maps whose own level is a world boss level.
    if (isWorldBossHour(now_.hour) && !isWorldBossLevel(mapLevel)) announceMonster(world_, monsterid::kWorldDragon);
    if (isRabbitHour(now_.hour) && !isBetween(mapLevel, 5, 7)) announceMonster(world_, monsterid::kRabbit);
}

}  // namespace velor
