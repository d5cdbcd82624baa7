/*
 * Finds the handler for a request by its name, runs it and turns its reply into JSON. Rankings
 * take a path of their own, since their finished answers are kept by type and page until a request
 * that changes them succeeds. `pagesMutex_` guards these pages and their age, and is not held
 * while a page is made. `workOf` sorts requests by the password work they may need, from the name
 * and body alone.
 */
#include "server/game_service.h"

#include <algorithm>
#include <array>

#include "server/form.h"

namespace velor::server {
namespace {

/// Every version may be played on any day that a device is likely to show.
Reply dateWindow(const Context&, Form& form) {
    // The key is checked against the number as printed again: for "007" it must be the digest of
    // "7".
    if (!form.isSound(std::to_string(form.integer("accid")))) return refuse(message::kBadRequest);
    return {{Record{{"y", 2099}, {"m", 12}, {"d", 31}, {"y2", 2020}, {"m2", 1}, {"d2", 1}}}};
}

Reply shareText(const Context& context, Form& form) {
    if (!form.isSound(std::to_string(form.integer("gamefbid")))) return refuse(message::kBadRequest);
    return {{Record{{"fbid", context.shareText}}}};
}

// `answer` drops the kept rankings after a route with `changesRankings`; a new route that changes
// them without it would leave old pages in use. `checksPassword` makes `workOf` look at the
// sign-in fields.
struct Route {
    std::string_view request;
    ReplyType type;
    Reply (*handle)(const Context&, Form&);
    bool changesRankings = false;
    bool checksPassword = false;
};

constexpr std::array kRoutes{
    Route{"CreateAccount", ReplyType::Account, createAccount, false, true},
    Route{"SaveData", ReplyType::CloudSave, saveData, true, true},
    Route{"DelAccount", ReplyType::AccountDeleted, deleteAccount, true, true},
    Route{"checkGameVer", ReplyType::DateWindow, dateWindow},
    Route{"CheckGift", ReplyType::Gift, checkGift},
    Route{"CheckGiftTime", ReplyType::Attendance, takeAttendance},
    Route{"GetFb", ReplyType::Share, shareText},
};

}  // namespace

std::optional<std::string> GameService::answer(std::string_view request, std::string_view body, std::string_view from,
                                               const Room& room) {
    Form form(body);
    if (request == "GetRankByType") return answerRanking(form, room);
    const auto route = std::ranges::find(kRoutes, request, &Route::request);
    if (route == kRoutes.end()) return std::nullopt;

    // A copy, so that the sender and room of one request do not reach another through the shared
    // context.
    Context context = context_;
    context.from = from;
    context.room = room ? &room : nullptr;
    const Reply reply = route->handle(context, form);
    // The pages go only after the handler has returned, and a refusal leaves them in place.
    if (route->changesRankings && !reply.isRefusal) {
        const std::lock_guard lock(pagesMutex_);
        pages_.clear();
        ++pagesAge_;
    }
    return toJson(route->type, reply, form.isVietnamese(), room);
}

Work GameService::workOf(std::string_view request, std::string_view body) {
    const auto route = std::ranges::find(kRoutes, request, &Route::request);
    if (route == kRoutes.end() || !route->checksPassword) return Work::Quick;
    if (request == "CreateAccount" && Form::peek(body, "typelogin") == "1") return Work::Hashing;
    // Anything but a remembered pair of name and password counts as hashing, fields that are
    // absent included.
    return signIns_.isRemembered(Form::peek(body, "user"), Form::peek(body, "pass")) ? Work::SignedIn : Work::Hashing;
}

std::string GameService::answerRanking(Form& form, const Room& room) {
    const auto json = [&](const Reply& reply) { return toJson(ReplyType::Ranking, reply, form.isVietnamese(), room); };
    const std::optional<RankPage> page = readRankRequest(form);
    if (!page) return json(refuse(message::kBadRequest));

    const std::pair key{page->type, page->page};
    std::unique_lock lock(pagesMutex_);
    // The lock is still held while the kept page is read, as another thread could clear it.
    if (const auto kept = pages_.find(key); kept != pages_.end()) return copyAnswer(kept->second, room);
    // If a page is begun at age 4 and an upload makes it 5 meanwhile, the page is still sent to
    // its caller but not kept.
    const std::uint64_t age = pagesAge_;
    lock.unlock();

    const Reply reply = rankPage(context_, *page);
    if (reply.isRefusal) return json(reply);
    std::string made = json(reply);
    lock.lock();
    // A page that was begun before an upload may show what the upload changed, or may not: it is not kept.
    if (pagesAge_ == age) pages_.emplace(key, made);
    return made;
}

}  // namespace velor::server
