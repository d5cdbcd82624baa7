#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/diagnostics.h"

namespace velor {

/// One line of a table. A cell that cannot be read is reported and gives the fallback, so readers need no error paths.
class TableRow {
public:
    /// Whether the table has the column and this row fills it.
    bool has(std::string_view column) const;
    /// Asking for a column that the table lacks is a mistake; an empty cell is not.
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column, int fallback = 0) const;
    float number(std::string_view column, float fallback = 0) const;
    /// Whole numbers between blanks; "3..6" stands for "3 4 5 6".
    std::vector<int> integers(std::string_view column) const;

    /// Reports a mistake on this line.
    void fail(std::string reason) const;
    ContentPlace place() const { return {header_->place.file, line_}; }

private:
    friend class Table;
    struct Header {
        ContentPlace place;
        std::vector<std::string> columns;
        Diagnostics* diagnostics;
    };

    const std::string* find(std::string_view column) const;

    std::shared_ptr<const Header> header_;
    std::vector<std::string> cells_;
    int line_ = 0;
};

/// Tab-separated text whose first line names the columns. Blank lines and lines that start with # are skipped, and
/// empty cells at the end of a line may be left out.
class Table {
public:
    Table() = default;
    /// The diagnostics must outlive the rows.
    Table(std::string_view text, const std::string& file, Diagnostics& diagnostics);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<TableRow>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<std::string> columns_;
    std::vector<TableRow> rows_;
};

}  // namespace velor
