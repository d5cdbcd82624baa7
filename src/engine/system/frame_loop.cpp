/*
 * Drives the stage from SDL: each pass drains the event queue, then either runs a frame or, in the
 * background, naps. The pacer says how many fixed steps are due, and a pass with none draws
 * nothing. Mouse and finger positions both go through touch(), which undoes the letterbox that the
 * picture is drawn in. One flag, set by app and window events, chooses between frame and nap, and
 * the app hears of its changes.
 */
#include "engine/system/frame_loop.h"

#include <thread>

#include <SDL.h>

#include "engine/input.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/system/display.h"
#include "engine/system/frame_pacer.h"

namespace velor {
namespace {

constexpr Input::FingerId kMouseFinger = -1;
constexpr int kBackgroundNapMilliseconds = 100;

class FrameLoop {
public:
    FrameLoop(Display& display, Renderer& renderer, Stage& stage, AppListener& app)
        : display_(display), renderer_(renderer), stage_(stage), input_(stage.input()), app_(app) {}

    void run() {
        while (!stage_.quitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (inBackground_) {
                nap();
            } else {
                frame();
            }
        }
    }

private:
    static FramePacer::Time now() { return std::chrono::steady_clock::now(); }

    void frame() {
        const int steps = pacer_.takeDueSteps(now());
        for (int i = 0; i < steps; ++i) stage_.step();
        // However many steps were due, the picture is drawn once, as the last of them left it.
        if (steps > 0) {
            offerKeyboard();
            renderer_.uploadNextTexture();
            // The viewport is in pixels, while touch() fits the same shape in window units; the
            // two must keep to the same letterbox, or touches would land beside what is drawn.
            renderer_.setViewport(letterbox(stage_.windowSize(), display_.pixelSize()));
            stage_.draw(renderer_);
            display_.present();
        }
        // Wakes a quarter of a step early, about 4 ms at 60 Hz: exactly the slack within which
        // takeDueSteps already counts the next step as due.
        std::this_thread::sleep_until(pacer_.nextStep() - FramePacer::kStep / 4);
    }

    /// The stage is paused, but what other threads post (a request to save, for one) must still arrive.
    void nap() {
        stage_.step();
        // An event ends the wait early. With null for the event it stays in the queue, for run()
        // to poll.
        SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
        // The old pacer would see the nap as lateness and owe up to four steps on return; a new
        // one starts from now.
        pacer_ = FramePacer(now());
    }

    void offerKeyboard() {
        // Checked against SDL's own state after the steps, so the keyboard is started or stopped
        // only when the focus calls for a change.
        const bool wanted = input_.focus() != nullptr;
        if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return stage_.requestQuit();
            case SDL_APP_WILLENTERBACKGROUND: return setBackground(true);
            case SDL_APP_DIDENTERFOREGROUND: return setBackground(false);
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN: return handleButton(TouchPhase::Began, event.button);
            case SDL_MOUSEBUTTONUP: return handleButton(TouchPhase::Ended, event.button);
            // Motion is passed on whether or not a button is down.
            case SDL_MOUSEMOTION: return touch(TouchPhase::Moved, kMouseFinger, {event.motion.x, event.motion.y});
            case SDL_FINGERDOWN: return handleFinger(TouchPhase::Began, event.tfinger);
            case SDL_FINGERMOTION: return handleFinger(TouchPhase::Moved, event.tfinger);
            case SDL_FINGERUP: return handleFinger(TouchPhase::Ended, event.tfinger);
            case SDL_TEXTINPUT: return input_.type(event.text.text);
            case SDL_KEYDOWN: return handleKeyDown(event.key.keysym.sym);
            case SDL_KEYUP: return handleKeyUp(event.key.keysym.sym);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) setBackground(false);
    }

    void handleButton(TouchPhase phase, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT) touch(phase, kMouseFinger, {event.x, event.y});
    }

    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
        // SDL gives finger positions as shares of the window, from 0 to 1; the mouse comes in
        // window units already.
        touch(phase, event.fingerId, Vec2{event.x, event.y} * display_.size());
    }

    void handleKeyDown(SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) input_.backspace();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.enter();
    }

    // Going back waits for the release, so a held key does it once, while backspace on key down
    // repeats as long as it is held.
    void handleKeyUp(SDL_Keycode key) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input_.back();
    }

    /// `onDisplay` is measured from the top left of the resized window, bars included.
    void touch(TouchPhase phase, Input::FingerId finger, Vec2 onDisplay) {
        // With a stage of 800 x 480 in a window of 1000 x 480, the picture starts at x = 100. A
        // touch at (500, 120) is then half across and a quarter down, and reaches the input as
        // (400, 360), measured from the bottom. On the bars the result lies outside the stage.
        const Rect picture = letterbox(stage_.windowSize(), display_.size());
        const Vec2 share = (onDisplay - picture.origin) / picture.size;
        input_.touch(phase, finger, Vec2{share.x, 1 - share.y} * stage_.windowSize());
    }

    void setBackground(bool background) {
        // SDL can report one change twice, as an app event and as a window event; the app must
        // hear of it once.
        if (std::exchange(inBackground_, background) == background) return;
        if (background) {
            app_.enterBackground();
        } else {
            app_.enterForeground();
        }
    }

    Display& display_;
    Renderer& renderer_;
    Stage& stage_;
    Input& input_;
    AppListener& app_;
    FramePacer pacer_{now()};
    bool inBackground_ = false;
};

}  // namespace

void runFrameLoop(Display& display, Renderer& renderer, Stage& stage, AppListener& app) {
    FrameLoop(display, renderer, stage, app).run();
}

}  // namespace velor
