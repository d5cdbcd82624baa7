/*
 * Reads map descriptions into scripts of commands, one for each map or style heading, and later
 * expands a map's script by putting the lines of styles in place of each "use". Styles are looked
 * up when a script is expanded, not while files are read, so they may stand after the maps that
 * use them or in another file. Every command carries its place along, so an error in a borrowed
 * line points to the style where it was written.
 */
#include "bake/maps/map_script.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "bake/pipeline/words.h"
#include "engine/strings.h"

namespace velor {
namespace {

// Bounds the nesting instead of searching for loops, so an honest chain of nine styles, each using
// the next, is reported too.
constexpr int kDeepestUse = 8;

}  // namespace

MapScripts::MapScripts(ContentReader& content, const std::string& folder) : diagnostics_(content.diagnostics()) {
    for (const std::string& file : content.list(folder, ".map")) readFile(content.read(file), file);
}

void MapScripts::readFile(const std::string& text, const std::string& file) {
    // Starts empty for each file, so lines never fall to the last heading of the file before. The
    // pointer stays good while more scripts are added, because a std::map does not move its
    // elements.
    MapScript* script = nullptr;
    int line = 0;
    for (std::string written : splitFields(text, '\n')) {
        // Counted before anything is skipped, so that blank lines and remarks do not shift the
        // places reported.
        ++line;
        if (written.empty() || written.front() == '#') continue;
        // Lets "3,4" be read as two words, the same as "3 4".
        std::ranges::replace(written, ',', ' ');
        const MapCommand command{splitWords(written), {file, line}};
        if (command.words.empty()) continue;
        if (command.words.front() == "map" || command.words.front() == "style") {
            script = open(command);
        } else if (script) {
            script->commands.push_back(command);
        } else {
            diagnostics_.error(command.place, "this line belongs to no map or style");
        }
    }
}

MapScript* MapScripts::open(const MapCommand& heading) {
    CommandReader reader(heading, diagnostics_);
    // An unreadable heading still opens a script under a fallback key, so the lines below it are
    // not reported one by one as belonging nowhere.
    MapScript& script = heading.words.front() == "map" ? maps_[reader.integer()] : styles_[reader.word()];
    // Lines are counted from 1, so a line above 0 shows that an earlier heading has filled this
    // script.
    if (script.place.line > 0) reader.fail(fmt::format("{} describes it already", script.place.file));
    script.place = heading.place;
    return &script;
}

MapScript MapScripts::expand(const MapScript& script) const {
    MapScript expanded{script.place, {}};
    append(script, 0, expanded.commands);
    return expanded;
}

void MapScripts::append(const MapScript& script, int depth, std::vector<MapCommand>& commands) const {
    if (depth > kDeepestUse) return diagnostics_.error(script.place, "this style uses itself");
    for (const MapCommand& command : script.commands) {
        if (command.words.front() != "use") {
            commands.push_back(command);
            continue;
        }
        // Styles are inserted in the order named, right where the "use" stood, so the order of
        // commands around it is kept.
        for (const std::string& name : std::span(command.words).subspan(1)) {
            if (styles_.contains(name)) {
                append(styles_.at(name), depth + 1, commands);
            } else {
                diagnostics_.error(command.place, fmt::format("no style \"{}\"", name));
            }
        }
    }
}

std::string CommandReader::word() {
    // After a failure more() is false, so further reads yield nothing and the caller may finish
    // its command before asking failed().
    if (more()) return command_.words[next_++];
    fail("the line ends too soon");
    return {};
}

float CommandReader::number() {
    const std::string text = word();
    const auto value = parseFloat(text);
    if (!value) fail(fmt::format("\"{}\" is not a number", text));
    // If the word was missing, word() has failed already and this message is dropped. The value is
    // then 1, as for any text that does not parse.
    return value.value_or(1);
}

int CommandReader::integer() {
    const std::string text = word();
    const auto value = parseInt(text);
    if (!value) fail(fmt::format("\"{}\" is not a whole number", text));
    return value.value_or(1);
}

void CommandReader::fail(const std::string& reason) {
    if (!std::exchange(failed_, true)) diagnostics_.error(command_.place, reason);
}

}  // namespace velor
