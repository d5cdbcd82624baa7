/*
 * Advances the campaign, event scores, the prize tally, and the worn pet and manual. The values
 * live in sealed records, so a change must be followed by a reseal or the next seal check rejects
 * the record. The pet and the manual are found through petValue and growingItemIndex, indices into
 * the worn items that are set to -1 once there is nothing left to gain. The hero's stats are
 * refreshed through the hub when growth may have changed them.
 */
#include "world/loot/progress.h"

#include <algorithm>

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "rules/score_tokens.h"
#include "rules/stats/pet_stats.h"
#include "rules/tallies.h"
#include "save/check_values.h"
#include "world/loot/kill_drops.h"
#include "world/loot/pick_up.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kAssaultsPerNode = 3;
constexpr int kLastZone = 33;

constexpr int kMostPetExp = 1500;
/// The pet comes out at the first of these levels. Each unlocks one of its option lines, from the fifth on.
constexpr std::array kPetGrowthLevels{30, 50, 70};
constexpr int kFirstPetGrowthLine = 5;
constexpr int kPracticePerHit = 3;

void conquerZone(World& world) {
    CharObject& character = world.character();
    // The old zone is compared: winning at 32 moves on to 33, while winning at 33 starts the next
    // round at zone 0.
    if (character.campaignZone++ >= kLastZone) {
        character.campaignZone = 0;
        ++character.campaignRound;
        for (WorldObject& node : world.player.worldObjects) {
            // Nodes with a zone are reset only if sealed, so that a broken seal is not renewed;
            // the main town is reset in any case. Scores are kept, only the assault counts go back
            // to 0.
            if (!(isProgressSealed(node) && node.zone != 0) && node.id != mapid::kMainTown) continue;
            node.campaignCount = 0;
            reseal(node);
        }
    }
    world.game.resealCharacter();
}

/// The worn item at that index, if it is sealed.
ItemObject* sealedWornItem(World& world, int index) {
    const ItemList& worn = world.player.wornItems;
    if (index < 0 || index >= std::ssize(worn)) return nullptr;
    return world.game.isSealed(*worn[index]) ? worn[index].get() : nullptr;
}

/// A pet and a manual keep their level and their experience in their first line.
struct Growth {
    int& level;
    int& experience;

    explicit Growth(ItemObject& item) : level(item.lineCode(1)), experience(item.lineValue(1)) {}
};

/// A manual's second line holds the skill that it teaches, and the highest level that it reaches.
int highestLevelOf(const ItemObject& manual) {
    return manual.line(2).value;
}

/// The worn manual in practice, if it teaches that skill and has a level to gain. A manual that proves to be gone or
/// full is in practice no more.
ItemObject* manualInPractice(World& world, int skillId) {
    // A reference, so setting it to -1 ends the practice in the player's own record. An unsealed
    // manual, or a hit by another skill, returns null but leaves the index as it is.
    int& index = world.player.growingItemIndex;
    if (index >= std::ssize(world.player.wornItems)) index = -1;
    ItemObject* manual = sealedWornItem(world, index);
    if (!manual) return nullptr;
    if (manual->itemId != item::kManual) {
        index = -1;
        return nullptr;
    }
    if (manual->lineCode(2) != skillId) return nullptr;
    if (Growth(*manual).level >= highestLevelOf(*manual)) {
        index = -1;
        return nullptr;
    }
    return manual;
}

void sayNewLevel(World& world, int itemId, int level) {
    world.say(ChatColour::Red, formatText("%s %s %d", world.itemName(itemId), world.text(Text::ReachedLevel), level));
}

void growPet(World& world, ItemObject& pet) {
    const Growth growth(pet);
    const int level = ++growth.level;
    // Surplus experience is lost, unlike a manual's, so a pet gains at most one level per call.
    growth.experience = 0;
    if (level >= kPetMaxLevel) world.player.petValue = -1;

    const auto stage = std::ranges::find(kPetGrowthLevels, level);
    const bool isStage = stage != kPetGrowthLevels.end();
    if (isStage && pet.lineCode(kFirstPetGrowthLine + static_cast<int>(stage - kPetGrowthLevels.begin())) >= 1) {
        ++pet.upgradeLevel;
    }
    if (pet.upgradeLevel >= 4) pet.upgradeLevel = 10;
    // Sealed after the last change to the pet and before anyone is told of it.
    world.game.reseal(pet);

    sayNewLevel(world, pet.itemId, level);
    if (level == kPetGrowthLevels.front()) {
        world.say(ChatColour::Red, formatText("%s %s", world.itemName(pet.itemId), world.text(Text::HasAppeared)));
    }
    if (isStage || level == kPetMaxLevel) world.hub.updateHeroUpc(true);
}

}  // namespace

