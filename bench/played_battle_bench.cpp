// The busiest battle as a player runs it: the game's own program in a window of a display server, beside the peer's
// fight in the same rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/game_control.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "drive/driver.h"
#include "drive/setup.h"
#include "drive/temporary_folder.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "tools/started_program.h"
#include "tools/virtual_display.h"
#include "world/travel/arrival.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A phone's screen, which both games fill.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kRounds = 3;
constexpr double kMeasuredSeconds = 20;
/// Names another build of the game, "path/to/velor", to be measured in the same rounds: the one before a change.
constexpr const char* kBeforeVariable = "VELOR_BENCH_BEFORE";
/// Where the screenshots of each round go, beside the benchmark.
constexpr const char* kShotFolder = "bench-shots/";

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

template <class Done>
bool waitFor(Done done, std::chrono::seconds patience) {
    for (const auto giveUp = Clock::now() + patience; Clock::now() < giveUp; pause(0.1)) {
        if (done()) return true;
    }
    return false;
}

struct Figures {
    double cpuPercent = 0;  ///< of all threads
    double mainThreadPercent =
        0;  ///< of the thread that runs the game, the rest being the rasterizer's and the sound's
    double residentMb = 0;
    double framesPerSecond = 0;
    double loadAverage = 0;  ///< of the machine, over the minute that ends with the measurement

    /// Of all threads. It tells what a frame costs where a loaded machine kept a program from 60 frames a second.
    double cpuMsAFrame() const { return 10 * cpuPercent / framesPerSecond; }
};

/// What the program takes over so many seconds from now.
std::optional<Figures> measure(StartedProgram& program, const FrameCount& frames, double seconds) {
    const std::optional<ProcessUsage> before = usageOf(program.id());
    const std::optional<std::uint64_t> framesBefore = frames.read();
    const auto begun = Clock::now();
    pause(seconds);
    const std::optional<ProcessUsage> after = usageOf(program.id());
    const std::optional<std::uint64_t> framesAfter = frames.read();
    const double elapsed = std::chrono::duration<double>(Clock::now() - begun).count();
    if (!before || !after || !framesBefore || !framesAfter) return std::nullopt;
    return Figures{.cpuPercent = 100 * (after->cpuSeconds - before->cpuSeconds) / elapsed,
                   .mainThreadPercent = 100 * (after->mainThreadSeconds - before->mainThreadSeconds) / elapsed,
                   .residentMb = after->residentMb,
                   .framesPerSecond = static_cast<double>(*framesAfter - *framesBefore) / elapsed,
                   .loadAverage = loadAverage()};
}

