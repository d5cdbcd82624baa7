#include "server/sign_ins.h"

#include <array>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sodium.h>

#include "engine/strings.h"
#include "server/passwords.h"

namespace velor {
namespace {

using server::SignIn;

TEST(SignIns, AFullTableForgetsNoAccountThatIsShut) {
    SimulatedClock clock;
    constexpr std::size_t kRuns = 20;
    server::SignIns signIns(clock, kRuns);
    const std::string hash = server::hashPassword("secret1", true);
    for (int i = 0; i < server::kFailuresInARow; ++i) signIns.check("victim", "wrong1", &hash, "");
    ASSERT_EQ(signIns.check("victim", "secret1", &hash, ""), SignIn::Shut);

    // Made-up names, which cost no hash, fill the table many times over.
    for (int i = 0; i < 10 * static_cast<int>(kRuns); ++i) {
        EXPECT_EQ(signIns.check(formatText("made%d", i), "wrong1", nullptr, ""), SignIn::Refused) << i;
    }
    EXPECT_EQ(signIns.check("victim", "secret1", &hash, ""), SignIn::Shut);

    // Once every run is shut, a name that has none is refused as if it were shut too.
    for (int i = 1; i < static_cast<int>(kRuns); ++i) {
        for (int j = 0; j < server::kFailuresInARow; ++j) signIns.check(formatText("shut%d", i), "wrong1", nullptr, "");
    }
    EXPECT_EQ(signIns.check("newcomer", "secret1", &hash, ""), SignIn::Shut);
    EXPECT_EQ(signIns.check("victim", "secret1", &hash, ""), SignIn::Shut);

    clock.advance(server::kShutSeconds);
    EXPECT_EQ(signIns.check("newcomer", "secret1", &hash, ""), SignIn::Accepted);
    EXPECT_EQ(signIns.check("victim", "secret1", &hash, ""), SignIn::Accepted);
}

TEST(SignIns, GuessesAtOnceGetNoMoreTriesThanGuessesInTurn) {
    SimulatedClock clock;
    server::SignIns signIns(clock);
    // A hash that takes some milliseconds, so that the guesses overlap.
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    ASSERT_EQ(sodium_init() >= 0 && crypto_pwhash_str(stored.data(), "secret1", 7, 20, 1 << 20) == 0, true);
    const std::string hash = stored.data();

    constexpr int kGuesses = 3 * server::kFailuresInARow;
    std::latch start(kGuesses);
    std::atomic<int> tried = 0;
    std::vector<std::thread> guesses;
    for (int i = 0; i < kGuesses; ++i) {
        guesses.emplace_back([&] {
            start.arrive_and_wait();
            tried += signIns.check("victim", "wrong1", &hash, "10.0.0.1") == SignIn::Refused;
        });
    }
    for (std::thread& guess : guesses) guess.join();
    EXPECT_EQ(tried, server::kFailuresInARow);
    EXPECT_EQ(signIns.check("victim", "secret1", &hash, "10.0.0.2"), SignIn::Shut);
}

}  // namespace
}  // namespace velor
