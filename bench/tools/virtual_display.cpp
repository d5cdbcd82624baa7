/*
 * Starts an Xvfb server on the first display number that works and keeps it for the object's
 * lifetime. Mouse actions and screenshots are then shell commands run with DISPLAY set to that
 * server. If no server came up, each of them returns false without running anything.
 */
#include "virtual_display.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "programs.h"

namespace velor {
namespace {

/// Numbers above those that people and other tools take.
constexpr int kFirstDisplay = 90;
// Numbers 90 to 129 are tried.
constexpr int kDisplaysTried = 40;
constexpr auto kStartPatience = std::chrono::seconds(10);

/// Waits until the server listens, or has given up on the number.
bool hasStarted(StartedProgram& server, int number) {
    const std::string socket = fmt::format("/tmp/.X11-unix/X{}", number);
    for (const auto giveUp = std::chrono::steady_clock::now() + kStartPatience;
         std::chrono::steady_clock::now() < giveUp && server.isRunning();) {
        if (std::filesystem::exists(socket)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplaysTried; ++number) {
        // A lock file means that a server has, or had, this number; it is passed over without
        // starting anything.
        if (std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number))) continue;
        auto server = std::make_unique<StartedProgram>(
            std::vector<std::string>{"Xvfb", fmt::format(":{}", number), "-screen", "0",
                                     fmt::format("{}x{}x24", width, height), "-nolisten", "tcp"},
            std::vector<std::string>{});
        // The program itself could not be started, so another number would not help.
        if (server->id() == 0) return;
        // A server that fails this test is ended by its destructor at the end of the turn, before
        // the next number is tried.
        if (hasStarted(*server, number)) {
            server_ = std::move(server);
            name_ = fmt::format(":{}", number);
            return;
        }
    }
}

bool VirtualDisplay::run(const std::string& command) const {
    // The output is dropped, so success shows only in the exit status. The setting stands before
    // the command and holds for its first program alone.
    return isUp() && outputOf(setting() + " " + command + " >/dev/null 2>&1").has_value();
}

bool VirtualDisplay::click(int x, int y) const {
    return run(fmt::format("xdotool mousemove {} {} click 1", x, y));
}

bool VirtualDisplay::press(int x, int y) const {
    // The button stays down after the command ends, until release() is called.
    return run(fmt::format("xdotool mousemove {} {} mousedown 1", x, y));
}

bool VirtualDisplay::release() const {
    return run("xdotool mouseup 1");
}

bool VirtualDisplay::shot(const std::string& path) const {
    // Quoted because the shell would otherwise split a path that has spaces.
    return run("import -window root " + quoted(path));
}

}  // namespace velor
