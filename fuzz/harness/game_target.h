#pragma once

#include <map>

#include "app/game_control.h"
#include "drive/driver.h"
#include "engine/random.h"
#include "fuzz/harness/target.h"
#include "support/scripted_server.h"

namespace velor {
class city;
}

namespace velor::fuzz {

/// A target that feeds the real game. It is launched once, with a saved knight who has something in every file.
class GameTarget : public Target {
protected:
    GameTarget();

    /// Back to the character list, with the files, characters and settings of the start.
    void rewind();
    /// From the list. Null when the character is refused.
    city* play();
    city* world() const { return game().screen<city>(); }
    /// Has the transport receive this, as the answer to a request.
    void receive(std::string_view reply);

    GameControl& game() const { return driver_.control(); }
    PlayerClass& player() const { return game().player(); }
    /// A save file as an input holds it.
    std::string fileInTheClear(const std::string& name) const;

    SeededRandom random_{1};
    ScriptedServer server_;
    Driver driver_{server_.serving({.random = &random_})};

private:
    std::map<std::string, std::string> startFiles_;
    std::vector<CharObject> startCharacters_;
};

}  // namespace velor::fuzz
