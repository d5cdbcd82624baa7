// Who may sign in: the passwords that matched lately, and the runs of failures of each account and each address.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/clock.h"

namespace velor::server {

/// After this many failures in a row, an account or an address may not sign in for a while.
constexpr int kFailuresInARow = 10;
constexpr int kShutSeconds = 15 * 60;  ///< The messages that say so name this time.
/// A pair that matched is taken again without the slow hash for so long.
constexpr int kRememberedSeconds = 10 * 60;
/// Of the runs of accounts, and of addresses, that are kept.
constexpr std::size_t kMostRuns = 100'000;
/// Of the registrations from one address, so many may be under way at once: each hashes a password.
constexpr int kRegistrationsAtOnce = 2;

enum class SignIn { Accepted, Refused, Shut };

/// For any thread. It holds no password: a pair that matched is kept only as a digest under a key of its own, which
/// lives in memory only.
class SignIns {
public:
    /// A place among the registrations under way from an address, for as long as it lives.
    class Registration {
    public:
        Registration(Registration&& other) noexcept
            : signIns_(std::exchange(other.signIns_, nullptr)), from_(std::move(other.from_)) {}
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        Registration& operator=(Registration&&) = delete;
        ~Registration();

        /// False when the address had as many under way as it may: the registration must be refused.
        bool isHeld() const { return signIns_ != nullptr; }

    private:
        friend class SignIns;
        Registration(SignIns* signIns, std::string from) : signIns_(signIns), from_(std::move(from)) {}

        SignIns* signIns_;
        std::string from_;
    };

    explicit SignIns(const Clock& clock, std::size_t mostRuns = kMostRuns);

    /// Checks the password against the account's hash, none when there is no such account. `from` is the address, or
    /// empty when it is not known. A pair that matched lately is taken at once, and changes no run: while the account
    /// or the address is shut, only from the address where it was last taken. Else a shut account or address is
    /// refused before the password is looked at; so is a pair when the checks under way would shut the account or
    /// address if they failed. A match ends the account's run, and the part of the address's run that was spent on
    /// that account.
    SignIn check(std::string_view user, std::string_view password, const std::string* hash, std::string_view from);
    /// What `check` gives at once for a pair that matched the hash lately; nothing for any other pair.
    std::optional<SignIn> recall(std::string_view user, std::string_view password, const std::string& hash,
                                 std::string_view from);
    /// Whether the pair matched lately, so that checking it again is quick (unless the account was made again since).
    bool isRemembered(std::string_view user, std::string_view password);
    /// Takes a pair as if it had just matched: that of an account just made with that hash.
    void remember(std::string_view user, std::string_view password, const std::string& hash, std::string_view from);
    /// A place among the registrations from the address, if it has one free.
    Registration beginRegistration(std::string_view from);

private:
    struct Run {
        int failures = 0;
        int checking = 0;  ///< Checks under way, each counted as a failure until it is known.
        UnixTime last = 0;
        UnixTime shutUntil = 0;
        std::map<std::string, int, std::less<>> byAccount{};  ///< Of an address's failures, those of each account.

        bool isShut(UnixTime now) const { return now < shutUntil || failures + checking >= kFailuresInARow; }
    };
    using Runs = std::map<std::string, Run, std::less<>>;

    /// Whether the run of the key is shut for now, not counting the checks under way.
    static bool isShut(const Runs& runs, std::string_view key, UnixTime now);
    /// Of the key, made if need be; null when the table is full of runs that are shut or under way.
    Run* runOf(Runs& runs, std::string_view key, UnixTime now) const;
    /// Counts a check under way to the account's run and the address's, unless either is shut or would be if the checks
    /// under way failed.
    bool reserve(std::string_view user, std::string_view from, UnixTime now);
    static void fail(Run& run, std::string_view user, UnixTime now);
    /// Ends the account's run, and takes back what the address spent on it.
    void accept(std::string_view user, std::string_view from, UnixTime now);
    void forgetOld(Runs& runs, UnixTime now) const;
    std::string digestOf(std::string_view user, std::string_view password) const;
    /// With the lock held.
    std::optional<SignIn> recallDigest(const std::string& digest, std::string_view user, const std::string& hash,
                                       std::string_view from, UnixTime now);
    void rememberDigest(const std::string& digest, const std::string& hash, std::string_view from, UnixTime now);

    const Clock& clock_;
    const std::size_t mostRuns_;
    std::string key_;
    std::mutex mutex_;
    Runs accounts_;
    Runs addresses_;
    struct Match {
        std::string hash;  ///< The account's, when the pair matched: an account made again under the name has another.
        UnixTime since = 0;
        std::string from{};  ///< Where it was last taken.
    };
    std::unordered_map<std::string, Match> remembered_;    ///< By the digests of the pairs.
    std::map<std::string, int, std::less<>> registering_;  ///< By address, those under way.
};

}  // namespace velor::server
