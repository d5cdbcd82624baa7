// The instances of waves, in which two allies join each wave and its last kill opens the portal to the next.
// `mapKillCount` is the wave.
#include "core/ids/map_places.h"
#include "world/loot/gear_pick.h"
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

// Class and place are drawn anew for each fighter, while the level is shared.
void addThreeEnemies(World& world, int level, Stance stance = Stance::Fighting) {
    for (int i = 0; i < 3; ++i) addFighter(world, Side::Enemy, {randomClass(world), level, innerPoint(world)}, stance);
}

void addTwoAllies(World& world, int level) {
    for (int i = 0; i < 2; ++i) addFighter(world, Side::Ally, {randomClass(world), level, widePoint(world)});
}

// The turrets stand 400 from the centre on the four axes. They join the enemies, so they have to
// fall too before a wave counts as cleared.
void addFourTurrets(World& world, int level) {
    for (const Vec2 offset : {Vec2{0, 400}, Vec2{400, 0}, Vec2{0, -400}, Vec2{-400, 0}}) {
        addBoss(world, {monsterid::kTurret, level, world.map.centre() + offset});
    }
}

/// What the master of a siege leaves: the gear if the one draw finds it, else rarely the stone, else a booster.
int masterPrize(World& world, const GearPick& gear, int rareStone) {
    // The roll for the stone is made only when no gear was found: 2% of those cases give the
    // stone, the rest a booster.
    if (const int picked = pickGear(world.player, world.random, gear)) return picked;
    return world.random.unit() < 0.02f ? rareStone : item::kExpBooster;
}

// Runs the course that the wave instances share, and leaves to them who comes and what is paid.
// Arriving counts the wave up and fills the map; the last kill opens a portal to the same map, and
// going through it arrives again. After the last wave the portal leads out instead. `arrive` and
// `kill` are final, so a new instance changes only its Course and the private hooks.
class Waves : public MapRules {
protected:
    struct Course {
        // Waves are numbered from 1, so this is also the number of the last one.
        int waves;
        int masterKind;  ///< The boss of the last wave, who has a prize of its own.
        int exitMapId;
        int honour;
        bool callsNextWave = true;  ///< In the chat.
    };

    explicit Waves(const Course& course) : course_(course) {}
    ~Waves() = default;

    bool isLast(int wave) const { return wave == course_.waves; }

private:
    virtual void addWave(World& world, int wave) const = 0;
    /// For clearing any wave but the last.
    virtual int wavePrize(int wave) const = 0;
    virtual int prizeOfMaster(World& world) const = 0;
    virtual Vec2 portalPlace(const World& world) const { return world.map.centre(); }

    int reentryMinutes() const final { return 30; }

    void arrive(World& world) const final {
        // Counted before the wave is added, so the first wave is 1, and during the fight
        // `mapKillCount` is the wave on the map. The turretsCurse overrides rely on that.
        const int wave = ++world.player.mapKillCount;
        addWave(world, wave);
        sayStage(world, ChatColour::Magenta, wave);
    }

    KillReward kill(World& world, MonterObject& victim) const final {
        const int wave = world.player.mapKillCount;
        KillReward reward = KillReward::questOnly();
        // With five waves, the last kill of waves 1 to 4 opens the next wave, and that of wave 5
        // ends the instance. No wave prize is paid for the last wave.
        if (isLastEnemy(world) && wave >= course_.waves) {
            finishInstance(world, course_.exitMapId, portalPlace(world), course_.honour);
        } else if (isLastEnemy(world)) {
            // The portal leads to this very map, which is what makes `arrive` run again.
            world.map.addPlaceToMap(world.map.id(), portalPlace(world));
            if (course_.callsNextWave) sayStage(world, ChatColour::Yellow, wave + 1);
            reward = KillReward::item(wavePrize(wave));
        }
        // Decided by the victim's kind alone, so the master pays its prize whether or not it is
        // the last to fall. It replaces the reward set above.
        return victim.kind == course_.masterKind ? KillReward::item(prizeOfMaster(world)) : reward;
    }

    Course course_;
};

// The plainest course: it has no turrets, and its prizes are fixed.
class FighterWaves final : public Waves {
public:
    FighterWaves()
        : Waves({.waves = 5,
                 .masterKind = monsterid::kStatue,
                 .exitMapId = mapid::kMainTown,
                 .honour = 5,
                 .callsNextWave = false}) {}

private:
    int timeLimit() const override { return 2400; }
    int wavePrize(int) const override { return item::kExpBooster; }
    int prizeOfMaster(World&) const override { return item::kSocketMould; }

    void addWave(World& world, int wave) const override {
        // Enemies go from level 60 in wave 1 to 100 in wave 5, with the allies 10 below them
        // throughout.
        addThreeEnemies(world, 50 + 10 * wave);
        addTwoAllies(world, 40 + 10 * wave);
        // The statue's level comes from the map's own requirement and not from the wave.
        if (isLast(wave))
            addBoss(world, {monsterid::kStatue, world.map.world->requiredLevel, mapplace::kFighterWavesBoss});
    }
};

