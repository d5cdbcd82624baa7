// Each instance from its NPC's offer to the town after it: auto-play fights, and a finger does the rest.
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "engine/strings.h"
#include "support/world_fixture.h"

namespace velor {
namespace {

struct Outing {
    const char* name;
    int service;
    int mapId;
    int endsOn;  ///< The map that a win leads to.
};

void PrintTo(const Outing& outing, std::ostream* out) {
    *out << outing.name;
}

class InstanceRuns : public WorldFixture, public testing::WithParamInterface<Outing> {
protected:
    /// The hero has no gear, so one blow must be enough, and no blow may be the hero's last.
    void evenTheOdds() {
        for (MonterObject* enemy : map().enemies) {
            enemy->hp = 1;
            enemy->hpRegen = enemy->attack = enemy->evasion = 0;
        }
        changeVital(world(), Vital::Hp, world().host.bars().hp().max);
    }

    /// A tap may pick up loot instead; the next round then tries again.
    void tapWhatWaits() {
        if (!map().portals.empty()) return tapObject(*map().portals.front());
        const MapObject* altar = map().findNpc(npcid::kAltar);
        if (!altar) return;
        tapObject(*altar);
        driver.wait(0.5f);
        if (!isOpen(WindowTag::Npc)) return;
        // A dormant turret may stand in front of the altar.
        const std::string& name = world().npcName(map().lastHit->kind);
        EXPECT_TRUE(play(formatText("tap \"%s %s\"", game().getText(Text::Activate), name)));
    }

    /// Takes the reward if a result has come up.
    void claimResult() {
        if (!isOpen(WindowTag::BattleTable)) return;
        const int gold = character().gold;
        ASSERT_TRUE(play("wait 0.5\ntap \"Claim\""));
        EXPECT_GT(character().gold, gold);
        ++claims;
    }

    int claims = 0;
};

TEST_P(InstanceRuns, PlayToTheirEnd) {
    const Outing& outing = GetParam();
    ASSERT_TRUE(start(kHeroClasses[static_cast<std::size_t>(outing.mapId) % kHeroClasses.size()], 250));
    joinFaction(mapid::kLastFaction);
    ASSERT_TRUE(play(formatText("service %d\nauto on", outing.service)));
    ASSERT_EQ(map().id(), outing.mapId);
    // Only time ends these, and one minute is like the next.
    if (map().nodeType() == maptype::kRankedBattle) world().mapTimer /= 5;

    while (inWorld() && map().id() == outing.mapId && !HasFailure()) {
        ASSERT_GT(world().mapTimer, 0);
        evenTheOdds();
        tapWhatWaits();
        driver.wait(1);
        claimResult();
    }
    ASSERT_TRUE(inWorld());
    EXPECT_EQ(map().id(), outing.endsOn);
    EXPECT_EQ(claims, isOneOf(outing.mapId, mapid::kArena, mapid::kBattlefield, mapid::kClanWar) ? 1 : 0);
    EXPECT_TRUE(worldAnswers());
    EXPECT_TRUE(restart());
}

using namespace mapid;
using namespace serviceid;

const Outing kOutings[] = {
    {"BossChain", kEnterBossChain, kBossChain, kMainTown},
    {"Arena", kEnterArena, kArena, kMainTown},
    {"FighterWaves", kEnterFighterWaves, kFighterWaves, kMainTown},
    {"Fortress", kEnterFortress, kFortress, kMainTown},
    {"Mirror", kEnterMirror, kMirror, kMainTown},
    {"Antechamber", kEnterAntechamber, kAntechamber, kHuntingGround},
    {"DragonTrial", kEnterDragonTrial, kDragonTrial, kMainTown},
    {"Duels", kEnterDuels, kDuels, kMainTown},
    {"Battlefield", kEnterBattlefield, kBattlefield, kForestTown},
    {"ClanWar", kEnterClanWar, kClanWar, kForestTown},
    {"Warlords", kEnterWarlords, kWarlords, kMainTown},
    {"Betrayal", kEnterBetrayal, kBetrayal, kMainTown},
    {"Siege", kEnterSiege, kSiege, kFrontierTown},
    {"GuardianSiege", kEnterGuardianSiege, kGuardianSiege, kFrontierTown},
    {"StatueDefence", kEnterStatueDefence, kStatueDefence, kFrontierTown},
    {"FactionBattle", kEnterFactionBattle, kFactionBattle, kLastFaction},
};

INSTANTIATE_TEST_SUITE_P(, InstanceRuns, testing::ValuesIn(kOutings), testing::PrintToStringParamName());

}  // namespace
}  // namespace velor
