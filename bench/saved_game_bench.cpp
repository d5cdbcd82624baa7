/*
 * Times a full load of the static data, and a full save of a character whose bag, worn and pet
 * cells are filled, both on an Installation and so on real files.
 */
#include <benchmark/benchmark.h>

#include "installation.h"
#include "save/check_values.h"
#include "support/memory_file_system.h"
#include "support/sample_device.h"

namespace velor {
namespace {

void addFullItems(PlayerClass& player, Location location, int count) {
    for (int cell = 0; cell < count; ++cell) {
        ItemObject& item = *addSampleItem(player, sample::kRing, location, cell);
        item.lines.fill({3147, 120});
        // The lines change after the sample item is made, so the resealing comes last.
        reseal(item, *player.currentChar);
    }
}

void ReadAllStaticData(benchmark::State& state) {
    Installation game;
    for (auto _ : state) {
        if (!LoadClass(game.files, game.settings).setPlayer(game.player)) state.SkipWithError("the data are not baked");
    }
}
BENCHMARK(ReadAllStaticData)->Unit(benchmark::kMillisecond);

/// The processor time is the figure to watch; the rest is spent waiting for the disk.
void SaveALateGameCharacter(benchmark::State& state) {
    Installation game;
    MemoryFileSystem unused;
    SampleDevice device(unused);
    // Files and settings are the Installation's, so the saves reach the disk; the clock, random
    // numbers, store, audio and http are the sample device's.
    Services services{device.clock, device.random, game.files, device.store, game.settings, device.audio, device.http};
    SaveGame saves(game.player, services);
    if (!saves.iniPlayer()) return state.SkipWithError("the data are not baked");

    // Comes before the items, since addFullItems dereferences currentChar.
    startSampleCharacter(game.player, HeroClass::Spellblade, kMaxHeroLevel);
    addFullItems(game.player, Location::Bag, bag::kCells);
    addFullItems(game.player, Location::WornByHero, slot::kHeroPanelCount + slot::kExtraPanelCount);
    addFullItems(game.player, Location::WornByPet, pet_slot::kCount);
    for (const SkillObjectOpen& skill : game.player.skillOpens) addSampleSkill(game.player, skill.id, 1);

    for (auto _ : state) saves.saveAll();
}
BENCHMARK(SaveALateGameCharacter)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace velor
