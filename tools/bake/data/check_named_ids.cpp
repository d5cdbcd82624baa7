/*
 * Makes sure that ids which the game's code names as constants have a row in the tables, since a
 * lookup by such a constant has no other row to fall back on. The lists are written as single ids
 * and runs, grouped by table, and one function walks them and reports each id without a row. The
 * groups do not depend on each other, so their order is free.
 */
#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/achievements.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"
#include "core/ids/skills.h"

namespace velor {
namespace {

/// One id, or all from the first to the last.
struct IdRun {
    // Left implicit so that a bare constant in a list turns into a run of one. Marked explicit, it
    // would stop the lists below from compiling.
    constexpr IdRun(int only) : first(only), last(only) {}
    constexpr IdRun(int from, int to) : first(from), last(to) {}

    int first;
    int last;
};

void require(const GameTables& tables, DataKind kind, std::initializer_list<IdRun> runs) {
    for (const IdRun& run : runs) {
        // Both ends are included: {311, 324} asks for 14 ids. A run whose ends are swapped would
        // check nothing and report nothing, so the lower id has to come first.
        for (int id = run.first; id <= run.last; ++id) {
            if (tables.find(kind, id)) continue;
            // The walk goes on after a gap, so one bake names all the rows that are absent.
            tables.fail(kind, fmt::format("the game needs {} {}", GameTables::nounOf(kind), id));
        }
    }
}

// clang-format off
void requireItems(const GameTables& tables) {
    using namespace item;
    // A pair in braces covers the ids between its ends too, including those without a constant in
    // this list. Where the end is a constant plus a number, as in kRecipeFamilyB + 4, the run
    // reaches that many ids past the constant.
    require(tables, DataKind::Item, {
        kPlainArmour, kStarterBoots, kMageRewardArmour, kGiftArmourA, kKnightRewardArmour, kGiftArmourB, kGiftArmourC,
        kArcherRewardArmour, kSpellbladeRewardArmour, kBrawlerRewardArmour, kVideoPrizeArmour,
        {kRecipeFamilyA, kRecipeFamilyB + 4}, {kRecipeFamilyC, kRecipeFamilyD + 3}, {kStarterStaff, kStarterSword},
        kRewardSword, kStarterBow, kRewardBow, kRewardSceptre, kRewardWand, kRewardClaws, {kPlainShield, kSummonerOrb},
        kForgedRelic, kEventTrinket, kGiftTrinket, {kFirstResistRing, kLastResistRing}, kPlainAmulet,
        kSetRingA, kSetRingB, kSetSword, kSetBow, {kWings1A, kWings3B}, {kGuardCompanion, kMount}, kSkillTalisman,
        kOptionTalisman, {kFirstCharm, kFactionFragment}, {kVitalCharm, kSkillCharm}, {kFirstSoul, kLastSoul},
        {kSkillBook, kExtraChestKey}, {kFirstPotion, kStaminaPotion}, kExpBooster, kLuckBooster, kPetBooster,
        kReturnScroll, kWheelTreasure, {kSkillReset, kPetReset}, {kForgeStone, kProtectionCharm}, kPowerShard,
        kOptionShard, kEnergyPill, {kScoreToken, kPhysicalCatalystB}, {kSocketMould, kLastRawSocketStone},
        {kFirstSocketJewel, kLastSocketJewel}, {kRecipeMaterial1, kRecipeMaterial7}, kRecipe,
        {kEventToken1, kEventToken3}, {kBossSummon, kAllySummon}, kInstanceTicket, {kChestKey, kWheelCurio}, kSetStone,
        kSkillVolume, {kRebirthMaterial1, kRebirthMaterial4}});
}

void requireSkills(const GameTables& tables) {
    using namespace skill;
    // The offsets differ in where they start: the run on kLevel120Base begins one past the base
    // and has seven ids, while the one on kFirstSealSkill includes the first and has five.
    require(tables, DataKind::Skill, {
        // The attacks of companions, pets and monsters
        kFireBurst, kEnergyBolt, kCompanionShot, kCurlingSpirits, kIceShards, kOrbitingBlades, kBladeRain, kBlastArrow,
        kVolley, kArrowRain, {kSlashFan, kStormStar}, kBendingArcs, kSnakingShots, kPulsingOrbs, kChainLightning,
        kPetFallbackAttack,
        // What items, factions and meridians grant or raise
        kOrbSkillA, kOrbSkillB, kOrbSkillC, kStunRing, kShatterShot, {kLevel120Base + 1, kLevel120Base + 7}, {311, 324},
        329, 330, {kGreatBurstShot, 356}, {kFirstSealSkill, kFirstSealSkill + 4}, {kFirstRelicSkill, kGiftTrinketSkill},
        kFactionFrenzy, kDecreeBlessing, {kFirstWeaponMastery, kWingMastery}, kMeridian, kBossCurse,
        {kFactionStorm, kMountMagic}});
}

void requireMaps(const GameTables& tables) {
    using namespace mapid;
    // The using directives stay inside the functions because the namespaces share names: kTower is
    // a map here and a monster below, and kTraveller is both a monster and an NPC.
    require(tables, DataKind::World, {
        {kMainTown, kFrontierTown}, {kTicketHunt, kBattlefield}, {kClanWar, kSiege}, {kGuardianSiege, kTower},
        {kEscort, kFactionBattle}, kAssassinPass, {kFirstFaction, kLastFaction}, kPrison});
}

void requireMonsters(const GameTables& tables) {
    using namespace monsterid;
    require(tables, DataKind::Monster, {
        {kFirstHeroFigure, kLastHeroFigure}, {kFirstBountyTarget, kLastBountyTarget}, kRabbit, kHexer,
        {kTower, kTurret}, kTraveller, kFactionDragon, {kBlueCompanion, kMountCompanion}});
}

void requireNpcs(const GameTables& tables) {
    using namespace npcid;
    require(tables, DataKind::Npc, {
        kSmith, {kOptionSmith, kSiegeHost}, kMapChest, kArenaHost, kHuntHost, kBattleHost, kMerchant, kTraveller,
        kDormantTurret, kAltar, kWingSmith, kCollector});
}
// clang-format on

}  // namespace

void checkNamedIds(const GameTables& tables) {
    // The build reads this list out of core/ids/texts.h.
    require(tables, DataKind::Text, {VELOR_TEXT_IDS});
    // The hero classes are taken to be numbered from 1 without a gap, so their count is also the
    // last id.
    require(tables, DataKind::Hero, {{1, static_cast<int>(kHeroClasses.size())}});
    // Two runs, so an id lying between kGiftCode and kFirstPurchase is not asked for. The second
    // ends at the last entry of the milestones, which has to hold their highest id; a milestone
    // appended there is covered without a change here.
    require(tables, DataKind::Achievement,
            {{achievement::kMasterTier1, achievement::kGiftCode},
             {achievement::kFirstPurchase, achievement::kAttendanceMilestones.back().id}});
    requireItems(tables);
    requireSkills(tables);
    requireMaps(tables);
    requireMonsters(tables);
    requireNpcs(tables);
}

}  // namespace velor
