#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace velor {

class Assets;
class Files;
class Input;
class Mailbox;
class Node;
class Renderer;

/// The running scene with its time, input and assets. It needs no window: a `Display`, the driver or a test steps it.
/// Nodes find it through `current()`, so make one before any node that shows something.
class Stage {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

    /// `windowSize` is in points, and never changes: a resized window scales the picture.
    Stage(const Files& files, Vec2 windowSize);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The newest stage that still lives.
    static Stage& current();

    Vec2 windowSize() const { return windowSize_; }
    Node& scene() const { return *scene_; }
    Assets& assets() const { return *assets_; }
    Input& input() const { return *input_; }
    Mailbox& mailbox() const { return *mailbox_; }

    /// Runs `work` on the main thread in a later frame. Any thread may call it.
    void post(std::function<void()> work);

    /// One frame: posted work, then acts, schedules and armatures unless paused, then what was removed is freed.
    void step();
    void draw(Renderer& renderer);
    std::uint64_t stepCount() const { return stepCount_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Asks the loop to end, as closing the window does.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Removes and frees everything in the scene, in order.
    void clearScene();

private:
    friend class Node;

    /// Keeps a removed node in memory until the frame ends.
    static void retire(std::shared_ptr<Node> node);
    void stepNodes();
    void endFrame();

    Stage* outer_;
    Vec2 windowSize_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<Input> input_;
    std::shared_ptr<Node> scene_;
    std::vector<std::shared_ptr<Node>> busyNodes_;
    std::vector<std::shared_ptr<Node>> retired_;
    std::uint64_t stepCount_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

/// What the frame loop tells the program. Its destructor is the program's orderly end.
class AppListener {
public:
    virtual ~AppListener() = default;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace velor
