/*
 * Loads one table for each data file and indexes the rows by kind and id, so that the checks can
 * follow references between tables. The constructor does all the loading and reports bad ids;
 * after that the object only answers questions and passes on faults.
 */
#include "bake/data/game_tables.h"

#include <fmt/format.h>

#include "bake/pipeline/job.h"

namespace velor {
namespace {

// `file` is the bare name from which pathOf builds the path, and `noun` is the word for one row in
// messages.
struct TableName {
    const char* file;
    const char* noun;
};

/// In the order of DataKind.
constexpr std::array<TableName, kDataFiles.size()> kNames{{{"texts", "text"},
                                                           {"heroes", "class"},
                                                           {"items", "item"},
                                                           {"skills", "skill"},
                                                           {"monsters", "monster"},
                                                           {"npcs", "NPC"},
                                                           {"quests", "quest"},
                                                           {"achievements", "achievement"},
                                                           {"world", "map"}}};

}  // namespace

GameTables::GameTables(ContentReader& content) : diagnostics_(content.diagnostics()) {
    for (const DataFile& file : kDataFiles) {
        Table& table = tables_[static_cast<std::size_t>(file.kind)];
        // The table must be in its final place before the index takes the addresses of its rows.
        // For the same reason a GameTables cannot be copied.
        table = content.table(pathOf(file.kind));
        // Texts count from 0 because a text's id is its position in the data file.
        const int lowestId = file.kind == DataKind::Text ? 0 : 1;
        for (const TableRow& row : table) {
            // A missing id becomes -1, which is below either limit and so is reported.
            const int id = row.integer("id", -1);
            if (id < lowestId) row.fail(fmt::format("the id must be {} or more", lowestId));
            // The first row with an id stays in the index, and the later one is reported.
            if (!rows_.try_emplace({file.kind, id}, &row).second) row.fail("an earlier row has this id");
        }
    }
}

std::string GameTables::pathOf(DataKind kind) {
    return fmt::format("tables/{}.tsv", kNames[static_cast<std::size_t>(kind)].file);
}

std::string GameTables::nounOf(DataKind kind) {
    return kNames[static_cast<std::size_t>(kind)].noun;
}

const TableRow* GameTables::find(DataKind kind, int id) const {
    const auto found = rows_.find({kind, id});
    return found == rows_.end() ? nullptr : found->second;
}

void GameTables::fail(DataKind kind, std::string reason) const {
    diagnostics_.error({pathOf(kind)}, std::move(reason));
}

bool GameTables::expect(const TableRow& row, DataKind kind, int id) const {
    if (find(kind, id)) return true;
    row.fail(fmt::format("there is no {} {}", nounOf(kind), id));
    return false;
}

}  // namespace velor
