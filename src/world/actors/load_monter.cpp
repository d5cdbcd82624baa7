/*
 * Turns the actors of a map into encoded XML records and back. Two tables pair each stored key
 * with a member of `ActorStats`, and saving and loading both run through them, so the two
 * directions stay matched. Saving passes over the dead and the kinds that are not kept, and stamps
 * each record with an expiry; loading drops the records whose expiry has passed. The boss time
 * lies in the enemies' file but outside the records, and `saveMonter` writes a new file without
 * it, so `saveTimeboss` has to come after `saveMonter`.
 */
#include "world/actors/load_monter.h"

#include <array>

#include "core/gameplay_delegate.h"
#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/settings.h"
#include "engine/strings.h"

namespace velor {
namespace {

// Ties an attribute to a member through a pointer to member, so one loop can write or read them
// all. `absent` is what loading gives when a record lacks the attribute.
struct NumberField {
    const char* key;
    int ActorStats::*member;
    int absent = 0;
};

// The keys are the file format: after a rename, records already written load with the `absent`
// value. A number of `ActorStats` without a row here is not stored and comes back at its default.
constexpr std::array kNumbers{
    NumberField{"i", &ActorStats::kind},
    NumberField{"l", &ActorStats::level},
    NumberField{"r", &ActorStats::uid},
    NumberField{"u1", &ActorStats::attack},
    NumberField{"u2", &ActorStats::maxHp},
    NumberField{"u9", &ActorStats::defencePct},
    NumberField{"u19", &ActorStats::statusVuln},
    NumberField{"u24", &ActorStats::statusTime},
    NumberField{"u8", &ActorStats::moveSpeed},
    NumberField{"u15", &ActorStats::attackDelay},
    NumberField{"u16", &ActorStats::u16},
    NumberField{"u35", &ActorStats::hpRegen},
    NumberField{"u34", &ActorStats::statusTime2},
    NumberField{"u5", &ActorStats::critPct},
    NumberField{"u29", &ActorStats::reflect},
    NumberField{"u6", &ActorStats::hit},
    NumberField{"u7", &ActorStats::evasion},
    NumberField{"us", &ActorStats::chaseDelay, 200},
    NumberField{"um", &ActorStats::wanderDelay, 200},
    NumberField{"skd", &ActorStats::skillId},
    NumberField{"hp", &ActorStats::hp},
};

struct FlagField {
    const char* key;
    bool ActorStats::*member;
};

constexpr std::array kFlags{FlagField{"ista", &ActorStats::isChampion}, FlagField{"isb", &ActorStats::isBoss},
                            FlagField{"iss", &ActorStats::isElite}, FlagField{"isp", &ActorStats::isHeroLike}};

// Used on each actor's record and also on the boss element.
constexpr const char* kExpiry = "t";
constexpr const char* kBoss = "boss";

std::string monsterSaveFile(int mapId) {
    return formatText("\\velormonter_en_%d.xml", mapId);
}

std::string mapHeroSaveFile(int mapId) {
    return formatText("\\velormaphero_en_%d.xml", mapId);
}

bool isKeptEnemy(const ActorStats& stats) {
    using namespace monsterid;
    return !isOneOf(stats.kind, kRabbit, kUncapped, kSorcerer, kAssassin);
}

// Stricter than the rule for enemies: an ally must be hero-like as well as not listed here, while
// an enemy is kept unless it is listed.
bool isKeptAlly(const ActorStats& stats) {
    using namespace monsterid;
    return stats.isHeroLike && !isOneOf(stats.kind, kMiniBoss, kSorcerer, kAssassin, kPassingAlly, kBlueCompanion,
                                        kBlackCompanion, kMountCompanion, kSummonedGhoul, kSummonedGolem,
                                        kSummonedDrake, kSummonedHound, kSummonedSoldier, kSummonedFiend);
}

SaveForm formOf(const std::vector<StoredActor>& actors, bool (*isKept)(const ActorStats&), UnixTime expiry) {
    SaveForm form;
    for (const StoredActor& actor : actors) {
        // `actorsIn` tests `hp` again, because a record without that attribute reads as 0.
        if (actor.stats.hp <= 0 || !isKept(actor.stats)) continue;
        pugi::xml_node record = form.append();
        for (const NumberField& field : kNumbers) record.append_attribute(field.key) = actor.stats.*field.member;
        // Read back with `as_int`, which drops a fraction: 120.7 returns as 120.
        record.append_attribute("__x") = actor.at.x;
        record.append_attribute("__y") = actor.at.y;
        for (const FlagField& field : kFlags) record.append_attribute(field.key) = actor.stats.*field.member;
        record.append_attribute(kExpiry) = static_cast<std::uint32_t>(expiry);
    }
    return form;
}

std::vector<StoredActor> actorsIn(const SaveForm& form, UnixTime now) {
    std::vector<StoredActor> actors;
    for (const pugi::xml_node record : form.records()) {
        StoredActor actor{.stats = {}, .at = Vec2(record.attribute("__x").as_int(), record.attribute("__y").as_int())};
        for (const NumberField& field : kNumbers) {
            actor.stats.*field.member = record.attribute(field.key).as_int(field.absent);
        }
        for (const FlagField& field : kFlags) actor.stats.*field.member = record.attribute(field.key).as_bool();
        // The expiry second itself still counts: a record stamped 13600 loads at 13600 and is
        // dropped at 13601. A record without a stamp reads as 0 and so has expired.
        if (actor.stats.hp > 0 && UnixTime{record.attribute(kExpiry).as_uint()} >= now) actors.push_back(actor);
    }
    return actors;
}

SaveForm read(const Files& files, const std::string& name, const std::string& key) {
    return SaveForm::decode(files.read(name).value_or(""), key);
}

}  // namespace

// Reads the clock once. An object that is kept goes on stamping and checking with the time at
// which it was made.
LoadMonter::LoadMonter(GameplayDelegate& game)
    : LoadMonter(game.files(), game.settings().get("mapFileKey"), game.clock().now()) {}

LoadMonter::Monsters LoadMonter::loadMonter(int mapId, std::uint32_t lastBossTime) const {
    const SaveForm form = read(files_, monsterSaveFile(mapId), key_);
    // A missing boss element or attribute gives 0, which is a boss time long past.
    Monsters monsters{actorsIn(form, now_), form.root().parent().child(kBoss).attribute(kExpiry).as_uint()};
    // The file is shared but `lastBossTime` belongs to one character, so the dragon is taken out
    // of the returned list only and stays in the file for others. Both conditions must hold: a
    // dragon that is not a boss remains.
    if (UnixTime{lastBossTime} > now_) {
        std::erase_if(monsters.actors, [](const StoredActor& actor) {
            return actor.stats.isBoss && actor.stats.kind == monsterid::kWorldDragon;
        });
    }
    return monsters;
}

std::vector<StoredActor> LoadMonter::loadHero(int mapId) const {
    return actorsIn(read(files_, mapHeroSaveFile(mapId), key_), now_);
}

void LoadMonter::saveMonter(int mapId, const std::vector<StoredActor>& enemies) {
    // Every actor saved gets the full time again, even one that was itself loaded from this file.
    files_.write(monsterSaveFile(mapId), formOf(enemies, isKeptEnemy, now_ + kKeepSeconds).encode(key_));
}

void LoadMonter::saveHero(int mapId, const std::vector<StoredActor>& allies) {
    files_.write(mapHeroSaveFile(mapId), formOf(allies, isKeptAlly, now_ + kKeepSeconds).encode(key_));
}

// Writes the records back as they were read, each with its old expiry; only the boss element
// changes.
void LoadMonter::saveTimeboss(int mapId, UnixTime until) {
    const SaveForm form = read(files_, monsterSaveFile(mapId), key_);
    if (!form.isReadable()) return;
    // The boss stands beside the root element, not in it.
    pugi::xml_node document = form.root().parent();
    // `child(kBoss)` finds the first such element, so an old one left in place would hide the new
    // time.
    document.remove_child(kBoss);
    document.append_child(kBoss).append_attribute(kExpiry) = static_cast<std::uint32_t>(until);
    files_.write(monsterSaveFile(mapId), form.encode(key_));
}

std::vector<StoredActor> toStored(const ActorList& actors, const PlayerClass& player) {
    std::vector<StoredActor> stored;
    for (const MonterObject* actor : actors) {
        // A copy of the stats alone, so lifting the curses below leaves the living actor cursed.
        // The slots in `debuffs` are not stored, and a curse left in the numbers would have
        // nothing to end it after loading.
        ActorStats stats = *actor;
        for (const Debuff& debuff : actor->debuffs) {
            const SkillObjectOpen* curse = debuff.ticksLeft > 0 ? player.skillOpens.find(debuff.skillId) : nullptr;
            if (curse) updateBuaMonter(stats, *curse, debuff.level, -1);
        }
        stored.push_back({stats, actor->position()});
    }
    return stored;
}

}  // namespace velor
