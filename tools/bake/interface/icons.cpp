/*
 * Turns table rows into icons in two steps. Planning reads the tables, picks the rows of each
 * sheet and settles the arguments of the drawing macro; the job that runs later reads only the art
 * and calls the macro once per icon. The settled arguments are also the job's recipe, so whatever
 * a table contributes to a picture has to pass through them.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/draw/art_reader.h"
#include "bake/draw/sheet.h"
#include "bake/interface/interface_stages.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

const std::string kKit = "art/interface/kit.svg";
const std::string kIconArt = "art/icons/icons.svg";
const std::string kTable = "art/icons/sheets.tsv";

/// One row of a table, as the arguments of the macro that draws it.
struct Icon {
    ArtVariables arguments;
    ContentPlace place;
};

Icon iconOf(const TableRow& row, const std::vector<std::string>& columns) {
    Icon icon{{{"number", row.text("id")}, {"of", row.text("glyph")}}, row.place()};
    // The sheet's own columns go in as integers. One named "picture", "main" or "second" would be
    // overwritten further down.
    for (const std::string& column : columns) icon.arguments[column] = std::to_string(row.integer(column));

    // "@flask" is drawn by the macro of that name, and not taken from the icon set.
    const std::string& glyph = row.text("glyph");
    icon.arguments["picture"] = glyph.starts_with('@') ? glyph.substr(1) : "relief";

    // "gold red" gives main gold and second red, while "gold" alone leaves second empty.
    const auto tints = splitWords(row.text("tint"));
    if (!row.has("glyph")) row.fail("it has no glyph for its icon");
    if (tints.empty() || tints.size() > 2) row.fail("a tint is one or two colours of the palette");
    icon.arguments["main"] = tints.empty() ? "white" : tints.front();
    icon.arguments["second"] = tints.size() > 1 ? tints.back() : "";
    return icon;
}

std::vector<Icon> iconsOfSheet(ContentReader& content, const TableRow& sheet) {
    const auto only = sheet.integers("only");
    const auto except = sheet.integers("except");
    const auto holds = [](const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); };

    std::vector<Icon> icons;
    for (const TableRow& row : content.table(fmt::format("tables/{}.tsv", sheet.text("table")))) {
        const int id = row.integer("id");
        // A row whose icon is another row's id shows that row's picture, so nothing is drawn for
        // it here. With "only" 3, 5, 9 and "except" 5, the ids 3 and 9 remain; an empty "only"
        // lets in every id that is not excepted.
        const bool borrowsItsPicture = row.has("icon") && row.integer("icon") != id;
        if (borrowsItsPicture || holds(except, id) || (!only.empty() && !holds(only, id))) continue;
        icons.push_back(iconOf(row, splitWords(sheet.text("columns"))));
    }
    return icons;
}

void bakeIcons(JobContext& job, const std::string& sheet, const std::string& macro, const std::vector<Icon>& icons) {
    ArtReader art(job);
    art.read(kKit);
    art.read(kIconArt);
    std::vector<Drawing> drawings;
    for (const Icon& icon : icons) {
        std::ranges::move(art.call(macro, icon.arguments, icon.place), std::back_inserter(drawings));
    }
    // A window shows a few of the icons at a time.
    writeSheet(job, sheet, renderFrames(drawings, job.diagnostics()), {.paged = true});
}

}  // namespace

std::vector<Job> planIcons(ContentReader& content) {
    std::vector<Job> jobs;
    for (const TableRow& row : content.table(kTable)) {
        const std::string& sheet = row.text("sheet");
        const std::string& macro = row.text("macro");
        const std::vector<Icon> icons = iconsOfSheet(content, row);
        // The tables are no inputs: only the cells that shape the icons count, so a new price redraws nothing.
        std::string recipe = macro;
        for (const Icon& icon : icons) recipe += fmt::format("\n{}", icon.arguments);
        // The lambda copies the sheet, macro and icons, because the job runs after this loop's
        // variables are gone.
        jobs.push_back(
            {.name = sheet, .inputs = withSharedArt({kKit, kIconArt}), .recipe = recipe, .run = [=](JobContext& job) {
                 bakeIcons(job, sheet, macro, icons);
             }});
    }
    return jobs;
}

std::vector<std::string> iconSheets(ContentReader& content) {
    std::vector<std::string> sheets;
    for (const TableRow& row : content.table(kTable)) sheets.push_back(row.text("sheet"));
    return sheets;
}

}  // namespace velor
