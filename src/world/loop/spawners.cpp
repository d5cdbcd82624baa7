/*
 * Adds monsters while the hero stays on a map. armQuest picks a quest and starts its countdown,
 * which spawnForQuest runs down and sets again for as long as the hunt goes on. spawnMonsterSet
 * adds the map's own monsters on every other call and gives the rare boss its chance on the same
 * turns. reset has to come before armQuest, as it clears the countdown that armQuest sets.
 */
#include "world/loop/spawners.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "rules/quest_gate.h"
#include "world/map/map_points.h"
#include "world/world.h"

namespace velor {
namespace {

/// The spawner rests while the map has more enemies than this.
constexpr int kStockedEnemies = 13;
constexpr int kMostQuestMonsters = 3;
constexpr int kLeastQuestWait = 20;

/// Seconds until a quest's next monster: the higher the quest, the longer.
int questWait(const QuestObjectOpen& quest, int leastSeconds, Random& random) {
    // Whole-number division, then up to ten random seconds. A hunt of level 60 waits 60 / 12 + 20
    // = 25 seconds or a little more; its boss first waits 60 / 6 + 60 = 70.
    const int levelsPerSecond = quest.step == quest_step::kHuntingBoss ? 6 : 12;
    return toInt(static_cast<float>(quest.requiredLevel / levelsPerSecond + leastSeconds) + 10 * random.unit());
}

bool addQuestMonster(World& world, int kind, int level) {
    MonterObject* monster = world.map.addMonter({kind, level, innerPoint(world.map.size(), world.random)});
    if (monster) monster->addBuff2(skill::kEliteAura);
    return monster != nullptr;
}

}  // namespace

void Spawners::reset() {
    eventQuestId_ = 0;
    eventCountdown_ = 0;
    rareBossDone = false;
}

void Spawners::armQuest() {
    constexpr int kFirstBossWait = 60;
    for (const QuestObjectOpen& quest : questsInReach(world_.player)) {
        const bool hunts = isOneOf(quest.step, quest_step::kHunting, quest_step::kHuntingBoss);
        if (!hunts || quest.mapId != world_.map.id() || !isSealed(quest)) continue;
        eventQuestId_ = quest.id;
        eventCountdown_ =
            questWait(quest, quest.step == quest_step::kHuntingBoss ? kFirstBossWait : kLeastQuestWait, world_.random);
        // The first quest that fits wins; others on the same map are not armed.
        return;
    }
}

void Spawners::spawnForQuest() {
    const MapClass& map = world_.map;
    // A countdown of 0 means that no quest is armed, so it must not be counted below that.
    if (eventCountdown_ < 1 || !isOneOf(map.nodeType(), maptype::kField, maptype::kUntimed)) return;
    if (--eventCountdown_ > 0) return;
    if (!isSealed(*map.world)) return world_.leave(World::kMapCheckFailed);
    const QuestObjectOpen* quest = world_.player.questOpens.find(eventQuestId_);
    if (!quest) return;

    const bool hunting = quest->step == quest_step::kHunting;
    const int level = quest->requiredLevel + 5;
    // A boss that has been placed ends the matter, with the countdown left at 0. If it could not
    // be placed, the code goes on to set a new wait and tries again.
    if (!hunting && (quest->step != quest_step::kHuntingBoss || addQuestMonster(world_, quest->bossId, level))) return;

    eventCountdown_ = questWait(*quest, kLeastQuestWait, world_.random);
    // A required level of 0 or more cannot give less than the least wait, so a shorter one shows a
    // negative level.
    if (eventCountdown_ < kLeastQuestWait) return world_.leave("kill (the quest's data are not sound)");
    // The wait has been renewed already, so with three monsters present this turn is skipped and a
    // later one fills the gap.
    if (hunting && std::ranges::count(map.enemies, quest->monsterId, &MonterObject::kind) < kMostQuestMonsters) {
        addQuestMonster(world_, quest->monsterId, level);
    }
}

void Spawners::spawnMonsterSet() {
    MapClass& map = world_.map;
    if (map.world->monsterSet == 0) return;
    due_ = !due_;
    // With 13 enemies one more still comes; with 14 the spawner rests, and the rare boss rests
    // with it.
    if (!due_ || std::ssize(map.enemies) > kStockedEnemies) return;
    map.addMonter({map.world->monsterSet, map.world->requiredLevel, innerPoint(map.size(), world_.random)});
    spawnRareBoss();
}

void Spawners::spawnRareBoss() {
    constexpr int kLeastHeroLevel = 55;
    constexpr int kLevel = 40;
    CharObject& character = world_.character();
    const UnixTime now = world_.clock.now();
    if (rareBossDone || character.hero.level < kLeastHeroLevel || now <= character.tayhaTime) return;

    world_.map.addMonter({monsterid::kBandit, kLevel, innerPoint(world_.map.size(), world_.random), Variant::Boss});
    rareBossDone = true;
    // rareBossDone holds for this map, while this time stays with the character and spaces the
    // bosses across maps: at least 300 seconds, plus a random part below 600.
    character.tayhaTime = static_cast<std::uint32_t>(now + 300 + world_.random.below(600));
}

}  // namespace velor
