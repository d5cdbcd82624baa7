/*
 * Bakes a scratch copy of the game's tables and checks what the game loads from the result, and
 * what the bake reports once a cell or a row is spoiled. A test edits the copy with setCell or
 * swapRows and then calls bake, which keeps the baked files in memory and returns the messages
 * found. The edits give the place where a message should begin, so no expectation has a line
 * number written into it. load reads what bake has stored, so it has to come after it.
 */
#include "bake/data/data_stage.h"

#include <algorithm>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/pipeline/disk.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/load_class.h"
#include "core/player_class.h"
#include "engine/settings.h"
#include "support/memory_file_system.h"

namespace velor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Bakes a copy of the game's own tables, which a test may spoil first.
class DataStage : public testing::Test {
protected:
    DataStage() { restore(); }
    ~DataStage() override { std::filesystem::remove_all(root_); }

    // Writes the game's files over the copy, so cells that were spoiled earlier get their own
    // values back.
    void restore() {
        const std::filesystem::path content = VELOR_CONTENT_FOLDER;
        for (const char* path : {"tables", "settings.conf"}) {
            for (const std::string& file : filesBelow(content, path))
                storeOnDisk(root_ / file, *loadFromDisk(content / file));
        }
    }

    /// Rewrites one cell, and gives its place as a message begins.
    std::string setCell(const std::string& tableName, int id, const std::string& column, const std::string& value) {
        const std::string file = "tables/" + tableName + ".tsv";
        // Reads the copy and not the game's folder, so that several edits of one table add up.
        ContentReader content(root_);
        const Table table = content.table(file);
        std::string text;
        for (const std::string& name : table.columns()) text += name + '\t';
        // Each name was followed by a tab; the last tab becomes the end of the line, here and in
        // the rows below.
        text.back() = '\n';
        std::string place;
        int line = 1;
        for (const TableRow& row : table) {
            // The row is found by the id it had before the edit, so the id itself can be rewritten
            // too. The id must be in the table, or the place stays empty.
            const bool isTarget = row.integer("id") == id;
            ++line;
            if (isTarget) place = file + ':' + std::to_string(line) + ':';
            for (const std::string& name : table.columns())
                text += (isTarget && name == column ? value : row.text(name)) + '\t';
            text.back() = '\n';
        }
        storeOnDisk(root_ / file, text);
        return place;
    }

    /// Swaps the lines of two rows, and gives the place of the one that comes first now, as a message begins.
    std::string swapRows(const std::string& tableName, int firstId, int secondId) {
        const std::string file = "tables/" + tableName + ".tsv";
        std::vector<std::string> lines;
        std::istringstream text(*loadFromDisk(root_ / file));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The tab ends the id, so that 2 does not find the row of 20. Both ids must be in the
        // file, as the swap needs two lines.
        const auto lineOf = [&](int id) {
            return std::ranges::find_if(
                lines, [&](const std::string& line) { return line.starts_with(std::to_string(id) + '\t'); });
        };
        const auto first = lineOf(firstId);
        const auto second = lineOf(secondId);
        std::iter_swap(first, second);
        std::string swapped;
        for (const std::string& line : lines) swapped += line + '\n';
        storeOnDisk(root_ / file, swapped);
        // The swap moved the texts and not the iterators, so the lesser one still marks the
        // earlier line; 1 is added because lines count from 1.
        return file + ':' + std::to_string(std::min(first, second) - lines.begin() + 1) + ':';
    }

    /// The mistakes found.
    std::vector<std::string> bake() {
        ContentReader content(root_);
        for (const Job& job : dataStage().plan(content)) {
            JobContext context(root_, job.inputs);
            job.run(context);
            // Planning puts its own mistakes in `content`; those of each job join them there, so
            // both kinds are returned.
            content.diagnostics().takeFrom(context.diagnostics());
            for (const auto& [path, bytes] : context.files()) disk_.contents["assets/" + path] = bytes;
        }
        return content.diagnostics().messages();
    }

    bool load(PlayerClass& player) {
        Files files(disk_, "assets/", "saves/");
        return LoadClass(files, Settings(*loadFromDisk(root_ / "settings.conf"))).setPlayer(player);
    }

private:
    // The process id keeps test programs that run at the same time out of each other's folder. The
    // path is set before the constructor's body runs, which already writes there.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("velor-tables-" + std::to_string(getpid()));
    MemoryFileSystem disk_;
};