WorldObject* attackedNode(PlayerClass& player) {
    // No way into the assault names its node, and on a field the collector keeps the charm it asks for here.
    return player.worldObjects.findForeign(player.campaignNodeId);
}

void updateChiemthanh(World& world) {
    WorldObject* node = attackedNode(world.player);
    if (!node || !world.game.isCharacterSealed() || !isProgressSealed(*node)) return;

    node->campaignCount = std::min(node->campaignCount + 1, kAssaultsPerNode);
    node->campaignScore = saturate(std::int64_t{node->campaignScore} + 100 + world.random.below(400));
    // This must come before conquerZone, which skips nodes with a broken seal when it resets them
    // for a new round.
    reseal(*node);
    // The count stays at 3 on later wins, so it is the zone comparison that keeps a node from
    // being conquered again once the campaign has moved on.
    if (node->campaignCount == kAssaultsPerNode && node->zone == world.character().campaignZone) conquerZone(world);
    world.game.saveAll();
}

// The first token below kMostScore takes the points, and what exceeds the cap is not passed to
// another token. A new token is started only when there is none or all are full.
bool addScoreTo666(World& world, int eventCode, int amount, Vec2 where) {
    for (const ItemPtr& token : scoreTokens(world.player, eventCode)) {
        if (scoreOn(*token) >= kMostScore) continue;
        scoreOn(*token) = std::min(scoreOn(*token) + amount, kMostScore);
        world.game.reseal(*token);
        world.say(ChatColour::Magenta,
                  formatText("%s: +%d %s", world.text(Text::Score), amount, world.text(Text::PointsUnit)));
        return true;
    }

    const NewItem made = newItemForBagOrGround(world, item::kScoreToken);
    if (!made.item) return false;
    made.item->line(1) = {eventCode, amount};
    world.game.reseal(*made.item);
    placeNewItem(world, made, where + kDropOffset);
    return true;
}

void countPrize(World& world) {
    if (!world.game.isCharacterSealed()) return;
    countPrize(world.character());
    world.game.resealCharacter();
}

void addCaptainScore(World& world, Vec2 where) {
    constexpr int kLeastPoints = 5;
    constexpr int kPointsSpread = 45;
    addScoreTo666(world, mapid::kClanWar, kLeastPoints + world.random.below(kPointsSpread), where);
}

void updatePetE(World& world, int amount, int guard) {
    ItemObject* pet = sealedWornItem(world, world.player.petValue);
    // The amount test also keeps the roll below from being asked for a range of zero.
    if (!pet || pet->itemId != item::kPet || amount < 1 || guard != guard::petExp(amount)) return;
    const Growth growth(*pet);
    if (growth.level >= kPetMaxLevel) {
        world.player.petValue = -1;
        return;
    }
    const int needed = world.game.getExp(growth.level);
    if (!world.game.checkLevel(world.character(), growth.level, needed)) return;

    const int least = std::min(amount, kMostPetExp);
    // The gain runs from the capped amount to just under twice that: an amount of 2000 is cut to
    // 1500, and a roll of 700 makes it 2200.
    const int gain = least + world.random.below(least);
    world.say(ChatColour::Yellow,
              formatText("%s %d EXP %s", world.text(Text::Received), gain, world.itemName(pet->itemId)));
    growth.experience += gain;
    world.game.reseal(*pet);
    if (growth.experience >= needed) growPet(world, *pet);
}

void updateSkillMattich(World& world, int skillId) {
    ItemObject* manual = manualInPractice(world, skillId);
    if (!manual) return;
    world.say(ChatColour::Yellow, formatText("%s %s %d %s", world.itemName(manual->itemId), world.text(Text::Receive),
                                             kPracticePerHit, world.text(Text::Points)));
    const Growth growth(*manual);
    growth.experience += kPracticePerHit;
    const int needed = world.game.getExpBook(growth.level);
    // A negative requirement never gives a level; the character's seal is voided instead, and the
    // points just added still stay in the manual.
    if (needed < 0) voidSeal(world.character());
    const bool levelUp = needed >= 0 && growth.experience >= needed;
    if (levelUp) {
        ++growth.level;
        // What is left over carries on: with 100 needed, 98 + 3 = 101 leaves 1 towards the next
        // level.
        growth.experience -= needed;
        if (growth.level >= highestLevelOf(*manual)) world.player.growingItemIndex = -1;
    }
    world.game.reseal(*manual);
    if (!levelUp) return;
    sayNewLevel(world, manual->itemId, growth.level);
    world.hub.updateHeroUpc(true);
}

}  // namespace velor
