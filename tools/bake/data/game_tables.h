#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/pipeline/table.h"
#include "core/load_class.h"

namespace velor {

class ContentReader;

/// The designer's tables, one for each data file.
class GameTables {
public:
    /// Reports rows whose id is missing or taken.
    explicit GameTables(ContentReader& content);
    GameTables(const GameTables&) = delete;

    static std::string pathOf(DataKind kind);
    /// What one row of that table is called in a message: "item".
    static std::string nounOf(DataKind kind);

    const Table& operator[](DataKind kind) const { return tables_[static_cast<std::size_t>(kind)]; }
    /// Null when there is none.
    const TableRow* find(DataKind kind, int id) const;

    /// Reports a mistake in that table which no single row is to blame for.
    void fail(DataKind kind, std::string reason) const;
    /// Whether the table has the id that the row refers to; reports it when not.
    bool expect(const TableRow& row, DataKind kind, int id) const;

private:
    std::array<Table, kDataFiles.size()> tables_;
    std::map<std::pair<DataKind, int>, const TableRow*> rows_;
    Diagnostics& diagnostics_;
};

}  // namespace velor