void copyFolder(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// The game

/// A click on the game's window, after a pause that lets the game get there.
struct Tap {
    int x = 0;
    int y = 0;
    double pauseSeconds = 0;
};

/// Time for a loaded machine to do in real time what the driver did in game time.
constexpr double kTapLeeway = 2;
/// The clans meet about half a minute after the battle begins.
constexpr double kBattleWarmUpSeconds = 30;
constexpr int kThornwarden = 3;
constexpr int kHeroLevel = 40;
constexpr int kBattleTown = 4;

/// A level-40 Thornwarden beside Herald Brisa in Proving Vale, with the taps that take a player from the launch through
/// the title, the character list and the herald into Banner Field, with auto-play on. The same save is played in the
/// driver to find them, so that they are the taps that work.
class PreparedGame {
public:
    /// Empty when the way was not found.
    const std::string& problem() const { return problem_; }
    const std::vector<Tap>& taps() const { return taps_; }
    const std::string& saves() const { return saves_; }

    PreparedGame() {
        options_.clock = std::time(nullptr);  // the game refuses a save from a clock that went back
        options_.size = {kWidth, kHeight};
        options_.saves = saves_;
        if (!placeHero()) return;
        findTaps();
    }

    /// Whether the character that the game saved on its way out was in the battle.
    bool leftFromTheBattle(const std::string& saves) const {
        DriveOptions options = options_;
        options.saves = saves;
        Driver driver(options);
        return reachTitle(driver) && driver.control().player().characters.front().mapId == mapid::kBattlefield;
    }

private:
    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    bool placeHero() {
        Driver driver(options_);
        if (Outcome started = driver.run(fmt::format("start {} {} {}", kThornwarden, kHeroLevel, kBattleTown));
            !started) {
            return fail(started.reason());
        }
        GameControl& game = driver.control();
        const std::optional<Vec2> beside = placeBeside(game.screen<city>()->world().map, npcid::kBattleHost);
        if (!beside) return fail("Herald Brisa is not in Proving Vale");
        CharObject& character = *game.player().currentChar;
        character.posX = toInt(beside->x);
        character.posY = toInt(beside->y);
        game.resealCharacter();
        game.saveData();
        // Quitting would save the hero where it stands.
        driver.kill();
        return true;
    }

    void findTaps() {
        Driver driver(options_);
        // Design points are from the bottom left, the display's from the top left.
        const Vec2 designSize = driver.toDesign({kWidth, kHeight});
        const auto toWindow = [&](Vec2 point) {
            return Vec2{point.x / designSize.x * kWidth, (1 - point.y / designSize.y) * kHeight};
        };
        double since = 0;
        const auto waitUntil = [&](auto done) {
            const double begun = driver.clock().now();
            const bool met = driver.waitUntil(done, 15);
            since += static_cast<double>(driver.clock().now() - begun) + Stage::kStepSeconds;
            return met;
        };
        const auto tap = [&](std::string_view target, Vec2 offset = {}) {
            const std::optional<Vec2> point = driver.find(target);
            if (!point) return fail(fmt::format("\"{}\" is not shown", target));
            const Vec2 window = toWindow(*point + offset);
            taps_.push_back({toInt(window.x), toInt(window.y), since + kTapLeeway});
            since = 0;
            driver.tap(*point + offset);
            return true;
        };
        // Each tap, and what must follow it.
        const auto tapUntil = [&](std::string_view target, Vec2 offset, auto done, std::string_view what) {
            return tap(target, offset) &&
                   (waitUntil(done) || fail(fmt::format("{} did not follow a tap on \"{}\"", what, target)));
        };
        GameControl& game = driver.control();
        const auto shows = [&game](ScreenType screen) {
            return [&game, screen] { return game.modelType() == screen; };
        };
        const auto inTheBattle = [&game] {
            const city* scene = game.screen<city>();
            return scene && scene->world().map.id() == mapid::kBattlefield;
        };
        // The herald's name stands above her head, and the tap goes to her.
        constexpr Vec2 kBelowTheName{0, -40};
        if (!waitUntil(shows(ScreenType::Title))) return (void)fail("the title did not show");
        if (!tapUntil("@btplaygo.png", {}, shows(ScreenType::CharacterList), "the character list") ||
            !tapUntil("Play", {}, shows(ScreenType::World), "the world") ||
            !tapUntil(
                "@btautoquick_dis.png", {}, [&game] { return game.player().autoPlay; }, "auto-play") ||
            !tapUntil(
                "Herald Brisa", kBelowTheName, [&] { return driver.sees("Banner Field"); }, "her services") ||
            !tapUntil("Banner Field", {}, inTheBattle, "the battle")) {
            return;
        }
        // Quitting would save the hero in the battle, which the game would not resume.
        driver.kill();
    }

    TemporaryFolder folder_;
    std::string saves_ = folder_.path() + "/saves";
    DriveOptions options_;
    std::vector<Tap> taps_;
    std::string problem_;
};

/// Plays the battle in `program`, a build of the game, from its launch, and measures it once the clans have met.
std::optional<Figures> playTheGameOnce(const std::string& program, const PreparedGame& prepared,
                                       const VirtualDisplay& display, const std::string& shot) {
    const TemporaryFolder home;
    const std::string saves = home.path() + "/saves";
    copyFolder(prepared.saves(), saves);
    const FrameCount frames;
    std::vector<std::string> settings{display.setting(),
                                      "SDL_VIDEODRIVER=x11",
                                      "SDL_AUDIODRIVER=dummy",
                                      "VELOR_SAVES=" + saves,
                                      fmt::format("VELOR_WINDOW_SIZE={}x{}", kWidth, kHeight),
                                      "VELOR_SERVER_URL=",
                                      "XDG_DATA_HOME=" + home.path(),
                                      "XDG_CONFIG_HOME=" + home.path()};
    for (const std::string& setting : frames.settings()) settings.push_back(setting);
    StartedProgram game({program}, settings);
    for (const Tap& tap : prepared.taps()) {
        pause(tap.pauseSeconds);
        if (!display.click(tap.x, tap.y)) return std::nullopt;
    }
    pause(kBattleWarmUpSeconds);
    const std::optional<Figures> figures = measure(game, frames, kMeasuredSeconds);
    display.shot(shot);
    if (!game.end() || !prepared.leftFromTheBattle(saves)) return std::nullopt;
    return figures;
}

/// A loaded machine may keep the game from a screen for longer than the pause before a tap: then it plays again.
std::optional<Figures> playTheGame(const std::string& program, const PreparedGame& prepared,
                                   const VirtualDisplay& display, const std::string& shot) {
    constexpr int kTries = 2;
    std::optional<Figures> figures;
    for (int tried = 0; tried < kTries && !figures; ++tried)
        figures = playTheGameOnce(program, prepared, display, shot);
    return figures;
}

// The peer

/// Debian's packages flare-engine and flare-game: a level-1 hero on the first map, made by its own screens, and three
/// goblins that a small mod of ours sets beside her, with the mouse held on them.
class Peer {
public:
    explicit Peer(const VirtualDisplay& display) : display_(display) {}

    /// False when it is not installed, or its hero could not be made.
    bool prepare() {
        if (!std::filesystem::exists(kProgram)) return false;
        write(config_ + "settings.txt",
              fmt::format("resolution_w={}\nresolution_h={}\nmove_type_dimissed=1\n", kWidth, kHeight));
        write(config_ + "mods.txt", "fantasycore\nempyrean_campaign\nyardstick\n");
        write(mod_ + "settings.txt", "description=Goblins beside the hero\nversion=1.0\ngame=flare-game\n");
        write(mod_ + kScript, fmt::format("[event]\n{}", kGoblins));
        StartedProgram peer({kProgram}, settings());
        // Play Game, New Game and Create, on screens that take a few seconds to come.
        for (const auto& [x, y] : {std::pair{400, 382}, {560, 429}, {470, 466}}) {
            pause(4);
            if (!display_.click(x, y)) return false;
        }
        const bool made = waitFor([&] { return std::filesystem::exists(saves_ + "empyrean/1/avatar.txt"); }, 15s);
        peer.end();
        if (made) copyFolder(saves_, pristine_);
        return made;
    }

    std::optional<Figures> play(const std::string& shot) {
        // Each round starts from the hero as she was made.
        copyFolder(pristine_, saves_);
        const FrameCount frames;
        std::vector<std::string> settings = this->settings();
        for (const std::string& setting : frames.settings()) settings.push_back(setting);
        StartedProgram peer({kProgram, "--load-slot=1", std::string("--load-script=") + kScript}, settings);
        pause(5);
        if (!display_.press(430, 235)) return std::nullopt;
        pause(2);
        const std::optional<Figures> figures = measure(peer, frames, kMeasuredSeconds);
        display_.shot(shot);
        display_.release();
        peer.end();
        return figures;
    }

private:
    static constexpr const char* kProgram = "/usr/games/flare";
    static constexpr const char* kScript = "scripts/goblins.txt";
    /// Beside the hero, who starts at 20,20.
    static constexpr const char* kGoblins = "spawn=goblin,24,20\nspawn=goblin,24,21\nspawn=goblin,23,22\n";

    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }

    std::vector<std::string> settings() const {
        return {"HOME=" + home_.path(),
                "XDG_CONFIG_HOME=" + home_.path() + "/config",
                "XDG_DATA_HOME=" + home_.path() + "/data",
                "SDL_AUDIODRIVER=dummy",
                "SDL_VIDEODRIVER=x11",
                display_.setting()};
    }

    TemporaryFolder home_;
    std::string config_ = home_.path() + "/config/flare/";
    std::string mod_ = home_.path() + "/data/flare/mods/yardstick/";
    std::string saves_ = home_.path() + "/data/flare/saves/";
    std::string pristine_ = home_.path() + "/made";
    const VirtualDisplay& display_;
};

