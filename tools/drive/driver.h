#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/outcome.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace velor {

class FileSystem;
class Files;
class GameControl;
class Http;
class Mailbox;
class Random;
class Renderer;
class SilentAudio;
class Stage;

struct DriveOptions {
    std::string saves = "";  ///< empty: a fresh temporary folder
    std::uint64_t seed = 1;
    UnixTime clock = SimulatedClock::kDefaultStart;
    int language = 0;  ///< the device's: 1 is Vietnamese
    std::string server = "";
    Vec2 size{800, 480};
    bool verbose = false;  ///< passes the game's log on to standard error
    bool window = false;   ///< shows each drawn frame in a window of the display server, as the game does

    // What a test can put in the place of the real thing. The first two must outlive the driver.
    FileSystem* disk = nullptr;
    Random* random = nullptr;
    std::function<std::unique_ptr<Http>(Mailbox&)> openHttp = nullptr;
};

/// Plays the real game off screen, on a simulated clock and as fast as it can. Points are design points, from the
/// bottom left. It launches the game when it is made, and draws only when it is asked for a picture.
class Driver {
public:
    explicit Driver(DriveOptions options = {});
    /// Quits the game if it still runs.
    ~Driver();

    /// Runs commands, one a line, up to the first that fails. It also fails if the game missed an asset, a text or a
    /// definition, or left the world over a failed check. The reason names the line.
    Outcome run(std::string_view script);
    /// Where `see` and `state` print; standard output at first.
    std::ostream& output() const { return *output_; }

    // Time

    void step();
    void wait(float seconds);
    /// Steps until `done` holds. False if it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& done, float seconds);

    // Input

    /// One event, with no step after it. Fingers are told apart by `finger`.
    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// On a label with this text, or on the picture "@frame.png".
    Outcome tap(std::string_view target);
    void drag(Vec2 from, Vec2 to);
    void hold(Vec2 point, float seconds);
    void back();

    // Looking

    /// The middle of the topmost label or "@frame.png" that matches.
    std::optional<Vec2> find(std::string_view target) const;
    bool sees(std::string_view target) const { return find(target).has_value(); }
    Vec2 toDesign(Vec2 windowPoint) const;
    /// Draws a frame, and shows it if there is a window. Null where there is no OpenGL ES.
    Renderer* draw();
    Outcome shot(const std::string& path);

    /// Everything that the game has logged.
    const std::vector<std::string>& log() const;
    /// For a long run, all through which it would grow.
    void clearLog();
    /// What was missing, and exits over failed checks, since the last call. A test that provokes one takes it here.
    std::vector<std::string> takeProblems();

    // The process

    bool isRunning() const { return session_ != nullptr; }
    /// Closes the window as a player would.
    void quit();
    /// Ends the game as if its process had died: nothing more reaches the disk.
    void kill();
    /// Quits if need be, and starts the game again on the same saves, clock and draws.
    void launch();

    // The running game

    GameControl& control() const;
    Stage& stage() const;
    SilentAudio& audio() const;
    Files& files() const;
    SimulatedClock& clock() const;
    DriveOptions& options() { return options_; }

private:
    struct Device;
    struct Session;

    DriveOptions options_;
    std::ostream* output_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Session> session_;
};

}  // namespace velor
