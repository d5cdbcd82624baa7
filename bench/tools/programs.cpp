/*
 * Runs shell commands and collects what they print, and on top of that reruns a single benchmark
 * of this executable in a fresh process. The rerun hands its figures back through a file in a
 * temporary folder, whose path it finds in an environment variable.
 */
#include "programs.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "drive/temporary_folder.h"

namespace velor {

std::optional<std::string> outputOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string printed;
    std::array<char, 4096> chunk;
    for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        printed.append(chunk.data(), read);
    const int status = pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return printed;
}

std::string quoted(const std::string& word) {
    std::string result = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char letter : word) result += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return result + "'";
}

std::optional<std::string> figuresAlone(const std::string& benchmark, const char* variable, const std::string& prefix) {
    const TemporaryFolder folder;
    const std::string report = folder.path() + "/figures";
    // The link is resolved here because /proc/self/exe would mean another program once the shell
    // reads it. The filter's ending accepts the bare name or one followed by a slash and
    // arguments, but no longer name that merely starts alike.
    const std::string command = prefix + variable + "=" + quoted(report) + " " +
                                quoted(std::filesystem::read_symlink("/proc/self/exe")) + " " +
                                quoted("--benchmark_filter=^" + benchmark + "(/|$)") + " >/dev/null 2>&1";
    if (!outputOf(command)) return std::nullopt;
    std::stringstream figures;
    figures << std::ifstream(report).rdbuf();
    return figures.str();
}

}  // namespace velor