// The rounds

struct Round {
    Figures peer;
    Figures game;
    std::optional<Figures> before;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Figure>
double medianOf(const std::vector<Round>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Round& round : rounds) values.push_back(figure(round));
    return median(values);
}

void printRound(int number, const Round& round) {
    const auto line = [&](std::string_view who, const Figures& figures) {
        fmt::print(
            "  round {} {:<6} CPU {:5.1f} % (its own thread {:4.1f} %), {:4.1f} ms a frame  resident {:5.1f} MB  "
            "{:4.1f} fps  load {:5.2f}  ratios: CPU {:.3f}, a frame {:.3f}, memory {:.3f}\n",
            number, who, figures.cpuPercent, figures.mainThreadPercent, figures.cpuMsAFrame(), figures.residentMb,
            figures.framesPerSecond, figures.loadAverage, figures.cpuPercent / round.peer.cpuPercent,
            figures.cpuMsAFrame() / round.peer.cpuMsAFrame(), figures.residentMb / round.peer.residentMb);
        std::fflush(stdout);
    };
    line("peer", round.peer);
    line("game", round.game);
    if (round.before) line("before", *round.before);
}

void count(benchmark::State& state, const std::vector<Round>& rounds, std::string_view prefix,
           const std::function<const Figures&(const Round&)>& figuresOf) {
    const auto put = [&](std::string_view name, auto figure) {
        state.counters[fmt::format("{}{}", prefix, name)] = medianOf(rounds, figure);
    };
    put("cpu_percent", [&](const Round& round) { return figuresOf(round).cpuPercent; });
    put("main_thread_percent", [&](const Round& round) { return figuresOf(round).mainThreadPercent; });
    put("resident_mb", [&](const Round& round) { return figuresOf(round).residentMb; });
    put("frames_per_second", [&](const Round& round) { return figuresOf(round).framesPerSecond; });
    put("cpu_ms_a_frame", [&](const Round& round) { return figuresOf(round).cpuMsAFrame(); });
    if (prefix == "peer_") return;
    put("cpu_vs_peer", [&](const Round& round) { return figuresOf(round).cpuPercent / round.peer.cpuPercent; });
    put("cpu_a_frame_vs_peer",
        [&](const Round& round) { return figuresOf(round).cpuMsAFrame() / round.peer.cpuMsAFrame(); });
    put("memory_vs_peer", [&](const Round& round) { return figuresOf(round).residentMb / round.peer.residentMb; });
}

