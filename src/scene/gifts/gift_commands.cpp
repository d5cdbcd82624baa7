/*
 * Carries out the command that a gift's gold number stands for. The prison commands are handled
 * alone and end the gift; any other number passes through one switch for the character's standing,
 * one for repairs and one for the hero, and then on to the item commands. Each switch ignores what
 * it does not know, so a plain amount of gold runs through without effect. Changes to the
 * character in play can mostly rely on the caller's seal, while skills and other characters are
 * sealed here.
 */
#include "scene/gifts/gift_commands.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/maps.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/rebirth.h"
#include "rules/skill_points.h"
#include "rules/tallies.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "save/save_game.h"
#include "scene/city.h"
#include "scene/gifts/gift_items.h"
#include "scene/hero/hero_figure.h"
#include "scene/services/attendance.h"
#include "world/world.h"

namespace velor {
namespace {

using enum GiftCommand;

constexpr int kHonour = 2000;
constexpr int kGrantsOfThatHonour = 400;
constexpr int kFullMeridian = 1000;
constexpr int kAllAttendances = 3000;
constexpr int kAllChests = 10;
// 10,000 seconds are 2 hours, 46 minutes and 40 seconds.
constexpr int kPrisonSeconds = 10'000;
constexpr int kVersionAfterUnbindAll = 36063;
constexpr int kVersionAfterUnbind = 36029;

void changeStanding(CharObject& character, const Gift& gift) {
    switch (gift.command()) {
        case LiftLock:
            character.isLocked = false;
            character.lockId = -1;
            break;
        case ClearAllowances: character.cc20 = character.cc50 = 0; break;
        case ClearCcnm: character.ccnm = 0; break;
        case SetIsgr2: character.isgr2 = true; break;
        case ClearStanding:
            character.serverChecked = false;
            character.cc20 = character.cc50 = character.ccnm = 0;
            character.isgr2 = true;
            break;
        case ClearServerCheck: character.serverChecked = false; break;
        case SetLockId: character.lockId = gift.lockId; break;
        case EndFavour: character.isfake2 = false; break;
        case Favour:
            character.isfake2 = true;
            // Comes after the flag, because `getLdsc` is given the whole character and should see
            // it as it will be stored.
            character.ldsc = getLdsc(character);
            break;
        case SetIsar2: character.isar2 = true; break;
        case ClearIsar2: character.isar2 = false; break;
        case ClearWaits: character.nextAttendanceTime = character.t306 = 0; break;
        case ResetCampaign:
            character.campaignZone = 0;
            character.campaignRound = 1;
            break;
        case ClearMinutesPlayed: character.hig = 0; break;
        default: break;
    }
}

void unbind(CharObject& character, UnixTime now, int dataVersion) {
    character.boundAccountId = 0;
    character.createTime = static_cast<std::uint32_t>(now);
    character.dataVersion = dataVersion;
    // The seal comes last, so that it is taken over the values just written. `repair` also calls
    // this for characters other than the one in play, so it is not left to the end of the gift.
    sealAfresh(character);
}

void liftVoidMark(CharObject& character) {
    character.ldsc = getLdsc(character);
    reseal(character);
}

void showIdentity(const World& world) {
    const CharObject& character = world.character();
    world.say(ChatColour::Magenta, "-----------hero------------");
    world.say(ChatColour::Magenta, character.name);
    world.say(ChatColour::Magenta,
              formatText("%d-%d-%d", character.boundAccountId, character.dataVersion, character.createTime));
}

void removeChests(city& scene, int which) {
    // Numbers the chests from 101 in the order of `kOwnChests`, so that order must match the
    // repair commands. With `which` at 102 the first chest compares with 101 and stays, the second
    // matches and is emptied, and the third compares with 103 and stays. With 10 each of them
    // matches, and any other number empties none.
    int command = raw(RepairFirstChest);
    for (const Location chest : save_file::kOwnChests) {
        if (isOneOf(which, command++, kAllChests)) {
            // The file is overwritten with empty text rather than deleted.
            scene.game().saves().writeFile(save_file::chest(scene.character().slotId, chest), "");
        }
    }
}

void repair(city& scene, const Gift& gift) {
    PlayerClass& player = scene.player();
    const UnixTime now = scene.game().clock().now();
    switch (gift.command()) {
        case RepairFirstChest: player.chestCounter2 = kChestRepairValue; break;
        case RepairSecondChest: player.chestCounter22 = kChestRepairValue; break;
        case RepairThirdChest: player.chestCounter22222 = kChestRepairValue; break;
        case RemoveChests: removeChests(scene, gift.money); break;
        case ResetBattleLevel:
            // This value belongs to the player and not to a character, so the settings are written
            // at once.
            player.fix54 = 0;
            scene.game().saveConfig();
            break;
        case UnbindAll:
            for (CharObject& character : player.characters) {
                // A character whose check values do not hold is passed over: `unbind` seals
                // afresh, and would give altered data a matching seal.
                if (!character.isEmpty() && isSealed(character)) unbind(character, now, kVersionAfterUnbindAll);
            }
            break;
        // Needs no such test, as the gift runs on a sealed character.
        case Unbind: unbind(scene.character(), now, kVersionAfterUnbind); break;
        case ShowIdentity: showIdentity(scene.world()); break;
        case LiftVoidMarks:
            for (CharObject& character : player.characters) {
                if (!character.isEmpty() && hasLiftableVoidMark(character)) liftVoidMark(character);
            }
            break;
        default: break;
    }
}

/// `levelFor` gives a skill's new level, or nothing to leave it.
void setSkillLevels(city& scene, std::optional<int> (*levelFor)(const SkillObjectOpen&)) {
    for (const SkillPtr& skill : scene.player().learnedSkills) {
        const SkillObjectOpen* definition = scene.player().skillOpens.find(skill->skillId);
        // A learned skill without a definition is treated like one that the rule leaves alone.
        const std::optional<int> level = definition ? levelFor(*definition) : std::nullopt;
        if (!level) continue;
        skill->level = *level;
        // Each skill carries its own seal, so it is renewed along with the level.
        scene.game().reseal(*skill);
    }
}

std::optional<int> maxIfHigh(const SkillObjectOpen& skill) {
    // A skill of level 90 or 120 counts whatever its type, but one of level 150 only if it is an
    // attack. A level 150 skill of another type therefore keeps the level it has.
    const bool isHigh =
        isOneOf(skill.requiredLevel, 90, 120) || (skill.requiredLevel == 150 && isAttack(skill.skillType));
    return isHigh ? std::optional(skill.maxLevel) : std::nullopt;
}

std::optional<int> tenIfOfLevel120(const SkillObjectOpen& skill) {
    return skill.requiredLevel == 120 ? std::optional(10) : std::nullopt;
}

void setMasterTier(city& scene, int tier) {
    PlayerClass& player = scene.player();
    // Tier and resets must fit each other, so a tier that the hero's resets do not allow is
    // refused, as is one out of range. The refusal is silent. Zero is in range: a gift without
    // money asks for tier 0.
    if (!isBetween(tier, 0, kMaxMasterTier) || lacksTierForResets(player.hero().resets, tier)) return;
    player.hero().masterTier = tier;
    flashHero(scene);
    const bool hasMasterSkills = std::ranges::any_of(player.learnedSkills, [&player](const SkillPtr& skill) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        return definition && class_code::isMaster(definition->classCode);
    });
    // The master skills are granted only to a hero who knows none, so running the command twice
    // does not grant them again. Moving to another tier takes no learned skill away.
    if (tier == kTierOfMasterSkills && !hasMasterSkills) grantMasterSkills(player);
}

void setResets(city& scene, int resets) {
    HeroObject& hero = scene.character().hero;
    // The same rule as in `setMasterTier`, seen from the other side: here the tier is fixed and
    // the new resets must suit it.
    if (!isBetween(resets, 0, kMostResets) || lacksTierForResets(resets, hero.masterTier)) return;
    hero.resets = resets;
    sealAfresh(scene.character());
    flashHero(scene);
}

void changeHero(city& scene, const Gift& gift) {
    GameplayDelegate& game = scene.game();
    CharObject& character = scene.character();
    switch (gift.command()) {
        case Honour:
            // The wallet may refuse the amount. The grants are counted only once it has been paid,
            // so that the count and the wallet stay in step.
            if (game.changeWallet(WalletKind::Honour, kHonour, WalletCode::OnlineGiftCode)) {
                countGrants(character.cc20, kGrantsOfThatHonour);
            }
            break;
        case FullMeridians: character.hero.meridians.fill(kFullMeridian); break;
        case MaxHighSkills: setSkillLevels(scene, maxIfHigh); break;
        case RaiseLevel120Skills: setSkillLevels(scene, tenIfOfLevel120); break;
        case AllAttendances:
            character.adsWatched = kAllAttendances;
            // The new count is sealed before the milestones are worked through with it.
            game.resealCharacter();
            reachAttendanceMilestones(game, character.adsWatched);
            break;
        case SetMasterTier: setMasterTier(scene, gift.money); break;
        case SetResets: setResets(scene, gift.money); break;
        case Achievement: game.checkArchi(achievement::kGiftCode, true, true); break;
        default: break;
    }
}

void movePrisoner(city& scene, GiftCommand command) {
    CharObject& character = scene.character();
    if (command == Pardon) character.hero.bc = 0;
    character.lastSeenTime =
        static_cast<std::uint32_t>(scene.game().clock().now() + (command == Imprison ? kPrisonSeconds : 0));
    scene.game().resealCharacter();
    // Imprison ends with the stored time; the hero is not moved from here.
    if (command == Imprison) return;
    // The timer is taken off before the move, so no countdown goes along to the town.
    scene.world().mapTimer = World::kNoTimer;
    scene.world().goTo(mapid::kMainTown);
}

}  // namespace

bool runGiftCommand(city& scene, const Gift& gift) {
    if (isOneOf(gift.command(), Release, Imprison, Pardon)) {
        movePrisoner(scene, gift.command());
        return false;
    }
    // Each passes over the commands that are not its own.
    changeStanding(scene.character(), gift);
    repair(scene, gift);
    changeHero(scene, gift);
    // The item commands come last and alone decide the answer, as the steps before them report
    // nothing.
    return runItemCommand(scene, gift);
}

}  // namespace velor
