#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/handlers.h"
#include "server/sign_ins.h"

namespace velor::server {

/// From this size on, an allocation has pages of its own, which go back to the system as soon as it is freed: the
/// server's main sets it, as answers of megabytes and the files of a copy, which they are made of, come and go on
/// every thread.
constexpr int kLargestOwnPages = 64 << 10;

/// What a request asks of the thread that answers it.
enum class Work {
    Quick,
    SignedIn,  ///< It carries a password that matched lately, and writes to an account.
    Hashing,   ///< It carries a password that has not matched lately, or one for a new account.
};

/// Answers the game's requests, on any thread. It knows nothing of HTTP.
class GameService {
public:
    explicit GameService(Context context) : context_(std::move(context)), signIns_(context_.clock) {
        context_.signIns = &signIns_;
    }

    /// The JSON reply to a form that came from the address `from`, empty when that is not known. Nothing for a request
    /// that the game does not have. The reply is written only once `room` has taken its size, and `NoRoom` is thrown
    /// when it has not.
    std::optional<std::string> answer(std::string_view request, std::string_view body, std::string_view from = {},
                                      const Room& room = {});
    /// Quick enough for any thread, as it reads no more of the body than the sign-in.
    Work workOf(std::string_view request, std::string_view body);

private:
    std::string answerRanking(Form& form, const Room& room);

    Context context_;
    SignIns signIns_;
    std::mutex pagesMutex_;
    /// The leaderboards' pages as they were sent, by type and page, until a character changes.
    std::map<std::pair<int, int>, std::string> pages_;
    std::uint64_t pagesAge_ = 0;  ///< How often the pages have been dropped.
};

}  // namespace velor::server
