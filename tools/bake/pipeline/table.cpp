/*
 * Splits tab-separated text into rows and reads typed values from their cells. The Table
 * constructor fits every row to the width of the header, which the rows share and through which
 * they reach the diagnostics. integer, number and integers all fetch their cell through text, so a
 * missing column is reported there and then treated as an empty cell.
 */
#include "bake/pipeline/table.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/pipeline/words.h"

namespace velor {

// The column's position in the header serves as index into the cells, which holds because Table
// resizes each row to that width. Of two columns with one name, the first is found.
const std::string* TableRow::find(std::string_view column) const {
    const auto found = std::ranges::find(header_->columns, column);
    return found == header_->columns.end() ? nullptr : &cells_[static_cast<size_t>(found - header_->columns.begin())];
}

// Unlike text, this reports nothing for a missing column, so it suits optional ones.
bool TableRow::has(std::string_view column) const {
    const std::string* cell = find(column);
    return cell && !cell->empty();
}

const std::string& TableRow::text(std::string_view column) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string kNothing;
    if (const std::string* cell = find(column)) return *cell;
    // Reported at the header's line, where the column is missing, not at this row's.
    header_->diagnostics->error(header_->place, fmt::format("no column \"{}\"", column));
    return kNothing;
}

int TableRow::integer(std::string_view column, int fallback) const {
    const std::string& cell = text(column);
    const auto value = parseInt(cell);
    // "x7" is reported and gives the fallback; an empty cell gives it silently.
    if (!value && !cell.empty()) fail(fmt::format("{} is \"{}\", not a whole number", column, cell));
    return value.value_or(fallback);
}

float TableRow::number(std::string_view column, float fallback) const {
    const std::string& cell = text(column);
    const auto value = parseFloat(cell);
    if (!value && !cell.empty()) fail(fmt::format("{} is \"{}\", not a number", column, cell));
    return value.value_or(fallback);
}

std::vector<int> TableRow::integers(std::string_view column) const {
    std::vector<int> values;
    // A bad word is reported and left out while the others still count: "1 x 3" gives 1 and 3.
    for (const std::string& word : splitWithRanges(text(column))) {
        if (const auto value = parseInt(word)) {
            values.push_back(*value);
        } else {
            fail(fmt::format("{} holds \"{}\", not a whole number", column, word));
        }
    }
    return values;
}

void TableRow::fail(std::string reason) const {
    header_->diagnostics->error(place(), std::move(reason));
}

Table::Table(std::string_view text, const std::string& file, Diagnostics& diagnostics) {
    std::shared_ptr<const TableRow::Header> header;
    int lineNumber = 0;
    for (const std::string_view line : split(text, '\n')) {
        // Skipped lines are counted too, so that reported numbers match the file.
        ++lineNumber;
        if (trimmed(line).empty() || line.starts_with('#')) continue;

        // The check for blank lines above guarantees one filled cell, so removing empty ones from
        // the end stops before none are left.
        auto cells = splitFields(line, '\t');
        while (cells.back().empty()) cells.pop_back();
        if (!header) {
            columns_ = cells;
            // Shared ownership lets copies of rows outlive the table.
            header = std::make_shared<TableRow::Header>(TableRow::Header{{file, lineNumber}, cells, &diagnostics});
            continue;
        }
        if (cells.size() > columns_.size()) {
            diagnostics.error({file, lineNumber},
                              fmt::format("{} cells for {} columns", cells.size(), columns_.size()));
        }
        // With three columns, a line of two cells gains an empty one, and a line of five, reported
        // above, loses its last two.
        cells.resize(columns_.size());
        TableRow& row = rows_.emplace_back();
        row.header_ = header;
        row.cells_ = std::move(cells);
        row.line_ = lineNumber;
    }
}

}  // namespace velor
