// One function for each request of the game. Each checks its whole form before it changes anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/reply.h"

namespace velor {
class Clock;
}

namespace velor::server {

class Database;
class Form;
class SignIns;

/// What the handlers work on.
struct Context {
    Database& database;
    const Clock& clock;
    std::string giftTable{};       ///< The path of the table of gift codes.
    std::string_view shareText{};  ///< Outlives the service.
    bool cheapHashes = false;      ///< For tests: the least work that Argon2 allows.
    SignIns* signIns = nullptr;    ///< The service's own; it fills this in.
    std::string_view from{};       ///< The address of the request under way, or empty when it is not known.
    /// Where the answer to the request under way is held, if it is counted: a handler that can tell beforehand how
    /// large its answer is at least asks it before reading what goes in it.
    const Room* room = nullptr;
};

constexpr int kCharacterSlots = 3;
constexpr int kRankTypes = 4;
constexpr int kRankPages = 10;
constexpr int kRankPageSize = 10;
constexpr int kSecondsBetweenAttendances = 20 * 60;

// accounts.cpp
Reply createAccount(const Context& context, Form& form);
Reply saveData(const Context& context, Form& form);
Reply deleteAccount(const Context& context, Form& form);

// rewards.cpp
Reply checkGift(const Context& context, Form& form);
Reply takeAttendance(const Context& context, Form& form);

// rankings.cpp
/// Nothing for a faulty form.
std::optional<RankPage> readRankRequest(Form& form);
Reply rankPage(const Context& context, RankPage page);

}  // namespace velor::server
