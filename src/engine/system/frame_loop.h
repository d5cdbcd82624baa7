#pragma once

namespace velor {

class AppListener;
class Display;
class Renderer;
class Stage;

/// Feeds the stage the window's events, steps it at 60 Hz and draws it, until the window is closed or the stage asks to
/// quit. The mouse is one finger, and Escape is the back key. It sleeps between frames, and while it is minimised.
void runFrameLoop(Display& display, Renderer& renderer, Stage& stage, AppListener& app);

}  // namespace velor
