/*
 * Times the engine's stepping and drawing on a busy scene whose files are made up on the spot.
 * Crowd writes an image, a sheet, a rig and, when asked, a map to a temporary folder, then fills
 * its stage with nodes at seeded random places. One benchmark races whole frames against a bare GL
 * loop and then counts allocations; the other times the step alone and opens no display.
 */
#include <benchmark/benchmark.h>

#include "drive/temporary_folder.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/nodes/armature.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/tile_map.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/system/display.h"
#include "tools/allocations.h"
#include "tools/bare_loop.h"

namespace velor {
namespace {

constexpr Vec2 kWindow{800, 480};

/// A stage with made-up assets, so that the figures do not move when the game's art does.
class Crowd {
public:
    Crowd() {
        savePng({64, 64, std::vector<Tint>(64 * 64, Tint{90, 140, 70, 200})}, files_.assetPath("dot.png"));
        files_.write("dot.plist", encodeSheet({{{"dot.png", {64, 64}}},
                                               {{"dot.png", {{0, 0}, {32, 32}}, {32, 32}, {{0, 0}, {32, 32}}}}}));

        RigData rig{"doll", {}, {{"move", 0.8f, true, {}}}};
        // Integer division makes the second value -1 for bones 0 and 1, 0 for 2 and 3, and 6 for
        // 14 and 15, so it stays below the bone's own index.
        for (int bone = 0; bone < 16; ++bone) {
            rig.bones.push_back({std::to_string(bone), bone / 2 - 1, bone, {{3, 5}}, {{"dot.png"}}});
            rig.movements[0].tracks.push_back({bone, {{0, {}}, {0.4f, {{1, 1}, 20}}, {0.8f, {}}}});
        }
        files_.write("doll.json", encodeRig(rig));
        stage.assets().loadArmature("dot.plist", "doll.json");
    }

    void addMap() {
        std::string cells = "1";
        for (int i = 1; i < 50 * 50; ++i) cells += ",1";
        files_.write("map.tmx", R"(<map width="50" height="50" tilewidth="64" tileheight="64">
            <tileset firstgid="1" tilewidth="64" tileheight="64"><image source="dot.png" width="64" height="64"/></tileset>
            <layer width="50" height="50"><data encoding="csv">)" +
                                    cells + "</data></layer></map>");
        stage.scene().add<TileMap>({.at = {-1000, -1000}}, "map.tmx");
    }

    // A sprite goes out and back in two seconds and ends where it began, so the endless loop has
    // no jump.
    void addMovingSprites(int count) {
        while (count-- > 0) {
            const Vec2 from = somewhere();
            stage.scene()
                .add<Sprite>({.at = from}, "dot.png")
                .run(act::forever(act::sequence(act::moveTo(1, somewhere()), act::moveTo(1, from))));
        }
    }

    void addArmatures(int count) {
        while (count-- > 0) stage.scene().add<Armature>({.at = somewhere()}, "doll").play("move");
    }

private:
    Vec2 somewhere() { return Vec2{random_.unit(), random_.unit()} * kWindow; }

    // The order matters: files_ needs disk_ and folder_, and the stage needs files_, so the stage
    // is declared last and destroyed first.
    TemporaryFolder folder_;
    DiskFileSystem disk_{DiskFileSystem::Sync::Skip};
    Files files_{disk_, folder_.path(), folder_.path()};
    SeededRandom random_{1};

public:
    Stage stage{files_, kWindow};
};

void DrawAMapAndAThousandSprites(benchmark::State& state) {
    const auto display = Display::open("bench", kWindow, Display::Kind::OffScreen);
    if (!display) return state.SkipWithError("no OpenGL ES");
    Crowd crowd;
    crowd.addMap();
    crowd.addMovingSprites(1000);
    Renderer renderer(crowd.stage.assets());
    renderer.setViewport({{0, 0}, kWindow});
    const auto frame = [&] {
        crowd.stage.step();
        crowd.stage.draw(renderer);
    };
    raceBareLoop(state, renderer, frame);

    crowd.addArmatures(10);
    // The armatures join after the race, and this first frame with them goes uncounted, so what
    // they allocate on first being drawn stays out of the figure.
    frame();
    const std::size_t before = allocationCount();
    // With one step a frame this is two seconds of play, a sprite's full round trip.
    for (int i = 0; i < 2 * Stage::kStepsPerSecond; ++i) frame();
    state.counters["allocations"] = static_cast<double>(allocationCount() - before);
}
BENCHMARK(DrawAMapAndAThousandSprites)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void StepAHundredArmaturesAndAThousandActs(benchmark::State& state) {
    Crowd crowd;
    crowd.addArmatures(100);
    crowd.addMovingSprites(1000);
    for (auto _ : state) crowd.stage.step();
}
BENCHMARK(StepAHundredArmaturesAndAThousandActs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velor
