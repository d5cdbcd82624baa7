#pragma once

#include <memory>
#include <string>

#include "started_program.h"

namespace velor {

/// A display server of its own, with a screen of the given size and no window manager, so that a window as large as
/// the screen lies on it at 0,0. Points are of the screen, from its top left.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    bool isUp() const { return server_ != nullptr; }
    /// For the environment of a program that shows its windows here.
    std::string setting() const { return "DISPLAY=" + name_; }

    bool click(int x, int y) const;
    /// Holds the left button down at the point, as a player keeps a target under the mouse.
    bool press(int x, int y) const;
    bool release() const;
    /// A picture of the whole screen, as PNG.
    bool shot(const std::string& path) const;

private:
    bool run(const std::string& command) const;

    std::unique_ptr<StartedProgram> server_;
    std::string name_;
};

}  // namespace velor
