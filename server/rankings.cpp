#include <array>

#include "engine/strings.h"
#include "server/database.h"
#include "server/form.h"
#include "server/handlers.h"

namespace velor::server {
namespace {

constexpr std::size_t kLongestShownName = 59;
/// Of a hero's skills or worn items as the page writes them: several times those of a hero who has learnt every skill
/// and wears the best of everything, whose files the game writes in base64. A file beyond it is left out of the page,
/// so that a page weighs about what its heroes do.
constexpr std::size_t kLongestShownFile = 32 << 10;
constexpr std::size_t kLongestEscape = 6;  ///< A control byte, as \u00XX.

/// Each leaderboard's choice and order. Each has an index of its own.
constexpr std::array<const char*, kRankTypes> kBoards{
    "ORDER BY resets DESC, level DESC, experience DESC, id",
    "WHERE tier < 3 ORDER BY resets DESC, level DESC, experience DESC, id",  // Those who are not yet full masters.
    "ORDER BY wealth DESC, id",
    "ORDER BY created DESC, id",
};

/// How long the text is in JSON, at most.
std::size_t jsonLength(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        length += static_cast<unsigned char>(c) < ' ' ? kLongestEscape : c == '"' || c == '\\' ? 2 : 1;
    }
    return length;
}

/// Empty when the file is too long to show.
std::string fileOf(Database::Transaction& store, std::int64_t account, const std::string& member) {
    std::string content;
    // Only a file that could fit is read.
    store.run(
        "SELECT content FROM files WHERE account = ? AND age = 0 AND member = ? AND length(CAST(content AS BLOB)) <= ?",
        {account, member, static_cast<std::int64_t>(kLongestShownFile)},
        [&content](const Row& row) { content = row.text(0); });
    return jsonLength(content) <= kLongestShownFile ? content : std::string();
}

}  // namespace

std::optional<RankPage> readRankRequest(Form& form) {
    const std::int64_t account = form.integer("accid");
    const RankPage page{static_cast<int>(form.integer("type", 0, kRankTypes - 1)),
                        static_cast<int>(form.integer("page", 1, kRankPages))};
    return form.isSound(formatText("%d%d%d", account, page.type, page.page)) ? std::optional(page) : std::nullopt;
}

Reply rankPage(const Context& context, RankPage page) {
    const std::string query = formatText(
        "SELECT id, name, level, resets, tier, class, wealth, account, slot FROM characters %s LIMIT ? OFFSET ?",
        kBoards[static_cast<std::size_t>(page.type)]);
    const std::int64_t above = (page.page - 1) * kRankPageSize;
    std::int64_t place = above;
    Reply reply;
    const bool isRead = context.database.read([&](Database::Transaction& store) {
        store.run(query.c_str(), {kRankPageSize, above}, [&](const Row& row) {
            const auto file = [&](const char* pattern) {
                return fileOf(store, row.integer(7), formatText(pattern, row.integer(8)));
            };
            reply.records.push_back({{"id", row.integer(0)},
                                     {"ra", ++place},
                                     {"na", cutUtf8(row.text(1), kLongestShownName)},
                                     {"lv", row.integer(2)},
                                     {"rs", row.integer(3)},
                                     {"ql", row.integer(4)},
                                     {"mp", row.integer(5)},
                                     {"tp", row.integer(6)},
                                     {"rsm", 0},
                                     {"vl1", 0},
                                     {"sk", file("skill%d")},
                                     {"it", file("itemin%d_222")}});
        });
    });
    return isRead ? reply : refuse(message::kServerFault);
}

}  // namespace velor::server
