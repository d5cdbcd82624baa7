#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "drive/temporary_folder.h"

namespace velor {

/// A program that a benchmark starts, with settings of its own added to its environment and its output dropped. It
/// is ended, if it still runs, when this goes.
class StartedProgram {
public:
    /// `settings` are "NAME=value".
    StartedProgram(const std::vector<std::string>& command, const std::vector<std::string>& settings);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    /// 0 when it could not be started.
    pid_t id() const { return id_; }
    bool isRunning();
    /// Asks it to end as closing its window does (SDL takes SIGTERM for that), and waits. False when it had to be
    /// killed.
    bool end(std::chrono::seconds patience = std::chrono::seconds(10));

private:
    pid_t id_ = 0;
    bool ended_ = false;
};

/// What a running process has taken so far.
struct ProcessUsage {
    double cpuSeconds = 0;         ///< of all its threads, those that have ended among them
    double mainThreadSeconds = 0;  ///< of the thread that started it
    double residentMb = 0;         ///< now
};

std::optional<ProcessUsage> usageOf(pid_t process);

/// The machine's load average over the last minute.
double loadAverage();

/// The count of the frames shown by a program that was started with `settings()` among its own. The library that
/// counts them lies beside the benchmark.
class FrameCount {
public:
    std::vector<std::string> settings() const;
    std::optional<std::uint64_t> read() const;

private:
    TemporaryFolder folder_;
    std::string file_ = folder_.path() + "/frames";
};

}  // namespace velor
