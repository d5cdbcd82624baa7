#pragma once

#include "engine/nodes/menu.h"

namespace velor {

class city;

/// What a window switches off, along with the back key.
enum class InputGroup {
    All,    ///< Both side menus and the skill ring.
    Left,   ///< The left menu.
    Right,  ///< The right menu and the skill ring.
};

/// Switches the back key and the HUD's menus off and on around windows and server requests.
class InputLocks {
public:
    struct Menus {
        Watch<Menu> bottom;  ///< No window locks it.
        Watch<Menu> left;
        Watch<Menu> right;
        Watch<Menu> ring;
    };

    explicit InputLocks(city& scene) : scene_(scene) {}

    /// Each part of the HUD enters its menu here.
    Menus menus;

    void lock(InputGroup group = InputGroup::All);
    /// Gives back the back key, and each side that no stacked window covers.
    void unlock();
    /// Switches everything, touches on the map too, while a request is under way.
    void setEnablePopup(bool enabled);
    bool isSuspended() const { return suspended_; }

private:
    city& scene_;
    bool suspended_ = false;
};

}  // namespace velor
