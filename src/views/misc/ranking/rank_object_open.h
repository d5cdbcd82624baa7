// The entries of a leaderboard page, as the server sends them and as the cache stores them.
#pragma once

#include <string>
#include <vector>

namespace velor {

class SaveForm;
struct ReceiveObject;

/// One ranked character. Every field is another device's word: expect any value.
struct RankObjectOpen {
    int id = 0;  ///< Meant to be unique within a page.
    std::string name;
    int level = 0;
    int resets = 0;
    int rsm = 0;  ///< Like `tp` and `score`, carried along and never shown.
    int masterTier = 0;
    int heroClass = 0;
    int tp = 0;
    int score = 0;
    std::string skills;  ///< The character's skill file, as it is stored.
    std::string items;   ///< The same for what it wears.
    int rank = 0;

    bool operator==(const RankObjectOpen&) const = default;
};

/// In display order.
using RankEntries = std::vector<RankObjectOpen>;

RankEntries readRankReply(const ReceiveObject& reply);
RankEntries readRankPage(const SaveForm& stored);
SaveForm writeRankPage(const RankEntries& entries);

}  // namespace velor
