// Whatever happens to the disk during a save, a start finds the whole old save or the whole new one, and a save that
// says it is done outlasts a loss of power.
#include <algorithm>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "save/saved_game_fixture.h"

namespace velor {
namespace {

/// What a start on a copy of `disk` finds of the first character, or why it cannot be played.
std::string holdingsOn(MemoryFileSystem disk) {
    disk.failCallAt.reset();
    disk.diesAtCall.reset();
    SampleSession next(disk);
    if (!next.saves.iniPlayer()) return "no start";
    const CharObject& character = next.player.characters[0];
    if (character.isEmpty()) return "empty";
    if (!isSealed(character)) return "character refused";
    if (const FileVerdict refusal = next.play()) return refusal->message;
    const ChestContents chest = next.saves.loadChest(Location::FirstChest);
    if (!std::holds_alternative<ItemList>(chest)) return "chest refused";
    return formatText("%d quests done, %d in the bag, %d worn, %d in the chest, %d skills",
                      character.cqt / CharObject::kCqtPerQuest, next.player.bagItems.size(),
                      next.player.wornItems.size(), std::get<ItemList>(chest).size(), next.player.learnedSkills.size());
}

/// What the disk holds after the power has failed.
MemoryFileSystem afterPowerLoss(MemoryFileSystem disk) {
    disk.losePower();
    return disk;
}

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

/// A save that failed may have been carried out all the same, short of the last flush.
testing::Matcher<std::string> foundAfter(bool saved) {
    return saved ? testing::Matcher<std::string>("new") : testing::AnyOf("old", "new");
}

TEST(Commit, SurvivesTheProcessDyingAtAnyOperation) {
    failEachOperation(Failure::ForGood, [](Attempt& attempt, bool saved) {
        const std::string found = attempt.found();
        EXPECT_THAT(found, foundAfter(saved)) << "while the disk still refuses";
        attempt.disk.failAt.reset();
        EXPECT_EQ(attempt.found(), found);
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
        if (saved) {
            EXPECT_TRUE(next.player.bagItems.empty());
        }

        const int changes = attempt.disk.changes;
        next.saves.saveItemOpen();
        EXPECT_EQ(attempt.disk.changes, changes);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST(Commit, ASecondSaveThatDiesDoesNotSpoilTheFirst) {
    failEachOperation(Failure::Once, [](Attempt& attempt, bool saved) {
        Attempt unspoilt;
        unspoilt.disk = attempt.disk;
        unspoilt.disk.failAt.reset();
        attempt.disk.failAt = attempt.disk.changes;
        attempt.disk.diesAtFailure = true;
        attempt.game.saves.saveAll();
        attempt.disk.failAt.reset();
        EXPECT_THAT(attempt.found(), foundAfter(saved));
        EXPECT_EQ(attempt.found(), unspoilt.found());
    });
}

/// The saves that change most files and the fewest, with and without a marker.
struct SaveKind {
    const char* name;
    bool (*save)(Attempt&);
};
constexpr SaveKind kSaveKinds[]{
    {"a quest done and an item put in a chest", [](Attempt& attempt) { return attempt.save(); }},
    {"a full save with one more item",
     [](Attempt& attempt) {
         addSampleItem(attempt.player, sample::kPotion, Location::Bag, 5);
         return attempt.game.saves.together([&] { attempt.game.saves.saveAll(); });
     }},
    {"the bag alone",
     [](Attempt& attempt) {
         attempt.player.bagItems.clear();
         return attempt.game.saves.together([&] { attempt.game.saves.saveItemOpen(); });
     }},
    {"a deletion",
     [](Attempt& attempt) {
         CharObject& character = attempt.player.characters[0];
         const int slotId = std::exchange(character, {}).slotId;
         character.slotId = slotId;
         attempt.player.currentChar = nullptr;
         SaveGame& saves = attempt.game.saves;
         return saves.together([&] {
             saves.saveData();
             saves.removeCharacterFiles(slotId);
         });
     }},
};

/// A start finds the old save or the new, whichever operation of the save fails or is the last before the power
/// fails; and a save that has said it is done is found even after a loss of power.
TEST(Commit, LosesNothingToAFailureOrALossOfPowerAtAnyOperation) {
    enum class Harm { OneFailure, LossOfPower };
    for (const SaveKind& kind : kSaveKinds) {
        Attempt clean;
        const std::string before = holdingsOn(clean.disk);
        const int firstCall = clean.disk.calls;
        ASSERT_TRUE(kind.save(clean)) << kind.name;
        const int calls = clean.disk.calls - firstCall;
        const std::string after = holdingsOn(afterPowerLoss(clean.disk));
        ASSERT_NE(before, after) << kind.name;
        ASSERT_THAT(before + after, testing::Not(testing::HasSubstr("refused")));

        for (const Harm harm : {Harm::OneFailure, Harm::LossOfPower}) {
            std::map<std::string, int> outcomes;
            for (int call = 0; call < calls; ++call) {
                SCOPED_TRACE(testing::Message() << kind.name << ", " << (harm == Harm::OneFailure ? "failing" : "dying")
                                                << " at operation " << call << " of " << calls);
                Attempt attempt;
                (harm == Harm::OneFailure ? attempt.disk.failCallAt : attempt.disk.diesAtCall) =
                    attempt.disk.calls + call;
                const bool saved = kind.save(attempt);
                const std::string found = holdingsOn(attempt.disk);
                const std::string foundAfterPowerLoss = holdingsOn(afterPowerLoss(attempt.disk));
                EXPECT_THAT(found, saved ? testing::Matcher<std::string>(after) : testing::AnyOf(before, after));
                EXPECT_THAT(foundAfterPowerLoss,
                            saved ? testing::Matcher<std::string>(after) : testing::AnyOf(before, after));
                ++outcomes[formatText("%s, %s after a loss of power", saved ? "saved" : "refused",
                                      foundAfterPowerLoss == after ? "new" : "old")];
            }
            std::string figures = formatText("%d operations", calls);
            for (const auto& [outcome, count] : outcomes) figures += formatText("; %d %s", count, outcome);
            RecordProperty(formatText("%s, %s", kind.name, harm == Harm::OneFailure ? "one failure" : "death"),
                           figures);
        }
    }
}

/// A start that finds a commit decided but not carried out completes it, whichever of its operations fails, or is the
/// last before the power fails: it never takes a failed look for the lack of a marker.
TEST(Commit, AStartCompletesADecidedCommitWhateverFailsOnTheWay) {
    Attempt clean;
    ASSERT_TRUE(clean.save());
    const std::string after = holdingsOn(afterPowerLoss(clean.disk));

    // The first death that leaves the marker on the disk with files still to rename.
    std::optional<MemoryFileSystem> decided;
    for (int call = 0; !decided; ++call) {
        Attempt attempt;
        attempt.disk.diesAtCall = attempt.disk.calls + call;
        attempt.save();
        attempt.disk.diesAtCall.reset();
        attempt.disk.losePower();
        const auto isTemporary = [](const auto& file) { return file.first.ends_with(".new"); };
        if (attempt.disk.contents.contains("saves/commit") && std::ranges::any_of(attempt.disk.contents, isTemporary)) {
            decided = attempt.disk;
        }
        ASSERT_LT(call, 100) << "no death leaves a decided commit";
    }

    MemoryFileSystem measured = *decided;
    const int firstCall = measured.calls;
    SampleSession(measured).saves.iniPlayer();
    const int calls = measured.calls - firstCall;
    for (int call = 0; call < calls; ++call) {
        for (const bool dies : {false, true}) {
            SCOPED_TRACE(testing::Message() << (dies ? "dying" : "failing") << " at operation " << call << " of "
                                            << calls << " of the start");
            MemoryFileSystem disk = *decided;
            (dies ? disk.diesAtCall : disk.failCallAt) = disk.calls + call;
            SampleSession(disk).saves.iniPlayer();
            EXPECT_EQ(holdingsOn(disk), after);
            EXPECT_EQ(holdingsOn(afterPowerLoss(disk)), after);
        }
    }
    RecordProperty("operations of the start", calls);
}

}  // namespace
}  // namespace velor
