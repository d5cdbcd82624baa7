#pragma once

#include <optional>
#include <string>

namespace velor {

/// Runs a command line in the shell. What it printed, or nothing when it failed.
std::optional<std::string> outputOf(const std::string& command);

/// A word for the shell, which takes it as it stands.
std::string quoted(const std::string& word);

/// Runs the benchmark again, alone in a process of this program of its own, with `variable` in its environment naming
/// a file for it to leave its figures in, and `prefix` before the command (such as a display server and settings of
/// the environment). What it left there, or nothing when it could not be run.
std::optional<std::string> figuresAlone(const std::string& benchmark, const char* variable,
                                        const std::string& prefix = "");

}  // namespace velor
