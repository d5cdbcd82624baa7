#pragma once

#include <memory>

#include "engine/stage.h"

namespace velor {

class Audio;
class Bridge;
class GameControl;
struct Services;

/// The running game: puts the root controller on a stage, and takes it down again in the order that saves the game.
/// The stage, the services and the bridge outlive it.
class Application final : public AppListener {
public:
    Application(Stage& stage, Services& services, Bridge& bridge);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    GameControl& control() const { return *control_; }

    void enterBackground() override;
    void enterForeground() override;

private:
    Stage& stage_;
    Audio& audio_;
    std::shared_ptr<GameControl> control_;
};

}  // namespace velor