/// In each round the peer's fight, then the game's battle (and the battle of the build before, if one is named),
/// each for 20 s at 60 frames a second in a window of 800 x 480. The figures are the medians of the rounds; the
/// ratios are those of the rounds' own figures.
void BattleAsPlayed(benchmark::State& state) {
    const VirtualDisplay display(kWidth, kHeight);
    if (!display.isUp()) return state.SkipWithError("no display server (Xvfb) could be started");
    Peer peer(display);
    if (!peer.prepare())
        return state.SkipWithError("the peer (Debian's flare-game) is not installed, or its hero was not made");
    const PreparedGame prepared;
    if (!prepared.problem().empty()) return state.SkipWithError(prepared.problem().c_str());
    const std::string game = programFolder() + "velor";
    const char* before = std::getenv(kBeforeVariable);
    const std::string shots = programFolder() + kShotFolder;
    std::filesystem::create_directories(shots);

    std::vector<Round> rounds;
    for (auto _ : state) {
        for (int number = 1; number <= kRounds; ++number) {
            const auto shot = [&](std::string_view who) { return fmt::format("{}round{}-{}.png", shots, number, who); };
            const std::optional<Figures> peerFigures = peer.play(shot("peer"));
            const std::optional<Figures> gameFigures = playTheGame(game, prepared, display, shot("game"));
            std::optional<Figures> beforeFigures;
            if (before) beforeFigures = playTheGame(before, prepared, display, shot("before"));
            if (!peerFigures) return state.SkipWithError("the peer did not play");
            if (!gameFigures || (before && !beforeFigures)) return state.SkipWithError("the battle was not reached");
            rounds.push_back({*peerFigures, *gameFigures, beforeFigures});
            printRound(number, rounds.back());
        }
    }
    count(state, rounds, "", [](const Round& round) -> const Figures& { return round.game; });
    count(state, rounds, "peer_", [](const Round& round) -> const Figures& { return round.peer; });
    if (before) count(state, rounds, "before_", [](const Round& round) -> const Figures& { return *round.before; });
    state.counters["load_average"] = medianOf(rounds, [](const Round& round) { return round.game.loadAverage; });
}
BENCHMARK(BattleAsPlayed)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velor
