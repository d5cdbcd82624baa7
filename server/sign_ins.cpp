#include "server/sign_ins.h"

#include <algorithm>
#include <vector>

#include <sodium.h>

#include "server/passwords.h"

namespace velor::server {
namespace {

/// Beyond these, what is out of date is forgotten, and then all if that is not enough.
constexpr std::size_t kMostRemembered = 100'000;
/// When a table of runs is full, the oldest of those that may go are forgotten down to this share of it.
constexpr std::size_t kKeptTenths = 9;

}  // namespace

SignIns::SignIns(const Clock& clock, std::size_t mostRuns)
    : clock_(clock), mostRuns_(mostRuns), key_(crypto_generichash_KEYBYTES, '\0') {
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
    const std::string digest = hash ? digestOf(user, password) : "";
    {
        const std::lock_guard lock(mutex_);
        // A pair that matched lately is no guess, and needs no place among the checks under way.
        if (hash) {
            if (const std::optional<SignIn> recalled = recallDigest(digest, user, *hash, from, now)) return *recalled;
        }
        if (isShut(accounts_, user, now) || (!from.empty() && isShut(addresses_, from, now))) return SignIn::Shut;
        if (!reserve(user, from, now)) return SignIn::Shut;
    }
    // The slow part, with no lock held.
    const bool matches = hash && matchesHash(password, *hash);

    const std::lock_guard lock(mutex_);
    // Runs that have a check under way are never forgotten.
    Run& account = accounts_.find(user)->second;
    Run* const address = from.empty() ? nullptr : &addresses_.find(from)->second;
    --account.checking;
    if (address) --address->checking;
    if (!matches) {
        fail(account, "", now);
        if (address) fail(*address, user, now);
        return SignIn::Refused;
    }
    rememberDigest(digest, *hash, from, now);
    accept(user, from, now);
    return SignIn::Accepted;
}

std::optional<SignIn> SignIns::recall(std::string_view user, std::string_view password, const std::string& hash,
                                      std::string_view from) {
    const std::string digest = digestOf(user, password);
    const std::lock_guard lock(mutex_);
    return recallDigest(digest, user, hash, from, clock_.now());
}

std::optional<SignIn> SignIns::recallDigest(const std::string& digest, std::string_view user, const std::string& hash,
                                            std::string_view from, UnixTime now) {
    const auto found = remembered_.find(digest);
    if (found == remembered_.end() || found->second.hash != hash || now >= found->second.since + kRememberedSeconds) {
        return std::nullopt;
    }
    // Guesses from elsewhere shut out everyone else, but not the player who has been playing all along.
    if (found->second.from != from &&
        (isShut(accounts_, user, now) || (!from.empty() && isShut(addresses_, from, now)))) {
        return SignIn::Shut;
    }
    found->second.from = from;
    return SignIn::Accepted;
}

void SignIns::remember(std::string_view user, std::string_view password, const std::string& hash,
                       std::string_view from) {
    const std::string digest = digestOf(user, password);
    const std::lock_guard lock(mutex_);
    rememberDigest(digest, hash, from, clock_.now());
}

void SignIns::rememberDigest(const std::string& digest, const std::string& hash, std::string_view from, UnixTime now) {
    if (remembered_.size() >= kMostRemembered) {
        std::erase_if(remembered_, [now](const auto& entry) { return now >= entry.second.since + kRememberedSeconds; });
        if (remembered_.size() >= kMostRemembered) remembered_.clear();
    }
    // From the first match: a password that stops matching is not taken for longer than that.
    remembered_[digest] = {hash, now, std::string(from)};
}

SignIns::Registration SignIns::beginRegistration(std::string_view from) {
    const std::lock_guard lock(mutex_);
    auto under = registering_.find(from);
    if (under == registering_.end()) under = registering_.emplace(std::string(from), 0).first;
    if (under->second >= kRegistrationsAtOnce) return {nullptr, ""};
    ++under->second;
    return {this, std::string(from)};
}

SignIns::Registration::~Registration() {
    if (!signIns_) return;
    const std::lock_guard lock(signIns_->mutex_);
    const auto under = signIns_->registering_.find(from_);
    if (--under->second == 0) signIns_->registering_.erase(under);
}

void SignIns::accept(std::string_view user, std::string_view from, UnixTime now) {
    if (const auto account = accounts_.find(user); account != accounts_.end()) {
        if (account->second.checking == 0) {
            accounts_.erase(account);
        } else {
            account->second = {.checking = account->second.checking, .last = now};
        }
    }
    if (const auto address = addresses_.find(from); address != addresses_.end()) {
        std::map<std::string, int, std::less<>>& spent = address->second.byAccount;
        if (const auto onAccount = spent.find(user); onAccount != spent.end()) {
            address->second.failures -= onAccount->second;
            spent.erase(onAccount);
        }
    }
}

bool SignIns::isShut(const Runs& runs, std::string_view key, UnixTime now) {
    const auto run = runs.find(key);
    return run != runs.end() && now < run->second.shutUntil;
}

bool SignIns::isRemembered(std::string_view user, std::string_view password) {
    const std::string digest = digestOf(user, password);
    const std::lock_guard lock(mutex_);
    const auto found = remembered_.find(digest);
    return found != remembered_.end() && clock_.now() < found->second.since + kRememberedSeconds;
}

bool SignIns::reserve(std::string_view user, std::string_view from, UnixTime now) {
    Run* const account = runOf(accounts_, user, now);
    if (!account || account->isShut(now)) return false;
    Run* address = nullptr;
    if (!from.empty()) {
        // Kept from being forgotten while the address's run is found.
        ++account->checking;
        address = runOf(addresses_, from, now);
        --account->checking;
        if (!address || address->isShut(now)) return false;
        ++address->checking;
    }
    ++account->checking;
    return true;
}

SignIns::Run* SignIns::runOf(Runs& runs, std::string_view key, UnixTime now) const {
    if (const auto found = runs.find(key); found != runs.end()) return &found->second;
    if (runs.size() >= mostRuns_) forgetOld(runs, now);
    if (runs.size() >= mostRuns_) return nullptr;
    return &runs.emplace(std::string(key), Run{.last = now}).first->second;
}

/// `user` is the account that an address's failure was spent on, and empty for an account's own run.
void SignIns::fail(Run& run, std::string_view user, UnixTime now) {
    run.last = now;
    if (!user.empty()) ++run.byAccount[std::string(user)];
    if (++run.failures < kFailuresInARow) return;
    run.failures = 0;
    run.byAccount.clear();
    run.shutUntil = now + kShutSeconds;
}

/// Never one that is shut, or has a check under way: first those that are out of date, then the oldest of the others.
void SignIns::forgetOld(Runs& runs, UnixTime now) const {
    const auto mayGo = [now](const Run& run) { return run.checking == 0 && now >= run.shutUntil; };
    std::erase_if(runs,
                  [&](const auto& entry) { return mayGo(entry.second) && now >= entry.second.last + kShutSeconds; });
    if (runs.size() < mostRuns_) return;
    std::vector<Runs::iterator> going;
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        if (mayGo(run->second)) going.push_back(run);
    }
    const std::size_t kept = mostRuns_ * kKeptTenths / 10;
    const std::size_t count = std::min(going.size(), runs.size() - std::min(runs.size(), kept));
    std::ranges::nth_element(going, going.begin() + static_cast<std::ptrdiff_t>(count), {},
                             [](Runs::iterator run) { return run->second.last; });
    for (std::size_t i = 0; i < count; ++i) runs.erase(going[i]);
}

}  // namespace velor::server
