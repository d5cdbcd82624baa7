/*
 * Saves actors of a map through one loader object and reads them back through another, so whatever
 * survives has gone through the in-memory disk. The given time decides what is too old or not yet
 * due. Shared between calls are the file system, the key and a random source with a fixed seed.
 */
#include "world/actors/load_monter.h"

#include <gtest/gtest.h>

#include "core/ids/monsters.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "engine/random.h"
#include "support/memory_file_system.h"

namespace velor {
namespace {

constexpr int kMap = 19;
constexpr UnixTime kNow = 1'800'000'000;
constexpr const char* kFile = "\\velormonter_en_19.xml";

class MonsterFiles : public testing::Test {
protected:
    // Makes a new loader for each call, with the same key, so nothing can be remembered outside
    // the files.
    LoadMonter at(UnixTime now) { return {files_, "key", now}; }
    std::size_t monstersAt(UnixTime now, std::uint32_t lastBossTime = 0) {
        return at(now).loadMonter(kMap, lastBossTime).actors.size();
    }

    StoredActor actor(int kind, Variant variant = Variant::Plain) {
        ActorStats stats = rollMonster(kind, 90, variant, {}, random_);
        stats.uid = rollUid(kind, random_);
        // The fraction is there to show how positions are stored: 123.75 comes back as 123, cut
        // off and not rounded.
        return {stats, {123.75f, 456}};
    }

    MemoryFileSystem disk_;
    Files files_{disk_, "assets/", "saves/"};
    SeededRandom random_{1};
};

TEST_F(MonsterFiles, KeepEveryStatForExactlyAnHour) {
    StoredActor boss = actor(monsterid::kChief, Variant::Boss);
    // Distinct values in rarely used stats, so that one lost or swapped in the file shows in the
    // comparison.
    boss.stats.hp = 77;
    boss.stats.reflect = 3;
    boss.stats.statusTime2 = 4;
    boss.stats.u16 = 5;
    boss.stats.chaseDelay = 60;
    at(kNow).saveMonter(kMap, {boss});

    const auto restored = at(kNow + 3600).loadMonter(kMap, 0).actors;
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].stats, boss.stats);
    EXPECT_EQ(restored[0].at, Vec2(123, 456));
    // One second past the hour the whole record is dropped.
    EXPECT_EQ(monstersAt(kNow + 3601), 0u);
}

TEST_F(MonsterFiles, LeaveOutTheDeadAndWhatBelongsToOneVisit) {
    StoredActor dead = actor(monsterid::kWolf);
    dead.stats.hp = 0;
    // Of the four, just the last wolf returns. The dead one is of the same kind, so its hp alone
    // makes the difference.
    at(kNow).saveMonter(kMap, {dead, actor(monsterid::kRabbit), actor(monsterid::kAssassin), actor(monsterid::kWolf)});
    EXPECT_EQ(monstersAt(kNow), 1u);

    const StoredActor fighter = actor(raw(HeroClass::Lord), Variant::HeroLike);
    const StoredActor pet = actor(raw(HeroClass::Mage));
    // The companion is left out by its kind although it is HeroLike, and the pet although its kind
    // is a hero class.
    at(kNow).saveHero(kMap, {pet, actor(monsterid::kBlueCompanion, Variant::HeroLike), fighter});
    const auto allies = at(kNow).loadHero(kMap);
    ASSERT_EQ(allies.size(), 1u);
    EXPECT_EQ(allies[0].stats, fighter.stats);
}

TEST_F(MonsterFiles, WithholdTheWorldBossUntilItsTimeHasCome) {
    at(kNow).saveMonter(kMap, {actor(monsterid::kWorldDragon, Variant::Boss), actor(monsterid::kChief, Variant::Boss)});
    // The second argument is the moment from which the world boss may return: one second ahead
    // withholds it, the present moment does not. The other boss is unaffected.
    EXPECT_EQ(monstersAt(kNow, kNow + 1), 1u);
    EXPECT_EQ(monstersAt(kNow, kNow), 2u);
}

TEST_F(MonsterFiles, CarryTheBossTimeUntilTheNextSave) {
    // Without a monster file there is nothing to add the time to, and none is created.
    at(kNow).saveTimeboss(kMap, kNow + 5);
    EXPECT_FALSE(files_.exists(kFile));

    at(kNow).saveMonter(kMap, {actor(monsterid::kWolf)});
    at(kNow).saveTimeboss(kMap, kNow + 5);
    at(kNow).saveTimeboss(kMap, kNow + 9);
    EXPECT_EQ(at(kNow).loadMonter(kMap, 0).bossTime, kNow + 9);
    EXPECT_EQ(monstersAt(kNow), 1u);

    // Saving monsters rewrites the file, so the boss time is lost unless it is saved again
    // afterwards.
    at(kNow).saveMonter(kMap, {});
    EXPECT_EQ(at(kNow).loadMonter(kMap, 0).bossTime, 0u);
}

TEST_F(MonsterFiles, FillInTheDelaysOfAnOlderRecord) {
    // Builds a record by hand with just hp and t, under the loader's own key; hp above 0 and a
    // current time keep it from being dropped as dead or stale.
    SaveForm form;
    pugi::xml_node record = form.append();
    record.append_attribute("hp") = 10;
    record.append_attribute("t") = kNow;
    files_.write(kFile, form.encode("key"));

    const auto restored = at(kNow).loadMonter(kMap, 0).actors;
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].stats.chaseDelay, 200);
    EXPECT_EQ(restored[0].stats.wanderDelay, 200);
}

TEST_F(MonsterFiles, CountAsAbsentWhenDamaged) {
    at(kNow).saveMonter(kMap, {actor(monsterid::kWolf)});
    const std::string whole = *files_.read(kFile);
    for (const std::string& damaged : {std::string(), std::string("<at>"), whole.substr(0, whole.size() / 2)}) {
        files_.write(kFile, damaged);
        // Adding a boss time to a damaged file must not turn it into a readable one.
        at(kNow).saveTimeboss(kMap, kNow + 5);
        EXPECT_EQ(monstersAt(kNow), 0u);
        EXPECT_EQ(at(kNow).loadMonter(kMap, 0).bossTime, 0u);
    }
}

}  // namespace
}  // namespace velor
