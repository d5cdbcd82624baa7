#pragma once

#include "views/world_popup.h"

namespace velor {

class Audio;

/// The settings in the world: the two sound switches, and the ways to the rename window, to the auto-play settings and
/// out of the world.
class SettingView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Settings;

    explicit SettingView(ActionDelegate& owner);

private:
    void addSoundSwitch(float y, Text caption, bool on, void (*change)(PlayerClass&, Audio&, bool));
};

}  // namespace velor
