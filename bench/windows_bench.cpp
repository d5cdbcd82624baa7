// Any window must open within one frame, 16 ms.
#include <cmath>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/smith_modes.h"
#include "drive/driver.h"
#include "engine/numbers.h"
#include "rules/skill_points.h"
#include "rules/stats/pet_stats.h"
#include "scene/city.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/misc_windows.h"
#include "scene/windows/net_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "scene/windows/window_stack.h"
#include "scene/windows/window_table.h"
#include "views/smith/events/exchanges.h"
#include "views/hero/theluc_view.h"
#include "views/misc/ads_gifttime.h"

namespace velor {
namespace {

/// Times `open` and the step that follows it, for a hero of level 200 in town. `setUp` is a script that runs first.
void OpenWindow(benchmark::State& state, WindowTag window, void (*open)(city&), const char* setUp = "") {
    Driver driver;
    const Outcome ready = driver.run(std::string("start 2 200 1\n") + setUp);
    if (!ready) return state.SkipWithError(ready.reason().c_str());
    city& scene = *driver.control().screen<city>();
    for (auto _ : state) {
        open(scene);
        driver.step();

        state.PauseTiming();
        if (!scene.windows().isOpen(window)) state.SkipWithError("it did not open");
        for (const WindowRule& rule : windowRules()) scene.windows().close(rule.tag);
        driver.step();
        state.ResumeTiming();
    }
}

/// One row for each window: its WindowTag, how it is opened, and perhaps a script that gives it something to show.
#define WINDOW_BENCHMARK(tag, ...) \
    BENCHMARK_CAPTURE(OpenWindow, tag, WindowTag::tag, __VA_ARGS__)->Unit(benchmark::kMillisecond)->Iterations(50)

WINDOW_BENCHMARK(Dialog, [](city& scene) { scene.viewDialog({.text = "Is this quick?", .confirm = true}); });
WINDOW_BENCHMARK(Settings, citySoundCallback);
WINDOW_BENCHMARK(LocalGiftCode, cityGiftcodeCallback);
WINDOW_BENCHMARK(OnlineGiftCode, openGiftcode);
WINDOW_BENCHMARK(Rename, menuPutnameCallback);
WINDOW_BENCHMARK(AutoPlay, menuSkillAutoCallback);
WINDOW_BENCHMARK(ExtraButtons, menuButtonExtCallback);
WINDOW_BENCHMARK(Attendance, [](city& scene) { scene.windows().open<AdsGifttime>(); });
WINDOW_BENCHMARK(Rankings, menuRankCallback);
WINDOW_BENCHMARK(Minimap, citySmallMapCallback);
WINDOW_BENCHMARK(Teleport, [](city& scene) { openPort(scene, TeleportMode::Paid); });
WINDOW_BENCHMARK(SkillPicker, [](city& scene) { openSetting(scene, PickerKind::Any); });

WINDOW_BENCHMARK(Npc, [](city& scene) { openNpcDialog(scene, npcid::kSmith); });
WINDOW_BENCHMARK(QuestLog, cityQuestCallback);
WINDOW_BENCHMARK(Shop, [](city& scene) { openShop(scene, ShopKind::Money); });
WINDOW_BENCHMARK(GoldExchange, menuSilverCallback);
WINDOW_BENCHMARK(HandIn, openDatau);
WINDOW_BENCHMARK(Bounty, openSatthu);

void openFullBag(city& scene) {
    while (scene.game().newItem(item::kSmallHpPotion, kMaxStack)) continue;
    cityBagCallback(scene);
}

WINDOW_BENCHMARK(Bag, openFullBag);
WINDOW_BENCHMARK(Chest, [](city& scene) { openCube(scene, Location::FirstChest); });
WINDOW_BENCHMARK(Smith, [](city& scene) { openSmithy0(scene, SmithMode::Upgrade, 1); });

/// The longest card there is: a set weapon with souls, all its options and sockets.
void openLongestCard(city& scene) {
    const ItemPtr sword = scene.game().newItem(item::kSetSword, {.noBag = true, .grade = ItemRequest::kBestGrade});
    sword->soulCode = 111111;
    sword->lines.fill(sword->line(4));
    scene.viewItem(sword, false, {400, 240}, {});
}

WINDOW_BENCHMARK(Info, openLongestCard);

void openMastersSkills(city& scene) {
    HeroObject& hero = scene.player().hero();
    if (std::exchange(hero.masterTier, kTierOfMasterSkills) == 0) grantMasterSkills(scene.player());
    scene.game().resealCharacter();
    openMasterSkill(scene);
}

void openGrownPet(city& scene) {
    if (!findWornPet(scene.player())) {
        const ItemPtr pet = scene.game().newItem(item::kPet, {.noBag = true});
        pet->itemLocation = Location::WornByHero;
        pet->cell = slot::kPet;
        pet->lineCode(pet_line::kLevel) = 90;
        scene.game().reseal(*pet);
        scene.player().wornItems.push_back(pet);
        scene.updatePetUpc();
    }
    openPet(scene);
}

WINDOW_BENCHMARK(Hero, cityCharCallback);
WINDOW_BENCHMARK(Meridians, cityKinhmachCallback);
WINDOW_BENCHMARK(SkillTree, citySkillCallback);
WINDOW_BENCHMARK(MasterSkills, openMastersSkills);
WINDOW_BENCHMARK(Pet, openGrownPet);
WINDOW_BENCHMARK(Faction, [](city& scene) { scene.windows().open<ThelucView>(mapid::kFirstFaction); });
WINDOW_BENCHMARK(EventExchange, [](city& scene) { openEvent(scene, Exchange::Book150, 0); });
WINDOW_BENCHMARK(LuckySticks, [](city& scene) { openXinXam(scene, 0); });
WINDOW_BENCHMARK(TreasureWheel, [](city& scene) { openBatbao(scene, WindowTag::TreasureWheel); });
WINDOW_BENCHMARK(Blessing, [](city& scene) { openBatbao(scene, WindowTag::Blessing); });

void openVideoOffer(city& scene) {
    scene.character().videoTime = 0;
    scene.game().resealCharacter();
    cityVideoCallback(scene);
}

void openBattleTable(city& scene) {
    menuTkRankCallback(scene, false);
}

WINDOW_BENCHMARK(Achievements, cityArchiCallback);
WINDOW_BENCHMARK(GoldenItems, cityHoangkimCallback);
WINDOW_BENCHMARK(Guide, cityGuideCallback);
WINDOW_BENCHMARK(VideoOffer, openVideoOffer);
// The guide's code travels anywhere: here to the battlefield, and to the arena.
WINDOW_BENCHMARK(BattleTable, openBattleTable, "action 2028 40 0");
BENCHMARK_CAPTURE(OpenWindow, ArenaTable, WindowTag::BattleTable, openBattleTable, "action 2028 30 0")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

/// Times one frame, stepped and drawn, while a finger sweeps the window's list up and down at `x`.
void ScrollList(benchmark::State& state, void (*open)(city&), float x) {
    Driver driver;
    if (!driver.run("start 2 200 1") || !driver.draw()) return state.SkipWithError("the game did not start");
    open(*driver.control().screen<city>());
    driver.touch(TouchPhase::Began, {x, 110});
    float turn = 0;
    for (auto _ : state) {
        turn += 0.1f;
        driver.touch(TouchPhase::Moved, {x, 270 - 160 * std::cos(turn)});
        driver.step();
        driver.draw();
        glFinish();
    }
}

BENCHMARK_CAPTURE(ScrollList, Achievements, cityArchiCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScrollList, GoldenItems, cityHoangkimCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScrollList, Guide, cityGuideCallback, 100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velor
