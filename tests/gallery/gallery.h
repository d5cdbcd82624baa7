// The gallery photographs the real game for people to look through. Its scenes are written as tests so that they can
// use the fixtures, be filtered by name and fail on a missing picture, but `./test` does not run them.
#pragma once

#include "support/local_server.h"
#include "views/smith/smith_cases.h"

namespace velor {

/// The game in a window of the default size, against the real server. The parameter is the language.
class Gallery : protected LocalServer, public SmithJourney, public testing::WithParamInterface<int> {
protected:
    Gallery();

    /// Lets what slides in arrive, and writes <gallery>/<language>/<name>.png.
    void shoot(const std::string& name, float afterSeconds = 0.7f);
    /// Taps the label that shows this text.
    void press(Text caption);
    void closeWindows();
    /// Makes the item and puts it on the hero, whatever it requires.
    ItemPtr wear(int itemId, int slot);
    /// Enters the world with a rich hero who wears the best of its class that its level allows, and knows its skills.
    testing::AssertionResult startVeteran(HeroClass heroClass, int level, int mapId = mapid::kMainTown);
};

}  // namespace velor
