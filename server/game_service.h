#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/handlers.h"

namespace velor::server {

/// Answers the game's requests, on any thread. It knows nothing of HTTP.
class GameService {
public:
    explicit GameService(Context context) : context_(std::move(context)) {}

    /// The JSON reply to a form. Nothing for a request that the game does not have.
    std::optional<std::string> answer(std::string_view request, std::string_view body);

private:
    std::string answerRanking(Form& form);

    Context context_;
    std::mutex pagesMutex_;
    /// The leaderboards' pages as they were sent, by type and page, until a character changes.
    std::map<std::pair<int, int>, std::string> pages_;
};

}  // namespace velor::server
