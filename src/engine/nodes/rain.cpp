/*
 * Draws slanted drops over the window without storing any of them: `animate` adds up the age, and
 * `draw` works out every drop's place from that age and a seeded series.
 */
#include "engine/nodes/rain.h"

#include <cmath>

#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace velor {
namespace {

constexpr int kDrops = 160;
constexpr float kSlantDegrees = 12;
constexpr float kHeightOfDesign = 480;
constexpr Color kWater{200, 220, 255};

}  // namespace

void Rain::draw(Renderer& renderer, const Paint& paint) {
    const Vec2 window = Stage::current().windowSize();
    const float scale = window.y / kHeightOfDesign;
    const float drift = window.y * std::tan(kSlantDegrees * kRadiansPerDegree);

    // The same seed on every frame: each drop keeps its lane and pace, and only the time moves it.
    SeededRandom drops(1);
    for (int i = 0; i < kDrops; ++i) {
        const float lane = drops.unit();
        const float headStart = drops.unit();
        const float nearness = drops.unit();
        // The fraction of the fall that is done: a head start of 0.5 and a nearness of 0.4 give
        // 3.5 after 2 seconds, so 0.5, halfway down.
        const auto fallen = static_cast<float>(std::fmod(headStart + age_ * (1.1 + nearness), 1.0));
        // Lanes reach `drift` beyond the right edge, since drops move that far left as they fall.
        const Vec2 at{lane * (window.x + drift) - fallen * drift, (1 - fallen) * window.y};
        renderer.fill({{0, 0}, {1 + nearness * 0.6f, 10 + nearness * 14}},
                      {Affine::from(at, kSlantDegrees, {scale, scale}),
                       paint.tint * Tint::of(kWater, toInt(60 + nearness * 90))});
    }
}

}  // namespace velor
