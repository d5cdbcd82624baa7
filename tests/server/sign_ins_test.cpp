/*
 * Checks how sign-ins are limited when accounts are guessed at, when guesses overlap, and when
 * many players or registrations share one address. Time comes from a simulated clock, so a shut
 * account opens again only when a test advances it. Two tests need checks that truly overlap: they
 * pair a deliberately slow hash with a helper that releases its threads together and tallies the
 * outcomes. The other two run in a single thread, where the order of the calls alone decides each
 * result.
 */
#include "server/sign_ins.h"

#include <array>
#include <cstring>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sodium.h>

#include "engine/strings.h"
#include "server/passwords.h"

namespace velor {
namespace {

using server::SignIn;

/// Of a hash that takes some milliseconds to check, so that checks begun together overlap.
std::string slowHash(const char* password) {
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure. The empty string returned then is no usable hash, and a caller should assert
    // against it before relying on the outcomes.
    if (sodium_init() < 0 || crypto_pwhash_str(stored.data(), password, std::strlen(password), 20, 1 << 20) != 0) {
        return "";
    }
    return stored.data();
}

/// Runs `check` on that many threads at once, and counts what each gave.
template <class Check>
std::map<SignIn, int> atOnce(int threads, Check check) {
    std::latch start(threads);
    std::mutex mutex;
    std::map<SignIn, int> outcomes;
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back([&, i] {
            // No thread goes on until all have arrived, so the time spent starting threads does
            // not spread the checks out.
            start.arrive_and_wait();
            const SignIn outcome = check(i);
            // Taken only after the check has returned: held any earlier, it would run the checks
            // one by one and the overlap would be lost.
            const std::lock_guard lock(mutex);
            ++outcomes[outcome];
        });
    }
    for (std::thread& thread : running) thread.join();
    return outcomes;
}

TEST(SignIns, AFullTableForgetsNoAccountThatIsShut) {
    SimulatedClock clock;
    constexpr std::size_t kRuns = 20;
    server::SignIns signIns(clock, kRuns);
    const std::string hash = server::hashPassword("secret1", true);
    for (int i = 0; i < server::kFailuresInARow; ++i) signIns.check("victim", "wrong1", &hash, "");
    // Even the right password gets Shut, which tells a shut account from a merely refused guess.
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
    const std::string hash = slowHash("secret1");
    ASSERT_FALSE(hash.empty());
    constexpr int kGuesses = 3 * server::kFailuresInARow;
    const auto outcomes = atOnce(kGuesses, [&](int) { return signIns.check("victim", "wrong1", &hash, "10.0.0.1"); });
    // Exactly the allowed number are hashed and refused, though three times as many start
    // together. If none were refused, at() would throw and fail the test.
    EXPECT_EQ(outcomes.at(SignIn::Refused), server::kFailuresInARow);
    // Asked from another address, so it is the account that is shut and not just the address
    // guessed from.
    EXPECT_EQ(signIns.check("victim", "secret1", &hash, "10.0.0.2"), SignIn::Shut);
}

TEST(SignIns, PlayersWhoseSignInsMatchedLatelyAreNotHeldBackByGuessesUnderWay) {
    SimulatedClock clock;
    server::SignIns signIns(clock);
    const std::string hash = slowHash("secret1");
    constexpr int kPlayers = 3 * server::kFailuresInARow;
    // One short of the limit, so the guesses alone cannot shut the address that the players share.
    constexpr int kGuesses = server::kFailuresInARow - 1;
    for (int i = 0; i < kPlayers; ++i) {
        ASSERT_EQ(signIns.check(formatText("player%d", i), "secret1", &hash, "10.0.0.1"), SignIn::Accepted);
    }
    // All behind one address, as behind a shared router.
    const auto outcomes = atOnce(kGuesses + kPlayers, [&](int i) {
        if (i >= kGuesses) std::this_thread::sleep_for(std::chrono::milliseconds(2));  // while the guesses hash
        return i < kGuesses ? signIns.check(formatText("victim%d", i), "wrong1", &hash, "10.0.0.1")
                            : signIns.check(formatText("player%d", i - kGuesses), "secret1", &hash, "10.0.0.1");
    });
    // Comparing the whole map also rules out any Shut, since one such outcome would add a third
    // entry.
    EXPECT_EQ(outcomes, (std::map<SignIn, int>{{SignIn::Accepted, kPlayers}, {SignIn::Refused, kGuesses}}));
}

TEST(SignIns, LetsAnAddressRegisterOnlyAFewAtOnce) {
    SimulatedClock clock;
    server::SignIns signIns(clock);
    std::vector<server::SignIns::Registration> places;
    for (int i = 0; i < server::kRegistrationsAtOnce; ++i) {
        places.push_back(signIns.beginRegistration("10.0.0.1"));
        EXPECT_TRUE(places.back().isHeld()) << i;
    }
    EXPECT_FALSE(signIns.beginRegistration("10.0.0.1").isHeld());
    EXPECT_TRUE(signIns.beginRegistration("10.0.0.2").isHeld());
    // Destroying the Registration gives its place back, so holding them in the vector is what
    // keeps the address full until here.
    places.pop_back();
    EXPECT_TRUE(signIns.beginRegistration("10.0.0.1").isHeld()) << "once one has ended";
}

}  // namespace
}  // namespace velor
