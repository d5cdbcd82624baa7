// The real game saves to the real disk in a process of its own, which is killed or finds the disk full. The next
// start must let every character play, with all that it had before the save or all that it had after.
#include <csignal>
#include <filesystem>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ids/items.h"
#include "core/receive_object.h"
#include "crashes/doomed_disk.h"
#include "drive/setup.h"
#include "drive/temporary_folder.h"
#include "engine/numbers.h"
#include "net/cloud_files.h"
#include "rules/bag_grid.h"
#include "scene/windows/inventory_windows.h"
#include "screens/characters/play_gate.h"
#include "screens/characters/slots.h"
#include "support/inventory_journey.h"
#include "support/scripted_server.h"

namespace velor {
namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

enum class Save { Full, IntoChest, OutOfChest, Creation, Deletion, CloudRestore, SignOut };
// Indexed by the enum's value, so both lists must keep the same order.
constexpr const char* kSaveNames[]{"Full",     "IntoChest",    "OutOfChest", "Creation",
                                   "Deletion", "CloudRestore", "SignOut"};

void PrintTo(Save save, std::ostream* out) {
    *out << kSaveNames[raw(save)];
}

/// Runs `work` in a copy of this process. True when that was killed.
bool isKilledDuring(const std::function<void()>& work) {
    // The child leaves by _exit, which runs no destructors or exit handlers, so the parent's
    // folders are not removed under it. An expectation that fails in the child does not fail the
    // parent's test, which therefore judges by the files left behind.
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    // -1 reads neither as a kill nor as a clean end, so a failed waitpid fails the expectation
    // below.
    int status = -1;
    waitpid(child, &status, 0);
    const bool isKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(isKilled || status == 0) << "the process ended by itself, with status " << status;
    return isKilled;
}

std::function<bool()> killAtStep(int step) {
    // Counts from 0: with step 2, two steps pass and the third kills the process before the disk
    // is changed.
    return [step]() mutable { return step-- != 0 || raise(SIGKILL) != 0; };
}

/// Fails the call of that number, and no other.
std::function<bool()> failCall(int call) {
    return [call]() mutable { return call-- != 0; };
}

/// Has the kernel kill this process that long after the first step, wherever it then is.
std::function<bool()> killAfter(nanoseconds delay) {
    return [delay, isSet = false]() mutable {
        // Only the first step arms the timer, so the time before the save does not count. That
        // step runs in the forked process, as it must: a fork does not inherit timers.
        if (std::exchange(isSet, true)) return true;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec when{.it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den}};
        timer_t timer{};
        return timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &when, nullptr) == 0;
    };
}

std::string describe(std::string_view place, const ItemList& items) {
    std::string text = formatText("\n  %s:", place);
    for (const ItemPtr& item : items) text += formatText(" %dx%d", item->count, item->itemId);
    return text;
}

// Needs currentChar to be set. A character whom the gate turns away yields just REFUSED, and a
// chest that cannot be loaded puts the same word into the text, so one search finds either.
std::string describeChosenCharacter(GameControl& game) {
    PlayerClass& player = game.player();
    const CharObject& character = *player.currentChar;
    if (!std::holds_alternative<Admitted>(passGate(game, player, {}))) return "REFUSED";
    player.playerLoaded = false;

    std::string text =
        formatText("%s, %d gold, %d skills", character.name, character.gold, player.learnedSkills.size());
    text += describe("bag", player.bagItems) + describe("worn", player.wornItems);
    for (const Location chest : save_file::kOwnChests) {
        const ChestContents contents = game.saves().loadChest(chest);
        const auto* items = std::get_if<ItemList>(&contents);
        text += items ? describe("chest", *items) : "REFUSED";
    }
    return text;
}

/// What a new launch finds in that folder.
std::string holdingsIn(const std::string& folder) {
    Driver launch({.saves = folder});
    GameControl& game = launch.control();
    if (!game.saves().iniPlayer()) return "REFUSED";
    std::string text;
    for (CharObject& character : game.player().characters) {
        game.player().currentChar = &character;
        text += (character.isEmpty() ? "empty" : describeChosenCharacter(game)) + '\n';
    }
    return text;
}

/// Equal for two descriptions that differ only in where the items lie.
std::multiset<std::string_view> wordsOf(std::string_view holdings) {
    // The views point into holdings, which must outlive the result. A stack moved from bag to
    // chest changes the lines but keeps its word of count and id, while a lost or doubled stack
    // changes the set.
    std::multiset<std::string_view> words;
    for (const std::string_view line : split(holdings, '\n')) {
        for (const std::string_view word : split(line, ' ')) words.insert(word);
    }
    return words;
}

