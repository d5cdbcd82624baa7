#pragma once

#include <functional>

namespace benchmark {
class State;
}

namespace velor {

class Renderer;

/// Times `drawFrame` against a bare GL loop that draws the very quads of one such frame, ready made. The two take
/// turns, so that both meet the same machine; the counter "vs bare" is the quotient of their median times.
void raceBareLoop(benchmark::State& state, Renderer& renderer, const std::function<void()>& drawFrame);

}  // namespace velor
