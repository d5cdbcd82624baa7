/*
 * Checks the table reader and the runner that decides which jobs of a bake have to run. The baking
 * tests share a scratch project with two notes and a stage whose jobs copy each note to an output.
 * A test changes a note, the stage's code, an output or the options between bakes, then looks at
 * the counts, mistakes and files, so each bake builds on what the one before it left behind.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/runner.h"
#include "bake/scratch_project.h"
#include "engine/formats/asset_list.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Table, ReadsCellsByNameAndLaysMistakesAtTheirLines) {
    Diagnostics diagnostics;
    const Table table("# note\nid\tname\tmaps\r\n\n1\tWolf\t2 5..7\r\nx\t\t\n3\ta\tb\tc\n", "beasts.tsv", diagnostics);

    ASSERT_EQ(table.rows().size(), 3u);
    EXPECT_EQ(table.rows()[0].text("name"), "Wolf");
    EXPECT_THAT(table.rows()[0].integers("maps"), ElementsAre(2, 5, 6, 7));
    // An empty cell gives the fallback silently; a cell that is not a number gives it too, but is
    // reported.
    EXPECT_EQ(table.rows()[1].integer("maps", 9), 9);
    EXPECT_EQ(table.rows()[1].integer("id", -1), -1);
    // All three rows are asked for the missing column, yet it is reported once, at the header.
    // Messages come out by line, so this one leads although it is raised last.
    for (const TableRow& row : table) row.text("speed");
    EXPECT_THAT(diagnostics.messages(),
                ElementsAre("beasts.tsv:2: no column \"speed\"", "beasts.tsv:5: id is \"x\", not a whole number",
                            "beasts.tsv:6: 4 cells for 3 columns"));
}

/// Copies each note to the file that its first word names. A few words make it misbehave.
std::vector<Job> planCopies(ContentReader& content) {
    std::vector<Job> jobs;
    for (const std::string& file : content.list("notes")) {
        // The file name is captured by value because the job runs long after this loop has ended.
        jobs.push_back({.name = file, .inputs = {file}, .run = [file](JobContext& job) {
                            const std::string text = job.read(file);
                            if (text.ends_with("faulty")) job.error({file, 1}, "faulty");
                            // For the first note this reads a file outside the job's inputs, which
                            // the runner must refuse.
                            if (text.ends_with("peeking")) job.read("notes/b");
                            job.write(text.substr(0, text.find(' ')), text);
                        }});
    }
    return jobs;
}

class Baking : public testing::Test {
protected:
    Baking() {
        project_.write("copies.cpp", "version 1");
        project_.write("content/notes/a", "first one");
        project_.write("content/notes/b", "second two");
    }

    // Changing copies.cpp counts as a change of this stage's code and so concerns both jobs.
    BakeReport bake() { return runBake({{{"copies", {"copies.cpp"}, planCopies}}}, options_); }

    ScratchProject project_;
    // Built from project_, so it must be declared after it.
    BakeOptions options_{.project = project_.root(), .assets = project_.root() / "assets", .threads = 2};
};

TEST_F(Baking, RunsOnlyTheJobsWhoseInputsCodeOrOutputsChanged) {
    EXPECT_EQ(bake().baked, 2);
    // Written anew with the same bytes: what counts is the content, not the time of writing.
    project_.write("content/notes/a", "first one");
    EXPECT_EQ(bake().baked, 0);

    project_.write("content/notes/a", "first uno");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(project_.read("assets/first"), "first uno");

    std::filesystem::remove(options_.assets / "second");
    EXPECT_EQ(bake().baked, 1);
    project_.write("copies.cpp", "version 2");
    EXPECT_EQ(bake().baked, 2);
}

TEST_F(Baking, RemovesWhatItNoLongerMakesAndNothingElse) {
    bake();
    project_.write("assets/foreign", "kept");
    // The output's name comes from the note's first word, so "first" gives way to "renamed". The
    // second job disappears with its note and takes its output along, while the foreign file,
    // which no job made, stays.
    project_.write("content/notes/a", "renamed one");
    std::filesystem::remove(project_.content() / "notes/b");
    bake();
    EXPECT_THAT(filesBelow(options_.assets, ""), ElementsAre("checksums.tsv", "foreign", "renamed"));
}

TEST_F(Baking, ListsTheSizeAndHashOfEveryFileThatItMadeForTheGameToCheck) {
    bake();
    const auto listed = [&] { return decodeAssetList(project_.read("assets/checksums.tsv")); };
    EXPECT_EQ(listed(), (AssetList{{"first", recordOf("first one")}, {"second", recordOf("second two")}}));

    project_.write("content/notes/a", "first uno");
    // Only one job may run now, yet the list must keep the entry of the other.
    options_.only = {"copies/notes/a"};
    bake();
    EXPECT_EQ(listed(), (AssetList{{"first", recordOf("first uno")}, {"second", recordOf("second two")}}));
    // The first pair has equal length, so only the hash can tell them apart; the second pair
    // differs in size as well.
    EXPECT_NE(recordOf("first uno"), recordOf("first unp"));
    EXPECT_NE(recordOf("first uno"), recordOf("first un"));
}

TEST_F(Baking, ReportsAMistakeOnEveryRunUntilItIsMended) {
    options_.cache = project_.root() / "cache";
    const std::pair<const char*, const char*> kCases[] = {{"first faulty", "notes/a:1: faulty"},
                                                          {"first peeking", "does not list it among its inputs"},
                                                          {"second clash", "made by both"}};
    // Each case bakes twice with nothing changed in between: a failed job must not count as done
    // or be fetched from the cache. In the last case both notes name the output "second".
    for (const auto& [note, mistake] : kCases) {
        project_.write("content/notes/a", note);
        EXPECT_THAT(bake().mistakes, ElementsAre(HasSubstr(mistake)));
        EXPECT_THAT(bake().mistakes, ElementsAre(HasSubstr(mistake)));
    }
    project_.write("content/notes/a", "first one");
    EXPECT_THAT(bake().mistakes, IsEmpty());
    // The clash is over, so the file must hold the second note's text again.
    EXPECT_EQ(project_.read("assets/second"), "second two");
}

TEST_F(Baking, SharesFinishedJobsThroughTheCacheButNotDamagedOnes) {
    options_.cache = project_.root() / "cache";
    bake();
    const std::string entry = "cache/" + filesBelow(options_.cache, "").front();
    const std::string whole = project_.read(entry);
    // One byte short, the entry no longer matches what was stored.
    project_.write(entry, whole.substr(0, whole.size() - 1));

    // An empty output folder has no earlier results to go by, so each job must come from the cache
    // or be baked. The whole entry serves one, and the damaged one forces a bake of the other.
    options_.assets = project_.root() / "other";
    const BakeReport report = bake();
    EXPECT_EQ(report.fromCache, 1);
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(project_.read("other/first"), "first one");
    EXPECT_EQ(project_.read("other/second"), "second two");
}

TEST_F(Baking, ForgetsTheResultsOfAProgramOlderThanItsCode) {
    // With a build time before that of copies.cpp, the running program may not contain the current
    // code, so its results must not be reused.
    options_.builtAt = std::filesystem::file_time_type::min();
    bake();
    EXPECT_EQ(bake().baked, 2);
}

}  // namespace
}  // namespace velor