// A base rather than members of the fixture: bases are built in order, so the folders and the disk
// exist before InventoryJourney is constructed with them, and go after it.
struct Device : ScriptedServer {
    TemporaryFolder saves;
    TemporaryFolder backup;
    DoomedDisk disk;
};

class InterruptedSave : protected Device, public InventoryJourney, public testing::WithParamInterface<Save> {
protected:
    InterruptedSave() : InventoryJourney(serving({.saves = saves.path(), .disk = &disk})) {}

    void SetUp() override {
        ASSERT_TRUE(startEmpty());
        // Taken before the items are given, so that restoring this copy changes the holdings and
        // can be told from the state before.
        cloudCopy_ = copyOfFirstCharacter();
        give(item::kSmallHpPotion, 7);
        give(item::kPlainAmulet);
        openCube(scene(), Location::FirstChest);
        driver.wait(1);
        driver.drag(bagCell(0), chestCell(0));
        // The first three saves go on with the chest open. For the others a second character is
        // made, to show whether a bystander loses anything.
        if (!isOneOf(GetParam(), Save::Full, Save::IntoChest, Save::OutOfChest)) {
            scene().cityCloseCallback();
            player().currentChar = firstEmptySlot(player());
            ASSERT_TRUE(createHero(game(), player(), HeroClass::Mage, "Bystander"));
        }
        // Copied before holdingsIn starts a game on the folder, so nothing that launch changes
        // gets into the backup.
        fs::copy(saves.path(), backup.path());

        before = holdingsIn(saves.path());
        after = holdingsAfter([] {});
        // Equal states would let the tests pass without showing anything. The two chest moves must
        // keep the same words, as an item only changes its place; the other saves must change
        // them.
        ASSERT_NE(before, after);
        ASSERT_THAT(before + after, testing::Not(testing::HasSubstr("REFUSED")));
        ASSERT_EQ(wordsOf(before) == wordsOf(after), isOneOf(GetParam(), Save::IntoChest, Save::OutOfChest)) << after;
    }

    /// Makes the save in another process, on the files of the start, after `doom` has prepared that process.
    bool isKilledSaving(
        const std::function<void()>& doom, const std::function<void()>& afterwards = [] {}) {
        fs::remove_all(saves.path());
        fs::copy(backup.path(), saves.path());
        // doom runs in the child, so the hooks, limits and signal settings that it makes end with
        // that process, and the parent's disk keeps working. afterwards runs only if the save was
        // not cut short by a kill.
        return isKilledDuring([&] {
            doom();
            save();
            afterwards();
        });
    }
    std::string holdingsAfter(
        const std::function<void()>& doom, const std::function<void()>& afterwards = [] {}) {
        isKilledSaving(doom, afterwards);
        return holdingsIn(saves.path());
    }

    void save() {
        switch (GetParam()) {
            case Save::Full:
                game().earn(WalletKind::Gold, 1000);
                give(item::kSureStone);
                return game().saveAll();
            case Save::IntoChest: return driver.drag(bagCell(player().bagItems.front()->cell), chestCell(4));
            case Save::OutOfChest: return driver.drag(chestCell(0), bagCell(4));
            case Save::Creation:
                player().currentChar = firstEmptySlot(player());
                createHero(game(), player(), HeroClass::Archer, "Newcomer");
                return;
            case Save::Deletion: return onDelete(game(), player().characters.front());
            case Save::CloudRestore: return receive(ReplyType::Account, cloudCopy_);
            case Save::SignOut: return receive(ReplyType::CloudSave, "");
        }
    }

    std::string before;
    std::string after;

private:
    std::string copyOfFirstCharacter() const {
        game().saveAll();
        // Each member begins with a comma, so the text can follow the fixed fields in receive, and
        // an empty text leaves valid JSON too.
        const auto member = [this](std::string_view name, const std::string& file) {
            return formatText(R"(,"%s":"%s")", name, game().saves().readFile(file));
        };
        std::string members = member(kCharactersMember, save_file::kCharacters);
        for (const CloudFile& file : cloudFilesOf(1)) members += member(file.member, file.fileName);
        return members;
    }
    void receive(ReplyType type, std::string_view members) {
        game().checkDate(0);
        answerLast(reply(raw(type), formatText(R"([{"types":1,"accid":7,"user":"player1"%s}])", members)));
    }

    std::string cloudCopy_;
};

