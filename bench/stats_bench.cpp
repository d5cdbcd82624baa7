/*
 * Times two pieces of work for a hero at the highest level: recomputing the stats of hero and pet,
 * and generating a weapon. Both benchmarks hand a lambda to one harness, which loads the baked
 * data, equips the hero and its pet, and only then enters the timed loop. The iterations share one
 * player and one random source, so each starts from what the one before left behind.
 */
#include <benchmark/benchmark.h>

#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "engine/random.h"
#include "installation.h"
#include "rules/items/item_generator.h"
#include "rules/stats/hero_stats.h"
#include "rules/stats/pet_stats.h"
#include "save/check_values.h"
#include "support/sample_player.h"

namespace velor {
namespace {

constexpr ItemRequest kBest{.noBag = true, .grade = ItemRequest::kBestGrade};

/// The id of the highest-level item of that kind.
int finestOf(const PlayerClass& player, ItemKind kind) {
    // Items of other kinds count as level -1, so they lose to any item of the wanted kind whose
    // level is 0 or more. Among equals the first in the list wins.
    const auto level = [kind](const ItemObjectOpen& item) { return item.kind == kind ? item.requiredLevel : -1; };
    return std::ranges::max_element(player.itemOpens, {}, level)->id;
}

/// A spellblade, who has the largest skill tree, with every slot filled by the best there is; and so is its pet.
void startLateGameHero(PlayerClass& player, Random& random) {
    using enum ItemKind;
    CharObject& character = startSampleCharacter(player, HeroClass::Spellblade, kMaxHeroLevel);
    character.hero.meridians.fill(1000);

    const auto wear = [&](ItemKind kind, Location wearer, ItemList& list) {
        const ItemPtr item = newItem(player, random, finestOf(player, kind), kBest);
        item->itemLocation = wearer;
        if (isGear(kind)) item->soulCode = 101415;
        // Comes after the location, the soul code and all else that is set here; a new assignment
        // to the item belongs above it.
        reseal(*item, character);
        list.push_back(item);
    };
    // Ring stands twice because two are worn. The nine entries make eighteen items, one each for
    // hero and pet.
    for (const ItemKind kind : {Weapon, Amulet, Ring, Ring, Helmet, Armour, Gloves, Boots, Wings}) {
        wear(kind, Location::WornByHero, player.wornItems);
        wear(kind, Location::WornByPet, player.petItems);
    }
    for (int charm = 0; charm < slot::kCharmCount; ++charm) wear(Charm, Location::WornByHero, player.wornItems);
    for (const ItemKind kind : {Shield, Trousers, Companion, OptionTalisman, SkillTalisman, Manual, Pet}) {
        wear(kind, Location::WornByHero, player.wornItems);
    }

    for (const SkillObjectOpen& skill : player.skillOpens) {
        if (skill.classCode == class_code::kMaster || class_code::belongsTo(skill.classCode, HeroClass::Spellblade)) {
            addSampleSkill(player, skill.id, skill.maxLevel);
        }
    }
}

template <class Work>
void timeWithLateGameHero(benchmark::State& state, Work work) {
    Installation game;
    // A fixed seed gives each run the same sequence of numbers, so that runs can be compared.
    SeededRandom random(1);
    if (!LoadClass(game.files, game.settings).setPlayer(game.player))
        return state.SkipWithError("the data are not baked");
    startLateGameHero(game.player, random);
    for (auto _ : state) benchmark::DoNotOptimize(work(game.player, random));
}

void RecomputeAllStats(benchmark::State& state) {
    timeWithLateGameHero(state, [](PlayerClass& player, Random& random) {
        const CheckValue hero = updateHeroUpc(player, random, true);
        // The hero's update is a statement of its own because the operands of ^ have no set order.
        // Joining both values lets the harness keep both results from being optimized away.
        return hero ^ updatePetUpc(player);
    });
}
BENCHMARK(RecomputeAllStats)->Unit(benchmark::kMicrosecond);

/// With its skill line, for which every skill definition is looked at.
void GenerateTheBestWeapon(benchmark::State& state) {
    timeWithLateGameHero(
        state, [](PlayerClass& player, Random& random) { return newItem(player, random, item::kStarterSword, kBest); });
}
BENCHMARK(GenerateTheBestWeapon)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velor
