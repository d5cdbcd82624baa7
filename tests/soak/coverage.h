#pragma once

#include <iosfwd>
#include <map>
#include <string>

namespace velor {

class city;
class GameControl;
class Node;

/// Where the monkey has been.
class Coverage {
public:
    /// After every input.
    void noteInput(GameControl& game);
    /// Before a tap on it. Only an NPC's service rows count.
    void noteButton(city& scene, const Node& button);

    int inputs() const { return inputs_; }
    /// How many of each topic were reached, and the ids of those that were and were not.
    void print(std::ostream& out) const;

private:
    using Reached = std::map<int, bool>;

    void listAll(GameControl& game);

    int inputs_ = 0;
    Reached screens_;
    Reached classes_;
    Reached maps_;
    Reached windows_;
    Reached services_;
};

}  // namespace velor
