/*
 * Runs a script from the command line. Options fill a DriveOptions, the last word names the
 * script, and the script is read whole before the game launches. A bad option or an unreadable
 * script prints the usage and gives its own exit status, while a problem in the script or in the
 * closing of the game gives the ordinary failure status.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/system/display.h"

namespace velor {
namespace {

constexpr int kExitUsage = 2;

// A value that could not be parsed leaves the default in place and returns false, which the caller
// answers with the usage.
template <class Value, class Target>
bool assign(const std::optional<Value>& value, Target& target) {
    if (value) target = *value;
    return value.has_value();
}

bool readOption(std::string_view name, const std::string& value, DriveOptions& options) {
    if (name == "--saves") return assign(std::optional(value), options.saves);
    if (name == "--server") return assign(std::optional(value), options.server);
    if (name == "--seed") return assign(parseInt(value), options.seed);
    if (name == "--clock") return assign(parseDateTime(value), options.clock);
    if (name == "--size") return assign(parseWindowSize(value), options.size);
    // Reached by each name not handled above. The field is set before name and value are checked,
    // but on false the caller drops the options altogether.
    options.language = value == "vi";
    return name == "--language" && isOneOf(value, "en", "vi");
}

int printUsage() {
    std::cerr << "usage: drive [--saves DIR] [--seed N] [--clock 2027-01-15T09:00:00] [--language en|vi]\n"
                 "             [--server URL] [--size WxH] [--verbose] SCRIPT\n"
                 "SCRIPT is a file, or - for standard input, with one command a line:\n";
    // Read from the same tables that runCommand searches, so a new command shows up here by
    // itself.
    for (const std::span<const Command> commands : {basicCommands(), gameCommands()}) {
        for (const Command& command : commands) std::cerr << "  " << command.usage << '\n';
    }
    return kExitUsage;
}

std::optional<std::string> readScript(const std::string& path) {
    std::ifstream file(path);
    // For "-" it does not matter whether a file of that name opens, since standard input is read
    // instead.
    if (path != "-" && !file) return std::nullopt;
    std::ostringstream text;
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

int drive(const std::vector<std::string>& words) {
    DriveOptions options;
    std::size_t next = 0;
    // Stops short of the last word, which is the script. With `--seed 7 run.txt`, the option takes
    // words 0 and 1, and `next` ends at 2. With `--seed 7` alone it also ends at 2, past the last
    // word, so there is no script and the usage is printed.
    for (; next + 1 < words.size(); ++next) {
        const std::string& name = words[next];
        if (name == "--verbose") {
            options.verbose = true;
        } else if (!readOption(name, words[++next], options)) {
            return printUsage();
        }
    }
    const std::optional<std::string> script = next < words.size() ? readScript(words[next]) : std::nullopt;
    if (!script) return printUsage();

    Driver driver(options);
    bool sound = true;
    const auto report = [&](const Outcome& outcome) {
        if (!outcome) std::cerr << outcome.reason() << '\n';
        sound = sound && outcome;
    };
    report(driver.run(*script));
    // Closes the game through a script line instead of leaving it to the destructor, so that
    // problems logged while it closes are still collected and reported. If the script has ended
    // the game already, `quit` would fail, hence the test.
    if (driver.isRunning()) report(driver.run("quit"));
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velor

int main(int count, char** words) {
    return velor::drive({words + 1, words + count});
}
