/*
 * Starts a child process, watches it and ends it, and reads from /proc what a process has used.
 * The child's id stays valid until waitpid has collected it; from then on a flag keeps the code
 * from waiting for or signalling that id again. Frames are counted by a preloaded library, which
 * shares a file with the reader here.
 */
#include "started_program.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files.h"

extern char** environ;

namespace velor {
namespace {

/// The name of a setting "NAME=value", with its "=".
std::string_view nameOf(std::string_view setting) {
    // "LANG=C" gives "LANG=". Without an equals sign, find returns npos, adding 1 wraps it to 0,
    // and the name is empty.
    return setting.substr(0, setting.find('=') + 1);
}

/// This process's environment, with `settings` in the place of those of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = nameOf(*variable);
        bool replaced = false;
        for (const std::string& setting : settings) replaced = replaced || nameOf(setting) == name;
        if (!replaced) environment.emplace_back(*variable);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// The pointers lead into the strings themselves, so `words` must outlive them unchanged. The null
// at the end marks where the list stops, as posix_spawn expects.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The user and system time of a process or a thread, from its "stat" file under /proc.
std::optional<double> cpuSecondsIn(const std::string& statFile) {
    std::ifstream file(statFile);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The name in brackets may hold spaces; the fields after it start with the state, the third of the file.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    // Fields 3 to 13 are skipped, so that the next two read are 14 and 15, the user and system
    // time. They count clock ticks: at 100 a second, 250 ticks are 2.5 seconds.
    constexpr int kFieldsBeforeUserTime = 11;
    std::string skipped;
    for (int i = 0; i < kFieldsBeforeUserTime; ++i) fields >> skipped;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> residentMbOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this in kB, so 204800 becomes 200.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return std::nullopt;
}

}  // namespace

StartedProgram::StartedProgram(const std::vector<std::string>& command, const std::vector<std::string>& settings) {
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = environmentWith(settings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The program is looked up in PATH. Both pointer lists are temporaries that last until the
    // call returns.
    if (posix_spawnp(&id_, arguments.front().c_str(), &actions, nullptr, pointersTo(arguments).data(),
                     pointersTo(environment).data()) != 0) {
        // After a failure the id's value is not specified, so it is set back to the 0 that means
        // not started.
        id_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
    // A shorter patience than the default, since a destructor holds up whoever leaves the scope.
    end(std::chrono::seconds(2));
}

bool StartedProgram::isRunning() {
    if (id_ == 0 || ended_) return false;
    int status = 0;
    // With WNOHANG this returns 0 while the child runs, and its id once it has ended. That also
    // collects the child, after which the system may give the id to another process.
    if (waitpid(id_, &status, WNOHANG) == id_) ended_ = true;
    return !ended_;
}

bool StartedProgram::end(std::chrono::seconds patience) {
    if (!isRunning()) return true;
    kill(id_, SIGTERM);
    for (const auto giveUp = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < giveUp;) {
        if (!isRunning()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(id_, SIGKILL);
    // Waits without a limit, which is short because SIGKILL cannot be caught; it keeps the child
    // from staying behind as a zombie.
    waitpid(id_, nullptr, 0);
    ended_ = true;
    return false;
}

std::optional<ProcessUsage> usageOf(pid_t process) {
    const std::optional<double> all = cpuSecondsIn(fmt::format("/proc/{}/stat", process));
    // The main thread's id equals the process's id, hence the same number twice.
    const std::optional<double> main = cpuSecondsIn(fmt::format("/proc/{0}/task/{0}/stat", process));
    const std::optional<double> resident = residentMbOf(process);
    if (!all || !main || !resident) return std::nullopt;
    return ProcessUsage{*all, *main, *resident};
}

double loadAverage() {
    // Stays 0 when the file cannot be read.
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

std::vector<std::string> FrameCount::settings() const {
    return {"LD_PRELOAD=" + programFolder() + "libvelor_frame_counter.so", "VELOR_FRAME_COUNT=" + file_};
}

std::optional<std::uint64_t> FrameCount::read() const {
    std::uint64_t count = 0;
    std::ifstream file(file_, std::ios::binary);
    // The file holds the raw eight bytes of the count in the machine's own order. A missing or
    // shorter file gives nothing.
    if (!file.read(reinterpret_cast<char*>(&count), sizeof(count))) return std::nullopt;
    return count;
}

}  // namespace velor