TEST_P(InterruptedSave, SurvivesAKillAtEachStep) {
    std::set<std::string> found;
    int step = 0;
    // Ends at the first step number that the save never reaches, so step is then the number of
    // kills.
    for (; isKilledSaving([&] { disk.beforeEachStep = killAtStep(step); }); ++step) {
        EXPECT_THAT(*found.insert(holdingsIn(saves.path())).first, testing::AnyOf(before, after)) << "step " << step;
    }
    EXPECT_EQ(found.size(), 2u) << "kills on both sides of the commit";
    RecordProperty("kills", step);
}

TEST_P(InterruptedSave, SurvivesAFailureOfAnyOneCallToTheDisk) {
    const TemporaryFolder notes;
    const std::string tally = notes.path() + "/calls";
    int calls = 0;
    // The child counts in its own copy of calls, so the number comes back through a file. That
    // file is written by a plain DiskFileSystem, which adds nothing to the count, and lies outside
    // the saves folder, which each run empties.
    isKilledSaving([&] { disk.beforeEachCall = [&calls] { return ++calls > 0; }; },
                   [&] { DiskFileSystem().write(tally, std::to_string(calls)); });
    calls = parseInt(DiskFileSystem().read(tally).value_or("")).value_or(0);
    ASSERT_GT(calls, 0);

    std::map<std::string, int> outcomes;
    for (int call = 0; call < calls; ++call) {
        const std::string found = holdingsAfter([&] { disk.beforeEachCall = failCall(call); });
        EXPECT_THAT(found, testing::AnyOf(before, after)) << "failing call " << call << " of " << calls;
        ++outcomes[found == after ? "new" : found == before ? "old" : "neither"];
    }
    RecordProperty("calls", calls);
    for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
}

TEST_P(InterruptedSave, SurvivesKillsAtRandomMomentsAndAnotherWhileTheNextStartTidiesUp) {
    constexpr int kKills = 5;
    constexpr int kMostStepsOfTidying = 12;
    std::mt19937 random(std::random_device{}());
    // A save's length is not known: the span widens while kills hit, and narrows when one comes too late.
    nanoseconds span = std::chrono::milliseconds(2);
    for (int kills = 0; kills < kKills;) {
        // At least 1, since setting a timer to zero disarms it and the kill would never come.
        const nanoseconds delay(1 + random() % span.count());
        const bool isKilled = isKilledSaving([&] { disk.beforeEachStep = killAfter(delay); });
        // Say a delay of 1.5 ms hits: the span grows from 2 to 4 ms. If the next one, 3 ms, comes
        // too late, the span shrinks to 3 ms. Misses do not count towards kKills.
        span = isKilled ? span * 2 : delay;
        if (!isKilled) continue;
        ++kills;

        const int step = static_cast<int>(random() % kMostStepsOfTidying);
        // Not isKilledSaving, which would put the backup in place and leave nothing to recover. If
        // recover takes fewer steps than drawn, it simply runs to its end.
        isKilledDuring([&] {
            disk.beforeEachStep = killAtStep(step);
            SaveStore(driver.files()).recover();
        });
        EXPECT_THAT(holdingsIn(saves.path()), testing::AnyOf(before, after)) << delay.count() << " ns, step " << step;
    }
}

TEST_P(InterruptedSave, SurvivesAFullDisk) {
    // The kernel cuts every file at this length.
    for (const rlim_t room : {0, 300, 2000}) {
        const auto limit = [room] {
            const rlimit bytes{room, room};
            // By default SIGXFSZ ends the process. When it is ignored, the write fails with an
            // error instead, which the game has to handle.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &bytes);
        };
        // Quitting saves once more under the same limit, so only the old state will do here.
        EXPECT_EQ(holdingsAfter(limit, [this] { driver.quit(); }), before) << room << " bytes";
    }

    // The disk fills during the save, and has room again for the one on the way out.
    for (int room = 0; room < 40; room += 3) {
        // Unlike failCall, this refuses every step from number room on: with 3, steps 0 to 2 pass
        // and the rest do not, until the hook is replaced.
        const auto fill = [&] { disk.beforeEachStep = [left = room]() mutable { return left-- > 0; }; };
        const auto makeRoomAndQuit = [this] {
            disk.beforeEachStep = [] { return true; };
            driver.quit();
        };
        EXPECT_THAT(holdingsAfter(fill, makeRoomAndQuit), testing::AnyOf(before, after)) << room << " steps";
    }
}

// Each test runs once per kind of save. PrintTo supplies the suffix of its name, so the names must
// be unique and fit for a test name, without spaces.
INSTANTIATE_TEST_SUITE_P(Every, InterruptedSave,
                         testing::Values(Save::Full, Save::IntoChest, Save::OutOfChest, Save::Creation, Save::Deletion,
                                         Save::CloudRestore, Save::SignOut),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace velor
