#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velor {

/// What a reply answers, and so which screen gets it.
enum class ReplyType : int {
    None = 0,
    CloudSave = 1,
    CloudLoad = 2,
    Gift = 10,
    Ranking = 40,
    Account = 100,
    DateWindow = 110,
    ServerClock = 120,
    AccountDeleted = 177,
    Attendance = 300,
    Share = 7777,
};

/// One object of a reply. A member that is missing, of another type, or a number beyond 32 bits reads as 0 or "".
struct Payload {
    std::map<std::string, std::variant<int, std::string>, std::less<>> members;

    int integer(std::string_view name) const;
    /// Whether the member is there as a number of 32 bits.
    bool holdsInteger(std::string_view name) const;
    /// Of any length and content: cut it before keeping it, and never use it as a format.
    const std::string& text(std::string_view name) const;
};

/// One page of one leaderboard.
struct RankPage {
    int type = 0;
    int page = 0;

    bool operator==(const RankPage&) const = default;
};

/// One parsed reply of the game server.
struct ReceiveObject {
    ReplyType answerType = ReplyType::None;
    int errorCode = 0;
    std::string message{};              ///< For a toast; empty for none.
    std::vector<Payload> answerData{};  ///< The objects of the reply's list, in order; other elements are left out.
    bool hasPayload = false;            ///< The list begins with an object.
    RankPage askedPage{};               ///< What a ranking request asked for, which its reply does not repeat.

    /// The first element of the list; without one, an object that has no members.
    const Payload& payload() const;
};

}  // namespace velor
