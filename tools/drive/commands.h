#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/outcome.h"
#include "engine/geometry.h"
#include "engine/numbers.h"

namespace velor {

class Driver;

/// The words after a command's name. They have been checked against its usage.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    const std::string& text(std::size_t index) const { return words_[index]; }
    float number(std::size_t index) const { return parseFloat(words_[index]).value_or(0); }
    int integer(std::size_t index) const { return parseInt(words_[index]).value_or(toInt(number(index))); }
    Vec2 point(std::size_t first) const { return {number(first), number(first + 1)}; }

private:
    std::vector<std::string> words_;
};

struct Command {
    /// The name, then the arguments: TEXT or FILE takes any word, another word in capitals a number, and a word in
    /// small letters stands for itself. Several commands may share a name.
    std::string_view usage;
    Outcome (*run)(Driver&, const Arguments&);
};

/// The commands that know nothing of the game: time, touches, keys and looking.
std::span<const Command> basicCommands();
/// The commands that look into the game or set it up.
std::span<const Command> gameCommands();

/// Runs one line of a script. Words are parted by spaces, double quotes keep words together, and '#' starts a comment.
Outcome runCommand(Driver& driver, std::string_view line);

}  // namespace velor
