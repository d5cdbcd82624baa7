#include "server/sign_ins.h"

#include <sodium.h>

#include "server/passwords.h"

namespace velor::server {
namespace {

/// Beyond these, what is out of date is forgotten, and then all if that is not enough.
constexpr std::size_t kMostRuns = 100'000;
constexpr std::size_t kMostRemembered = 100'000;

}  // namespace

SignIns::SignIns(const Clock& clock) : clock_(clock), key_(crypto_generichash_KEYBYTES, '\0') {
    if (sodium_init() >= 0) crypto_generichash_keygen(reinterpret_cast<unsigned char*>(key_.data()));
}

std::string SignIns::digestOf(std::string_view user, std::string_view password) const {
    std::string pair = std::string(user).append(1, '\0').append(password);
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(pair.data()), pair.size(),
                       reinterpret_cast<const unsigned char*>(key_.data()), key_.size());
    sodium_memzero(pair.data(), pair.size());
    return digest;
}

SignIn SignIns::check(std::string_view user, std::string_view password, const std::string* hash,
                      std::string_view from) {
    const UnixTime now = clock_.now();
    {
        const std::lock_guard lock(mutex_);
        if (isShut(accounts_, user, now) || (!from.empty() && isShut(addresses_, from, now))) return SignIn::Shut;
    }
    const std::string digest = hash ? digestOf(user, password) : "";
    bool isRemembered = false;
    if (hash) {
        const std::lock_guard lock(mutex_);
        const auto found = remembered_.find(digest);
        isRemembered =
            found != remembered_.end() && found->second.hash == *hash && now < found->second.since + kRememberedSeconds;
    }
    // The slow part, with no lock held.
    const bool matches = hash && (isRemembered || matchesHash(password, *hash));

    const std::lock_guard lock(mutex_);
    if (!matches) {
        fail(accounts_, user, now);
        if (!from.empty()) fail(addresses_, from, now);
        return SignIn::Refused;
    }
    if (remembered_.size() >= kMostRemembered) {
        std::erase_if(remembered_, [now](const auto& entry) { return now >= entry.second.since + kRememberedSeconds; });
        if (remembered_.size() >= kMostRemembered) remembered_.clear();
    }
    // From the first match: a password that stops matching is not taken for longer than that.
    if (!isRemembered) remembered_[digest] = {*hash, now};
    if (const auto run = accounts_.find(user); run != accounts_.end()) accounts_.erase(run);
    if (const auto run = addresses_.find(from); run != addresses_.end()) addresses_.erase(run);
    return SignIn::Accepted;
}

bool SignIns::isRemembered(std::string_view user, std::string_view password) {
    const std::string digest = digestOf(user, password);
    const std::lock_guard lock(mutex_);
    const auto found = remembered_.find(digest);
    return found != remembered_.end() && clock_.now() < found->second.since + kRememberedSeconds;
}

bool SignIns::isShut(const Runs& runs, std::string_view key, UnixTime now) const {
    const auto run = runs.find(key);
    return run != runs.end() && now < run->second.shutUntil;
}

void SignIns::fail(Runs& runs, std::string_view key, UnixTime now) {
    if (runs.size() >= kMostRuns) forgetOld(runs, now);
    auto run = runs.find(key);
    if (run == runs.end()) run = runs.emplace(std::string(key), Run{}).first;
    run->second.last = now;
    if (++run->second.failures < kFailuresInARow) return;
    run->second.failures = 0;
    run->second.shutUntil = now + kShutSeconds;
}

void SignIns::forgetOld(Runs& runs, UnixTime now) {
    std::erase_if(runs, [now](const auto& entry) {
        return now >= entry.second.shutUntil && now >= entry.second.last + kShutSeconds;
    });
    if (runs.size() >= kMostRuns) runs.clear();
}

}  // namespace velor::server
