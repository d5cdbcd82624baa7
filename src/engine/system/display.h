#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

struct SDL_Window;

namespace velor {

/// A window with a current OpenGL ES 2 context: RGBA 8888, depth 24, stencil 8.
class Display {
public:
    enum class Kind {
        Window,
        OffScreen,  ///< needs no display server, and has exactly the size asked for
    };

    /// Logs the reason, in one line, and gives null if there is no display or no GL.
    static std::unique_ptr<Display> open(const std::string& title, Vec2 size, Kind kind);

    Display(SDL_Window* window, void* context) : window_(window), context_(context) {}
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// In the units of mouse events, and in pixels: they differ on a high-density screen.
    Vec2 size() const;
    Vec2 pixelSize() const;
    void present();

private:
    SDL_Window* window_;
    void* context_;
};

/// Tells the player why the game cannot start: in a box on the desktop where there is one, and always in the log.
void showStartFailure(const std::string& message);

/// Reads a window size such as "800x480".
std::optional<Vec2> parseWindowSize(std::string_view text);

/// The size of the part of the main screen that a window may take, without the desktop's panels and docks. None
/// when there is no screen to ask.
std::optional<Vec2> usableScreenArea();

/// The start size of a window of the shape of `picture` on a screen whose usable area is `area`: the largest in whole
/// steps of that shape that leaves a tenth of the area for the window's title bar and borders.
Vec2 fittingWindowSize(Vec2 picture, Vec2 area);

/// The largest rectangle of the shape of `picture` that fits in `area`, centred.
Rect letterbox(Vec2 picture, Vec2 area);

}  // namespace velor