/// Each wave has turrets and a tower, and its fighters wait at first.
class Fortress final : public Waves {
public:
    Fortress() : Waves({.waves = 12, .masterKind = monsterid::kChief, .exitMapId = mapid::kMainTown, .honour = 5}) {}

private:
    int timeLimit() const override { return 3600; }
    // The count is that of the wave being fought, so the curse covers waves 10 to 12.
    bool turretsCurse(const World& world) const override { return world.player.mapKillCount >= 10; }
    // Clearing waves 1 and 2 gives a shard, and waves 3 to 11 a pill.
    int wavePrize(int wave) const override { return wave > 2 ? item::kEnergyPill : item::kOptionShard; }
    int prizeOfMaster(World& world) const override {
        return masterPrize(world, {item_level::kMaster, ItemKind::Weapon, ItemKind::Weapon}, item::kSureStone);
    }

    void addWave(World& world, int wave) const override {
        // They wait until a tick wakes them, which gives the hero a few seconds to prepare. Levels
        // run from 45 in wave 1 to 100 in wave 12, with the allies 5 below.
        addThreeEnemies(world, 40 + 5 * wave, Stance::Waiting);
        addTwoAllies(world, 35 + 5 * wave);
        if (isLast(wave)) addBoss(world, {monsterid::kChief, 100, world.map.centre()});
        // One or two turrets up to wave 4, two to four after that. Their level rises from 25 to
        // 80.
        const int turrets = wave <= 4 ? 1 + world.random.below(2) : 2 + world.random.below(3);
        for (int i = 0; i < turrets; ++i) addBoss(world, {monsterid::kTurret, 5 * wave + 20, widePoint(world)});
        addStructure(world, Side::Enemy, {monsterid::kTower, 100, world.map.centre()});
    }

    void tick(World& world) const override {
        if (world.map.enemies.empty() || wakeAll(world, Side::Enemy)) return;
        world.say(ChatColour::Orange, formatText("%s %s", world.mapName(), world.text(Text::Attack)));
    }
};

// Shared by both sieges. The last wave does not ask for it, so it serves waves 1 to 4.
int siegeWavePrize(int wave) {
    return wave <= 2 ? item::kLuckBooster : item::kExpBooster;
}

class Siege final : public Waves {
public:
    Siege() : Waves({.waves = 5, .masterKind = monsterid::kHexer, .exitMapId = mapid::kFrontierTown, .honour = 5}) {}

private:
    int timeLimit() const override { return 2400; }
    // The first wave is free of the curse; it starts with the second.
    bool turretsCurse(const World& world) const override { return world.player.mapKillCount >= 2; }
    int wavePrize(int wave) const override { return siegeWavePrize(wave); }
    int prizeOfMaster(World& world) const override {
        return masterPrize(world, {item_level::kFine, ItemKind::Weapon, ItemKind::Weapon}, item::kRiskyStone);
    }

    void addWave(World& world, int wave) const override {
        // Wave 1 has enemies at 58, allies at 43 and turrets at 78; wave 5 has 90, 75 and 110.
        addThreeEnemies(world, 50 + 8 * wave);
        // The hexer follows the hero and not the wave: level 100 for a hero below 100, otherwise
        // 120.
        if (isLast(wave)) addBoss(world, {monsterid::kHexer, world.hero().level < 100 ? 100 : 120, innerPoint(world)});
        addTwoAllies(world, 35 + 8 * wave);
        addFourTurrets(world, 70 + 8 * wave);
    }
};

/// A siege with assassins in place of fighters.
class GuardianSiege final : public Waves {
public:
    GuardianSiege()
        : Waves({.waves = 5, .masterKind = monsterid::kDemon, .exitMapId = mapid::kFrontierTown, .honour = 3}) {}

private:
    bool turretsCurse(const World& world) const override { return world.player.mapKillCount >= 3; }
    // Used for the portals between waves as well as for the way out.
    Vec2 portalPlace(const World&) const override { return mapplace::kGuardianSiegeExit; }
    int wavePrize(int wave) const override { return siegeWavePrize(wave); }
    int prizeOfMaster(World& world) const override {
        return masterPrize(world, {item_level::kMaster, ItemKind::Amulet}, item::kRiskyStone);
    }

    void addWave(World& world, int wave) const override {
        // One level for assassins, allies and turrets alike, from 68 in wave 1 to 100 in wave 5.
        // Only the demon stands apart, at 130.
        const int level = 60 + 8 * wave;
        // Two assassins in waves 1 and 2, three in waves 3 and 4, five in the last.
        const int assassins = wave < 3 ? 2 : wave < 5 ? 3 : 5;
        for (int i = 0; i < assassins; ++i) addBoss(world, {monsterid::kAssassin, level, innerPoint(world)});
        if (isLast(wave)) addBoss(world, {monsterid::kDemon, 130, innerPoint(world)});
        addTwoAllies(world, level);
        addFourTurrets(world, level);
    }
};

}  // namespace

const MapRules& fighterWavesRules() {
    return theRules<FighterWaves>();
}

const MapRules& fortressRules() {
    return theRules<Fortress>();
}

const MapRules& siegeRules() {
    return theRules<Siege>();
}

const MapRules& guardianSiegeRules() {
    return theRules<GuardianSiege>();
}

}  // namespace velor
