/*
 * Plans one job for each row of the interface's table, which draws the kit and the row's files in
 * that order onto one sheet. The file list is settled while planning and serves both as the job's
 * inputs and as what it draws, so a change to any of these files reaches the sheet.
 */
#include <algorithm>

#include "bake/draw/art_reader.h"
#include "bake/draw/sheet.h"
#include "bake/interface/interface_stages.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

const std::string kFolder = "art/interface/";
// Built from kFolder, which must therefore stay defined above it.
const std::string kTable = kFolder + "sheets.tsv";
/// That of the default window, where the interface then shows pixel for pixel.
const std::string kDensity = "1.5";

void bakeSheet(JobContext& job, const std::string& sheet, const std::vector<std::string>& files) {
    ArtReader art(job);
    std::vector<Drawing> drawings;
    for (const std::string& file : files)
        std::ranges::move(art.read(file, {{"density", kDensity}}), std::back_inserter(drawings));
    writeSheet(job, sheet, renderFrames(drawings, job.diagnostics()));
}

}  // namespace

std::vector<Job> planInterfaceSheets(ContentReader& content) {
    std::vector<Job> jobs;
    for (const TableRow& row : content.table(kTable)) {
        std::vector<std::string> files{kFolder + "kit.svg"};
        for (const std::string& name : splitWords(row.text("files"))) files.push_back(kFolder + name + ".svg");
        const std::string& sheet = row.text("sheet");
        jobs.push_back({.name = sheet, .inputs = withSharedArt(files), .run = [sheet, files](JobContext& job) {
                            bakeSheet(job, sheet, files);
                        }});
    }
    return jobs;
}

std::vector<std::string> interfaceSheets(ContentReader& content, bool shownFirst) {
    std::vector<std::string> sheets;
    for (const TableRow& row : content.table(kTable)) {
        // A row counts as shown first if its "first" cell is filled. The two values of shownFirst
        // thus split the table with no sheet left out or listed twice.
        if (row.has("first") == shownFirst) sheets.push_back(row.text("sheet"));
    }
    return sheets;
}

}  // namespace velor
