#include "engine/system/display.h"

#include <algorithm>
#include <numeric>

#include <SDL.h>

#include "engine/log.h"
#include "engine/numbers.h"

namespace velor {
namespace {

constexpr int kLongestSide = 8192;
/// Of the usable area of the screen, the tenths that a window that opens on its own takes at most, frame excluded.
constexpr int kScreenTenths = 9;

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    // Nothing is drawn by depth, and stencils are drawn in pictures of their own: the window needs neither buffer,
    // and a software renderer draws faster without them. SDL would ask for a depth buffer unless told.
    {SDL_GL_DEPTH_SIZE, 0},
    {SDL_GL_STENCIL_SIZE, 0},
};

/// With no display server SDL quietly takes a driver that shows nothing, and the game would run unseen.
bool fellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

std::nullptr_t giveUp(std::string_view what, std::string_view why) {
    logText("cannot open %s: %s", what, why);
    return nullptr;
}

/// Sets the hints that the video starts with, and starts it. SDL counts the starts against the stops.
bool startVideo(Display::Kind kind) {
    if (kind == Display::Kind::OffScreen) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Centred in what the screen leaves free of panels, so that a task bar covers none of the window.
glm::ivec2 placeInUsableArea(Vec2 size) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        return glm::ivec2(static_cast<int>(SDL_WINDOWPOS_CENTERED));
    }
    const glm::ivec2 free = glm::ivec2(bounds.w, bounds.h) - glm::ivec2(size);
    return glm::ivec2(bounds.x, bounds.y) + glm::max(free / 2, glm::ivec2(0));
}

}  // namespace

std::unique_ptr<Display> Display::open(const std::string& title, Vec2 size, Kind kind) {
    const bool shown = kind == Kind::Window;
    if (!startVideo(kind)) return giveUp("a window", SDL_GetError());
    if (shown && fellBackToNoScreen()) return giveUp("a window", "there is no display");

    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    // Never unloaded: the GL driver keeps memory that it would not give back, and is slow to load again.
    if (SDL_GL_LoadLibrary(nullptr) != 0) return giveUp("OpenGL ES 2", SDL_GetError());
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    const glm::ivec2 place = shown ? placeInUsableArea(size) : glm::ivec2(static_cast<int>(SDL_WINDOWPOS_CENTERED));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), place.x, place.y, static_cast<int>(size.x), static_cast<int>(size.y), flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return giveUp("an OpenGL ES 2 window", SDL_GetError());

    SDL_GL_SetSwapInterval(shown ? 1 : 0);
    SDL_StopTextInput();
    return std::make_unique<Display>(window, context);
}

Display::~Display() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Vec2 Display::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Vec2 Display::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Display::present() {
    SDL_GL_SwapWindow(window_);
}

void showStartFailure(const std::string& message) {
    logText("%s", message);
    // With no display server, or off screen, there is no box to show; the log has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velor", message.c_str(), nullptr);
}

std::optional<Vec2> parseWindowSize(std::string_view text) {
    const std::vector<std::string_view> sides = split(text, 'x');
    const auto side = [&](std::size_t index) { return sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0; };
    if (!isBetween(side(0), 1, kLongestSide) || !isBetween(side(1), 1, kLongestSide)) return std::nullopt;
    return Vec2{side(0), side(1)};
}

std::optional<Vec2> usableScreenArea() {
    if (!startVideo(Display::Kind::Window)) return std::nullopt;
    SDL_Rect bounds{};
    const bool known = !fellBackToNoScreen() && SDL_GetDisplayUsableBounds(0, &bounds) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
    return Vec2{bounds.w, bounds.h};
}

Vec2 fittingWindowSize(Vec2 picture, Vec2 area) {
    // The smallest whole size of the shape: 5 x 3 for 800 x 480.
    const glm::ivec2 whole(picture);
    const glm::ivec2 step = whole / std::max(std::gcd(whole.x, whole.y), 1);
    const glm::ivec2 room = glm::ivec2(area) * kScreenTenths / (step * 10);
    return Vec2(step * std::max(std::min(room.x, room.y), 1));
}

Rect letterbox(Vec2 picture, Vec2 area) {
    return Rect::around(area * 0.5f, picture * std::min(area.x / picture.x, area.y / picture.y));
}

}  // namespace velor
