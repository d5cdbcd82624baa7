#include "app/application.h"

#include "app/game_control.h"
#include "engine/audio.h"
#include "engine/input.h"

namespace velor {

Application::Application(Stage& stage, Services& services, Bridge& bridge)
    : stage_(stage), audio_(services.audio), control_(std::make_shared<GameControl>(services, bridge)) {
    stage_.scene().addChild(control_, 0, 0);
}

Application::~Application() {
    // The screens go first, and hand back what they hold; the controller then makes the final save as it dies.
    control_->removeAllChildren();
    stage_.clearScene();
    control_.reset();
}

void Application::enterBackground() {
    // A finger that is down now may never be reported as lifted.
    stage_.input().cancelTouches();
    stage_.pause();
    audio_.pauseMusic();
}

void Application::enterForeground() {
    stage_.resume();
    audio_.resumeMusic();
}

}  // namespace velor
