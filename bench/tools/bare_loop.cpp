/*
 * Measures what the renderer costs beyond the GL calls themselves. It lets the renderer settle,
 * records the draw calls of one frame through the observer, then times the renderer's frame and a
 * plain replay of that record in turn. The replay needs the GL state that the renderer's frame
 * leaves behind, so it runs right after one in each iteration.
 */
#include "bare_loop.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"

namespace velor {
namespace {

constexpr int kFramesBeforeTheFrameCopied = 30;

struct DrawCall {
    Renderer::DrawState state;
    std::vector<Renderer::Vertex> vertices;
};

/// Relies on the uniforms, buffers and blend function that the renderer leaves bound.
void drawBare(const std::vector<DrawCall>& calls) {
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const auto& [state, vertices] : calls) {
        if (state.blended) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        glUseProgram(state.program);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, state.minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, state.magFilter);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Renderer::Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
        // Each quad has 4 vertices and 6 indices, so 8 vertices draw 12 indices. The null pointer
        // is an offset of 0 into the index buffer already bound.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

double secondsToFinish(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // GL may only queue the commands; without this wait the clock would stop before the drawing is
    // done.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as it sorts. The list must not be empty; for an even count it gives the upper of
// the middle two, such as index 100 of 200.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void raceBareLoop(benchmark::State& state, Renderer& renderer, const std::function<void()>& drawFrame) {
    // The first frames draw into the pictures that later frames only show, and make the small copies of the pictures
    // drawn small, one a frame.
    for (int i = 0; i < kFramesBeforeTheFrameCopied; ++i) secondsToFinish(drawFrame);
    std::vector<DrawCall> calls;
    renderer.setObserver([&](const Renderer::DrawState& state, const auto& vertices) {
        calls.push_back({state, vertices});
    });
    secondsToFinish(drawFrame);
    // Removed before the timing starts, or the renderer's frames would also pay for copying their
    // vertices.
    renderer.setObserver({});

    std::vector<double> ours;
    std::vector<double> bare;
    for (auto _ : state) {
        ours.push_back(secondsToFinish(drawFrame));
        bare.push_back(secondsToFinish([&] { drawBare(calls); }));
        // Only the renderer's own time is reported, so the benchmark must be registered with
        // UseManualTime.
        state.SetIterationTime(ours.back());
    }
    // Above 1 the renderer is slower than the bare loop: medians of 3 ms and 2 ms give 1.5.
    state.counters["vs bare"] = median(ours) / median(bare);
    state.counters["calls"] = renderer.totals().drawCalls;
    state.counters["quads"] = renderer.totals().quads;
}

}  // namespace velor
