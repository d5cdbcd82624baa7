#pragma once

#include <array>

#include "core/ids/skills.h"

namespace velor {

class Random;
struct SkillEffect;
struct SkillObjectOpen;

/// The numbers of a fighter: rolled when it is made, and stored with its map.
struct ActorStats {
    int kind = 0;  ///< Key of PlayerClass::monterOpens; the hero's is its class.
    int level = 0;
    int uid = 0;  ///< Key of MapClass::actorIndex. With 0 the actor is inactive: it wanders, and nothing hits it.
    int attack = 0;
    int maxHp = 0;
    int defencePct = 0;
    int statusVuln = 0;  ///< Added to the chance of a status; -100 makes it immune.
    int statusTime = 0;  ///< Added to the duration of a status.
    int moveSpeed = 150;
    int attackDelay = 200;  ///< Frames; each wait is drawn from this up to its double. So are the other two delays.
    int u16 = 0;            ///< A kill heals it by an eighth of its HP for every 8 of these.
    int hpRegen = 0;        ///< Per tick.
    int statusTime2 = 0;    ///< As `statusTime`.
    int critPct = 30;
    int reflect = 0;
    int hit = 100;
    int evasion = 40;
    int chaseDelay = 0;
    int wanderDelay = 0;
    int skillId = 0;  ///< Its attack; 0 for a plain blow.
    int hp = 0;
    bool isChampion = false;
    bool isBoss = false;
    bool isElite = false;
    bool isHeroLike = false;

    bool operator==(const ActorStats&) const = default;
};

/// What a new monster is made as. A plain one may turn out a champion.
enum class Variant { Plain, Boss, Elite, HeroLike };

/// What a new fighter's strength depends on beside its own level.
struct Difficulty {
    int heroResets = 0;
    int mapLevel = 0;
};

/// A positive uid, which may be taken already.
int rollUid(int kind, Random& random);
/// Everything but the uid.
ActorStats rollMonster(int kind, int level, Variant variant, Difficulty difficulty, Random& random);
/// The same for a companion, a summon or an allied fighter.
ActorStats rollAlly(int kind, int level, Difficulty difficulty, Random& random);

/// Lays (sign 1) or lifts (sign -1) one effect of a curse ("bùa").
void updateBuaMonter(ActorStats& stats, const SkillEffect& effect, int level, int sign);
/// The same for all four effects of the skill.
void updateBuaMonter(ActorStats& stats, const SkillObjectOpen& curse, int level, int sign);

}  // namespace velor
