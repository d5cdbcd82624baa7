#include "server/game_service.h"

#include <algorithm>
#include <array>

#include "server/form.h"

namespace velor::server {
namespace {

/// Every version may be played on any day that a device is likely to show.
Reply dateWindow(const Context&, Form& form) {
    if (!form.isSound(std::to_string(form.integer("accid")))) return refuse(message::kBadRequest);
    return {{Record{{"y", 2099}, {"m", 12}, {"d", 31}, {"y2", 2020}, {"m2", 1}, {"d2", 1}}}};
}

Reply shareText(const Context& context, Form& form) {
    if (!form.isSound(std::to_string(form.integer("gamefbid")))) return refuse(message::kBadRequest);
    return {{Record{{"fbid", context.shareText}}}};
}

struct Route {
    std::string_view request;
    ReplyType type;
    Reply (*handle)(const Context&, Form&);
    bool changesRankings = false;
};

constexpr std::array kRoutes{
    Route{"CreateAccount", ReplyType::Account, createAccount},
    Route{"SaveData", ReplyType::CloudSave, saveData, true},
    Route{"DelAccount", ReplyType::AccountDeleted, deleteAccount, true},
    Route{"checkGameVer", ReplyType::DateWindow, dateWindow},
    Route{"CheckGift", ReplyType::Gift, checkGift},
    Route{"CheckGiftTime", ReplyType::Attendance, takeAttendance},
    Route{"GetFb", ReplyType::Share, shareText},
};

}  // namespace

std::optional<std::string> GameService::answer(std::string_view request, std::string_view body) {
    Form form(body);
    if (request == "GetRankByType") return answerRanking(form);
    const auto route = std::ranges::find(kRoutes, request, &Route::request);
    if (route == kRoutes.end()) return std::nullopt;

    const Reply reply = route->handle(context_, form);
    if (route->changesRankings && !reply.isRefusal) {
        const std::lock_guard lock(pagesMutex_);
        pages_.clear();
    }
    return toJson(route->type, reply, form.isVietnamese());
}

std::string GameService::answerRanking(Form& form) {
    const auto json = [&form](const Reply& reply) { return toJson(ReplyType::Ranking, reply, form.isVietnamese()); };
    const std::optional<RankPage> page = readRankRequest(form);
    if (!page) return json(refuse(message::kBadRequest));

    // Held while a page is made, so that one from before an upload cannot be kept after it.
    const std::lock_guard lock(pagesMutex_);
    std::string& kept = pages_[{page->type, page->page}];
    if (kept.empty()) {
        const Reply reply = rankPage(context_, *page);
        if (reply.isRefusal) return json(reply);
        kept = json(reply);
    }
    return kept;
}

}  // namespace velor::server
