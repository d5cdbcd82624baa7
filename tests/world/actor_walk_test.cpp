#include "world/actors/actor_walk.h"

#include <algorithm>
#include <deque>
#include <vector>

#include <gmock/gmock.h>

namespace velor {
namespace {

struct Actor {
    int uid;
};

/// Actors 1 to 5 in a list, which the step of one of them changes as a kill, a summons or a change of side would.
class Walk : public testing::Test {
protected:
    struct Change {
        int at;  ///< The actor whose step makes the change.
        std::vector<int> removed;
        std::vector<int> added;  ///< To the end of the list; an actor that was never listed is made.
    };

    Actor& actor(int uid) {
        const auto found = std::ranges::find(actors, uid, &Actor::uid);
        return found != actors.end() ? *found : actors.emplace_back(uid);
    }

    /// The uids that the walk gives, in order, and whether it was stopped.
    std::pair<std::vector<int>, bool> walk(std::vector<Change> changes, int stopAt = 0) {
        std::vector<Actor*> listed;
        for (int uid = 1; uid <= 5; ++uid) listed.push_back(&actor(uid));
        std::vector<int> given;
        const bool stopped = walkUntil(listed, [&](Actor& stepping) {
            given.push_back(stepping.uid);
            for (const Change& change : changes) {
                if (change.at != stepping.uid) continue;
                for (const int uid : change.removed) std::erase(listed, &actor(uid));
                for (const int uid : change.added) listed.push_back(&actor(uid));
            }
            return stepping.uid == stopAt;
        });
        return {given, stopped};
    }

    std::deque<Actor> actors;
};

TEST_F(Walk, GivesEachActorThatIsStillListedExactlyOnce) {
    const std::vector<int> everyone{1, 2, 3, 4, 5};
    const struct {
        const char* what;
        std::vector<Change> changes;
        std::vector<int> given;
    } cases[] = {
        {"nothing changes", {}, everyone},
        {"a strike on 3 kills 1, before it", {{3, {1}}}, everyone},
        {"3 dies of its own step", {{3, {3}}}, everyone},
        {"3 kills 1 and falls to it", {{3, {1, 3}}}, everyone},
        {"3 takes 1 and 2 along with it", {{3, {1, 2, 3}}}, everyone},
        {"two kills before, at two steps", {{4, {2}}, {5, {1}}}, everyone},
        {"2 kills 4, which has had no turn", {{2, {4}}}, {1, 2, 3, 5}},
        {"3 kills 1 and summons 6", {{3, {1}, {6}}}, {1, 2, 3, 4, 5, 6}},
        {"2 leaves and comes back at the end", {{3, {2}, {2}}}, everyone},
        {"the list is emptied", {{2, {1, 2, 3, 4, 5}}}, {1, 2}},
    };
    for (const auto& [what, changes, given] : cases) {
        EXPECT_EQ(walk(changes).first, given) << what;
    }
}

TEST_F(Walk, StopsAtTheFirstStepThatAsksToAfterTheListChanged) {
    EXPECT_EQ(walk({{2, {1}}}, 4), std::pair(std::vector{1, 2, 3, 4}, true));
    EXPECT_EQ(walk({{2, {1}}}), std::pair(std::vector{1, 2, 3, 4, 5}, false));
}

}  // namespace
}  // namespace velor
