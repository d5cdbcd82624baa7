// Whatever happens to the disk during a save, a start finds the whole old save or the whole new one.
#include <set>
#include <utility>

#include "save/saved_game_fixture.h"

namespace velor {
namespace {

/// A saved character about to make the change that touches most files: a quest completed, and an item put in a chest.
struct Attempt : SavedGameFixture {
    void TestBody() override {}

    bool save() {
        QuestObjectOpen& quest = *player.questOpens.find(sample::kFirstQuest);
        quest.step = QuestObjectOpen::kCompletedStep;
        reseal(quest);
        player.currentChar->cqt += CharObject::kCqtPerQuest;
        reseal(*player.currentChar);
        const ItemList stored = std::exchange(player.bagItems, {});
        return game.saves.together([&] { game.saves.saveChest(Location::FirstChest, stored); });
    }

    /// "old", "new", or what is wrong.
    std::string found() {
        SampleSession next(disk);
        if (!next.saves.iniPlayer() || !isSealed(next.player.characters[0])) return "no character";
        if (const FileVerdict refusal = next.play()) return refusal->message;
        const ChestContents chest = next.saves.loadChest(Location::FirstChest);
        if (!std::holds_alternative<ItemList>(chest)) return "chest refused";
        const bool isNew = next.player.currentChar->cqt > 0;
        const bool isWhole = next.player.bagItems.empty() == isNew && std::get<ItemList>(chest).empty() != isNew;
        return !isWhole ? "mixed" : isNew ? "new" : "old";
    }

    const int counterBefore = player.currentChar->saveCounter;
};

enum class Failure { Once, ForGood };

/// Runs `check` once for each operation of the save, after a save in which that operation failed.
void failEachOperation(Failure failure, const std::function<void(Attempt&, bool saved)>& check) {
    std::set<bool> outcomes;
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(testing::Message() << "failing at operation " << operation);
        Attempt attempt;
        attempt.disk.failAt = attempt.disk.changes + operation;
        attempt.disk.diesAtFailure = failure == Failure::ForGood;
        const bool saved = attempt.save();
        if (attempt.disk.changes <= attempt.disk.failAt) break;
        outcomes.insert(saved);
        check(attempt, saved);
    }
    EXPECT_EQ(outcomes.size(), 2u) << "failures on both sides of the commit point";
}

TEST(Commit, SurvivesTheProcessDyingAtAnyOperation) {
    failEachOperation(Failure::ForGood, [](Attempt& attempt, bool saved) {
        const char* expected = saved ? "new" : "old";
        EXPECT_EQ(attempt.found(), expected) << "while the disk still refuses";
        attempt.disk.failAt.reset();
        EXPECT_EQ(attempt.found(), expected);
        for (const std::string& name : attempt.game.files.list()) {
            EXPECT_FALSE(name.ends_with(".new") || name == "commit") << name;
        }
    });
}

TEST(Commit, ARefusedSaveKeepsTheOldCounterAndGoesAlongWithTheNextWrite) {
    failEachOperation(Failure::Once, [](Attempt& attempt, bool saved) {
        const CharObject& character = *attempt.player.currentChar;
        EXPECT_TRUE(isSealed(character));
        EXPECT_EQ(character.saveCounter != attempt.counterBefore, saved);
        const ChestContents reopened = attempt.game.saves.loadChest(Location::FirstChest);
        ASSERT_TRUE(std::holds_alternative<ItemList>(reopened));
        EXPECT_FALSE(std::get<ItemList>(reopened).empty()) << "a reopening reads what is still unwritten";

        attempt.game.saves.saveData();  // Alone, it would part the quest tally from the quest file.
        EXPECT_EQ(attempt.found(), "new");
    });
}

TEST(Commit, ALoneChangeIsWholeWhereverItDiesAndIsNotWrittenTwice) {
    std::set<bool> outcomes;
    for (int operation = 0; operation < 4; ++operation) {
        SCOPED_TRACE(testing::Message() << "dying at operation " << operation);
        Attempt attempt;
        SaveGame& saves = attempt.game.saves;
        attempt.player.bagItems.clear();
        attempt.disk.failAt = attempt.disk.changes + operation;
        attempt.disk.diesAtFailure = true;
        const bool saved = saves.together([&] { saves.saveItemOpen(); });  // What is worn has not changed.
        outcomes.insert(saved);
        attempt.disk.failAt.reset();

        SampleSession next(attempt.disk);
        ASSERT_TRUE(next.saves.iniPlayer() && !next.play());
        EXPECT_EQ(next.player.bagItems.empty(), saved);

        const int changes = attempt.disk.changes;
        next.saves.saveItemOpen();
        EXPECT_EQ(attempt.disk.changes, changes);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST(Commit, ASecondSaveThatDiesDoesNotSpoilTheFirst) {
    failEachOperation(Failure::Once, [](Attempt& attempt, bool saved) {
        attempt.disk.failAt = attempt.disk.changes;
        attempt.disk.diesAtFailure = true;
        attempt.game.saves.saveAll();
        attempt.disk.failAt.reset();
        EXPECT_EQ(attempt.found(), saved ? "new" : "old");
    });
}

}  // namespace
}  // namespace velor
