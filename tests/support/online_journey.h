/*
 * Plays the account steps of the game against a server in the same process. Most helpers run a
 * touch script and hand back its result; leaving the world or the title screen is done by a direct
 * call. The server is the first base class, so it has an address before the world journey is built
 * with it, and it outlives the game. The account scripts start from the character list, so
 * reachList comes before them.
 */
#pragma once

#include "engine/strings.h"
#include "support/local_server.h"
#include "support/world_journey.h"

namespace velor {

/// A `WorldJourney` against the real server. The account's steps are played by touch, on the character list.
class OnlineJourney : protected LocalServer, public WorldJourney {
protected:
    // In a form body, an ampersand, a plus and a space have meanings of their own, so values sent
    // without escaping would not arrive as typed.
    static constexpr const char* kUser = "a&b+c d";
    static constexpr const char* kPassword = "s3cret&+";

    OnlineJourney() : WorldJourney({.server = url()}) {}

    /// From the world, or from launch.
    testing::AssertionResult reachList() {
        if (inWorld()) {
            scene().cityCloseCallback();
        } else {
            driver.waitUntil([this] { return game().modelType() != ScreenType::Loading; }, 10);
            if (game().modelType() == ScreenType::Title)
                game().switchModel(ScreenType::Title, ScreenType::CharacterList);
        }
        return play("wait 1");
    }
    testing::AssertionResult registerAccount(std::string_view user = kUser) {
        return play(formatText(
            "tap \"Account\"\nwait 0.5\ntap 302 175\ntap 400 300\ntype %s\ntap 400 260\ntype %s\ntap 400 220\ntype %s\n"
            "tap \"Register\"\nwait 0.1\nexpect \"Log out\"\ntap 523 465\nwait 0.5",
            user, kPassword, kPassword));
    }
    testing::AssertionResult logIn(std::string_view password = kPassword) {
        return play(
            formatText("tap \"Account\"\nwait 0.5\ntap 400 270\ntype %s\ntap 400 230\ntype %s\ntap 400 135\nwait 1",
                       kUser, password));
    }
    /// `button` is "Save" or "Log out".
    testing::AssertionResult upload(std::string_view button = "Save") {
        return play(formatText("tap \"Account\"\nwait 0.5\ntap \"%s\"\nwait 0.5\ntap \"OK\"\nwait 0.1", button));
    }
    testing::AssertionResult enterWorld() { return play("tap 400 30\nwait 0.1"); }
};

}  // namespace velor
