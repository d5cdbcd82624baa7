// Who may sign in: the passwords that matched lately, and the runs of failures of each account and each address.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/clock.h"

namespace velor::server {

/// After this many failures in a row, an account or an address may not sign in for a while.
constexpr int kFailuresInARow = 10;
constexpr int kShutSeconds = 15 * 60;  ///< The messages that say so name this time.
/// A pair that matched is taken again without the slow hash for so long.
constexpr int kRememberedSeconds = 10 * 60;

enum class SignIn { Accepted, Refused, Shut };

/// For any thread. It holds no password: a pair that matched is kept only as a digest under a key of its own, which
/// lives in memory only.
class SignIns {
public:
    explicit SignIns(const Clock& clock);

    /// Checks the password against the account's hash, none when there is no such account. `from` is the address, or
    /// empty when it is not known. A shut account or address is refused before the password is looked at.
    SignIn check(std::string_view user, std::string_view password, const std::string* hash, std::string_view from);
    /// Whether the pair matched lately, so that checking it again is quick (unless the account was made again since).
    bool isRemembered(std::string_view user, std::string_view password);

private:
    struct Run {
        int failures = 0;
        UnixTime last = 0;
        UnixTime shutUntil = 0;
    };
    using Runs = std::map<std::string, Run, std::less<>>;

    bool isShut(const Runs& runs, std::string_view key, UnixTime now) const;
    void fail(Runs& runs, std::string_view key, UnixTime now);
    static void forgetOld(Runs& runs, UnixTime now);
    std::string digestOf(std::string_view user, std::string_view password) const;

    const Clock& clock_;
    std::string key_;
    std::mutex mutex_;
    Runs accounts_;
    Runs addresses_;
    struct Match {
        std::string hash;  ///< The account's, when the pair matched: an account made again under the name has another.
        UnixTime since = 0;
    };
    std::unordered_map<std::string, Match> remembered_;  ///< By the digests of the pairs.
};

}  // namespace velor::server
