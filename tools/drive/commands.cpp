/*
 * Cuts a script line into words, finds the command whose usage they fit, and runs it on the
 * driver. The basic table is searched before the game's, and the first fit wins. If only the name
 * matches, the failure lists the usages under that name.
 */
#include "drive/commands.h"

#include <algorithm>
#include <cctype>

#include "drive/driver.h"
#include "engine/stage.h"

namespace velor {
namespace {

std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    // Each word starts after a trim, so '#' opens a comment only at the start of a word: `a#b`
    // stays whole, and so does a quoted "#1".
    while (!(line = trimmed(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        // Without a closing quote the search finds nothing, and the word runs to the end of the
        // line.
        const std::size_t length = std::min(line.find_first_of(quoted ? "\"" : " \t"), line.size());
        words.emplace_back(line.substr(0, length));
        // The extra one drops the closing quote or the blank after the word; at the end of the
        // line there is none to drop.
        line.remove_prefix(std::min(length + 1, line.size()));
    }
    return words;
}

bool fits(std::string_view expected, const std::string& word) {
    if (expected == "TEXT" || expected == "FILE") return true;
    // The cast matters because std::isupper is undefined for negative values, which a plain char
    // can hold.
    return std::isupper(static_cast<unsigned char>(expected.front())) ? parseFloat(word).has_value() : expected == word;
}

/// `type` takes the rest of its line, quoted or not.
void joinTypedText(std::vector<std::string>& words) {
    // `type new hero 7` becomes "type" and "new hero 7", which fits `type TEXT`. Blanks between
    // unquoted words shrink to one. The caller must pass at least one word.
    for (; words.front() == "type" && words.size() > 2; words.erase(words.begin() + 2)) words[1] += ' ' + words[2];
}

Outcome perform(Driver& driver, const Command& command, std::vector<std::string> words) {
    // With no session there is no stage or control to reach, so only `launch` may run.
    if (!driver.isRunning() && words.front() != "launch") return Outcome::failed("the game has ended");
    words.erase(words.begin());
    Outcome outcome = command.run(driver, Arguments(std::move(words)));
    // The command may have led the game to ask for its own end. The session is closed here, so the
    // next line finds the game ended. The first test is needed because the command may have closed
    // it already.
    if (driver.isRunning() && driver.stage().quitRequested()) driver.quit();
    return outcome;
}

}  // namespace

Outcome runCommand(Driver& driver, std::string_view line) {
    std::vector<std::string> words = wordsOf(line);
    // Blank lines and pure comments succeed. Past this point there is a first word to look at.
    if (words.empty()) return Outcome::done();
    joinTypedText(words);

    std::string usages;
    for (const std::span<const Command> commands : {basicCommands(), gameCommands()}) {
        for (const Command& command : commands) {
            const std::vector<std::string_view> usage = split(command.usage, ' ');
            // The lengths must agree as well as the words, so a missing or surplus argument is no
            // fit.
            if (std::ranges::equal(usage, words, fits)) return perform(driver, command, std::move(words));
            if (usage.front() == words.front())
                usages += formatText("%s%s", usages.empty() ? "" : ", or ", command.usage);
        }
    }
    return usages.empty() ? Outcome::failed("no such command") : Outcome::failed("write %s", usages);
}

}  // namespace velor
