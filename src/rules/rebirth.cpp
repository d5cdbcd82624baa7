/*
 * Works out what a rebirth demands, tests a hero against it and carries it out. The terms follow
 * from the number of past resets alone, and the test compares them with the hero, the character's
 * gold and the bag. The rebirth itself does not repeat that test, so it has to be made beforehand.
 */
#include "rules/rebirth.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "rules/belongings.h"
#include "rules/dice.h"
#include "rules/skill_points.h"

namespace velor {
namespace {

constexpr int kFirstLevel = 50;
constexpr int kLevelsPerReset = 5;
constexpr int kGoldPerReset = 100'000;
constexpr int kMostGold = 10'000'000;
constexpr Band<int> kTierBelowResets[]{{10, 0}, {50, 1}, {80, 2}, {INT_MAX, 3}};
/// From here on a hero must have the highest master tier.
constexpr int kResetsOfLastTier = 81;

constexpr int kResetsPerMaterial = 25;
constexpr std::array kMaterials{item::kRebirthMaterial1, item::kRebirthMaterial2, item::kRebirthMaterial3,
                                item::kRebirthMaterial4};

}  // namespace

RebirthTerms rebirthTerms(int resets) {
    resets = std::clamp(resets, 0, kMostResets);
    // One material is added per 25 resets. At 60 resets the terms are the first two materials,
    // level 5 * 60 + 50 = 350 unless the level cap is lower, and 6,100,000 gold.
    const auto materials = static_cast<std::size_t>(resets / kResetsPerMaterial);
    return {.level = std::min(kLevelsPerReset * resets + kFirstLevel, kMaxHeroLevel),
            .masterTier = Dice::outcomeAt(kTierBelowResets, resets),
            .gold = std::min(kGoldPerReset * (resets + 1), kMostGold),
            .materials = std::span(kMaterials).first(std::min(materials, kMaterials.size()))};
}

bool lacksTierForResets(int resets, int masterTier) {
    return resets >= kResetsOfLastTier && masterTier < kMaxMasterTier;
}

bool meetsRebirthTerms(const PlayerClass& player) {
    const HeroObject& hero = player.hero();
    const RebirthTerms terms = rebirthTerms(hero.resets);
    // The limit on resets needs its own test, because the terms are clamped and look ordinary even
    // for a hero who has reached it.
    return hero.resets < kMostResets && hero.level >= terms.level && hero.masterTier >= terms.masterTier &&
           player.currentChar->gold >= terms.gold &&
           std::ranges::all_of(terms.materials, [&](int itemId) { return findSealedInBag(player, itemId) != nullptr; });
}

bool beReborn(GameplayDelegate& game, PlayerClass& player) {
    // The reset is booked first; if that is refused, the hero keeps level, experience and points.
    if (!game.changeWallet(WalletKind::Resets, 1, WalletCode::Rebirth)) return false;
    HeroObject& hero = player.hero();
    hero.level = 1;
    hero.exp = 0;
    hero.spentPoints = {};
    game.resealCharacter();
    refundSkills(player, [](int classCode) { return !class_code::isMaster(classCode); });
    return true;
}

}  // namespace velor