TEST_F(DataStage, TheGameLoadsWhatIsBakedInBothLanguages) {
    // The column effect3 counts from 1 and the loaded effects from 0, so its three numbers are
    // looked for at index 2 below.
    setCell("skills", skill::kMeteorShower, "effect3", "192 12 -2");
    setCell("skills", skill::kMeteorShower, "speed", "7.5");
    ASSERT_THAT(bake(), IsEmpty());

    PlayerClass player;
    ASSERT_TRUE(load(player));
    EXPECT_EQ(player.getText(Text::EmptySocket), " (empty)");
    EXPECT_EQ(player.itemOpens.find(item::kStarterStaff)->icon, item::kStarterStaff);
    const SkillObjectOpen& meteors = *player.skillOpens.find(skill::kMeteorShower);
    EXPECT_EQ(meteors.effects[2].code, 192);
    EXPECT_EQ(meteors.effects[2].base, 12);
    EXPECT_EQ(meteors.effects[2].perLevel, -2);
    EXPECT_EQ(meteors.sValue, 7.5f);

    // The same player is loaded again, so the second language has to replace the texts of the
    // first.
    player.languageCode = PlayerClass::kVietnamese;
    ASSERT_TRUE(load(player));
    EXPECT_EQ(player.getText(Text::Tier1), "Hiệp sĩ");
}

TEST_F(DataStage, NamesTheFileLineAndReasonOfAMistake) {
    struct Mistake {
        const char* table;
        int id;
        const char* column;
        const char* value;
        const char* reason;
    };
    // Each entry spoils one cell; the reason is a part of the message expected at that row.
    const Mistake mistakes[] = {
        {"texts", 12, "vi", "", "`vi` is empty"},
        {"texts", 12, "en", "Bag %s", "no % sign"},
        {"texts", 109, "en", "Ask a friend", "gift code"},
        {"monsters", 11, "name_vi", "Sói xám khổng lồ của rừng già phương bắc", "too long"},
        {"items", 601, "description_vi", "Hồi 5% sinh lực mỗi giây.", "no % sign"},
        {"npcs", 13, "text_en", "I give %d quests.", "no % sign"},
        {"items", 2, "id", "1", "an earlier row has this id"},
        {"items", 119, "icon", "145", "no grip"},
        {"items", 650, "width", "2", "1 x 1 cells"},
        {"items", 708, "set", "6", "set 6 has 5 pieces"},
        {"skills", 3, "column", "5", "same tree cell"},
        {"skills", 3, "mana", "0", "never cast"},
        {"skills", 3, "time", "5", "falls short"},
        {"skills", 57, "effect1", "273 83 0", "no monster 83"},
        {"quests", 2, "map", "7", "quest 1 is on the same map"},
        {"quests", 2, "rewards", "80111", "cover 6 cells"},
        {"achievements", 10, "rewards", "708", "set piece"},
        {"world", 67, "links", "66 1", "map 1 has no link back"},
        {"world", 67, "links", "66 48", "no portal may lead"},
        {"npcs", 20, "home", "5", "does not stand on map 5"},
    };
    for (const Mistake& mistake : mistakes) {
        // Without this the mistakes of the earlier entries would still be in the tables and could
        // hide what this one causes.
        restore();
        const std::string place = setCell(mistake.table, mistake.id, mistake.column, mistake.value);
        // One wrong cell may bring further messages, so one that has both the place and the reason
        // is enough.
        EXPECT_THAT(bake(), Contains(AllOf(StartsWith(place), HasSubstr(mistake.reason))));
    }
}

TEST_F(DataStage, RefusesQuestsOutOfTheOrderOfTheirIds) {
    // The game walks the quests in the table's order, and takes the first of a map or out of reach to be the lowest.
    const std::string place = swapRows("quests", 2, 3);
    EXPECT_THAT(bake(), Contains(AllOf(StartsWith(place), HasSubstr("numbered from 1, in order"))));
}

TEST_F(DataStage, FindsWhatTheTablesLack) {
    // Giving a row another id takes the old one out of the table. All three gaps are baked at
    // once, so one must not keep the others from being reported.
    setCell("texts", 375, "id", "376");
    setCell("items", item::kReturnScroll, "id", "621");
    setCell("world", 66, "links", "65");
    const std::vector<std::string> mistakes = bake();
    EXPECT_THAT(mistakes, Contains(HasSubstr("needs text 375")));
    EXPECT_THAT(mistakes, Contains(HasSubstr("needs item 620")));
    EXPECT_THAT(mistakes, Contains(HasSubstr("no portals lead here")));
}

}  // namespace
}  // namespace velor
