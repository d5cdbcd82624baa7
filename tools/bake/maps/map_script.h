#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/job.h"

namespace velor {

/// One line of a map description. The first word is the verb: see content/maps/README.md.
struct MapCommand {
    std::vector<std::string> words;
    ContentPlace place;
};

/// The lines under one "map" or "style" heading.
struct MapScript {
    ContentPlace place;
    std::vector<MapCommand> commands;
};

/// All the descriptions of a folder.
class MapScripts {
public:
    MapScripts(ContentReader& content, const std::string& folder);

    const std::map<int, MapScript>& maps() const { return maps_; }

    /// The script with each "use" replaced by the lines of the styles that it names.
    MapScript expand(const MapScript& script) const;

private:
    void readFile(const std::string& text, const std::string& file);
    MapScript* open(const MapCommand& heading);
    void append(const MapScript& script, int depth, std::vector<MapCommand>& commands) const;

    Diagnostics& diagnostics_;
    std::map<int, MapScript> maps_;
    std::map<std::string, MapScript> styles_;
};

/// Hands out a command's words in turn. Only the first mistake is reported; what cannot be read gives a harmless value.
class CommandReader {
public:
    CommandReader(const MapCommand& command, Diagnostics& diagnostics) : command_(command), diagnostics_(diagnostics) {}

    bool more() const { return !failed_ && next_ < command_.words.size(); }
    std::string word();
    float number();
    int integer();

    void fail(const std::string& reason);
    bool failed() const { return failed_; }
    const ContentPlace& place() const { return command_.place; }

private:
    const MapCommand& command_;
    Diagnostics& diagnostics_;
    size_t next_ = 1;
    bool failed_ = false;
};

}  // namespace velor
