#pragma once

#include <optional>
#include <string>

namespace velor {

/// Runs a command line in the shell. What it printed, or nothing when it failed.
std::optional<std::string> outputOf(const std::string& command);

/// A word for the shell, which takes it as it stands.
std::string quoted(const std::string& word);

}  // namespace velor
