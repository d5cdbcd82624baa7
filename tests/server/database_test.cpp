/*
 * Checks how the server's store commits, undoes, reads and upgrades. Work is handed over as a
 * function to transact() or read(), which runs it on a Transaction and returns whether it
 * succeeded. Tests that read beside a write or open the same store again need a file in a
 * temporary folder; the others keep everything in memory.
 */
#include "server/database.h"

#include <atomic>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "engine/strings.h"

namespace velor::server {
namespace {

std::int64_t count(Database& database, const char* sql) {
    // Starting at -1 keeps a query that failed from passing for a count of zero.
    std::int64_t value = -1;
    database.transact([&](Database::Transaction& store) { value = store.number(sql); });
    return value;
}

TEST(Database, UndoesOnlyThePartThatFailsOfWorkThatIsCommittedTogether) {
    const std::unique_ptr<Database> database = Database::open(Database::kInMemory);
    ASSERT_TRUE(database->transact([](Database::Transaction& store) {
        // The pattern is anchored at the start, so "halfbad0_0" gets in and only the second insert
        // of a bad pair is refused.
        store.run(
            "CREATE TRIGGER refuse BEFORE INSERT ON accounts WHEN NEW.name LIKE 'bad%' BEGIN "
            "SELECT RAISE(ABORT, 'refused'); END");
    }));
    constexpr int kThreads = 12;
    constexpr int kRounds = 50;
    std::vector<std::thread> threads;
    std::atomic<int> misreported = 0;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread's number is captured by value, because the loop changes it while the thread
        // runs. All else is shared by reference and outlives the join below.
        threads.emplace_back([&, thread] {
            for (int round = 0; round < kRounds; ++round) {
                // In any five successive rounds one is bad, which makes 10 of each thread's 50 and
                // 120 of the 600 in all.
                const bool isBad = (thread + round) % 5 == 0;
                const std::string name = formatText("%s%d_%d", isBad ? "bad" : "good", thread, round);
                const bool isStored = database->transact([&](Database::Transaction& store) {
                    // Two statements, so that a part of it is done before it fails.
                    store.run("INSERT INTO accounts (name, password_hash) VALUES (?, '')", {"half" + name});
                    store.run("INSERT INTO accounts (name, password_hash) VALUES (?, '')", {name});
                });
                // Counts a wrong report of either kind: bad work called stored, or good work
                // called failed.
                misreported += isStored == isBad;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(misreported, 0);
    // Names with "half" in front do not match, so each good pair counts once: 12 * 50 * 4 / 5 =
    // 480.
    EXPECT_EQ(count(*database, "SELECT count(*) FROM accounts WHERE name LIKE 'good%'"), kThreads * kRounds * 4 / 5);
    // No "halfbad" row may remain, which shows that the insert before the failing one was undone
    // as well.
    EXPECT_EQ(count(*database, "SELECT count(*) FROM accounts WHERE name LIKE 'bad%' OR name LIKE 'halfbad%'"), 0);
}

TEST(Database, ReadsBesideAWriteUnderWayAndSeesOnlyWhatIsStored) {
    const TemporaryFolder folder;
    const std::unique_ptr<Database> database = Database::open(folder.path() + "/velor.db");
    ASSERT_TRUE(database);
    // Gives -1 when the read itself fails, so being locked out by the writer cannot look like an
    // empty table.
    const auto accounts = [&database] {
        std::int64_t value = -1;
        const bool isRead = database->read(
            [&value](Database::Transaction& store) { value = store.number("SELECT count(*) FROM accounts"); });
        return isRead ? value : -1;
    };
    // The two latches hold the write open: the first tells that the insert has run, the second
    // keeps the transaction from ending until the reader has looked.
    std::latch written(1);
    std::latch finish(1);
    std::thread writer([&] {
        database->transact([&](Database::Transaction& store) {
            store.run("INSERT INTO accounts (name, password_hash) VALUES ('player1', '')");
            written.count_down();
            finish.wait();
        });
    });
    written.wait();
    // This must stay an EXPECT. An ASSERT would return with the writer still waiting, and
    // destroying a thread that is not joined ends the program.
    EXPECT_EQ(accounts(), 0) << "while the write is under way";
    finish.count_down();
    writer.join();
    EXPECT_EQ(accounts(), 1);
    // Work that tries to write inside read() is reported as failed.
    EXPECT_FALSE(database->read([](Database::Transaction& store) { store.run("DELETE FROM accounts"); }));
    EXPECT_EQ(accounts(), 1) << "a read changes nothing";
}

TEST(Database, RunsAStatementAgainForEachOfItsOwnRows) {
    const std::unique_ptr<Database> database = Database::open(Database::kInMemory);
    constexpr const char* kEach = "SELECT id FROM accounts";
    for (int round = 0; round < 2; ++round) {
        int pairs = 0;
        ASSERT_TRUE(database->transact([&](Database::Transaction& store) {
            store.run("INSERT INTO accounts (name, password_hash) VALUES (?, '')", {formatText("player%d", round)});
            // The same SQL runs again inside the callback for its own rows, so the inner run must
            // not reset the outer one. With two accounts in the second round, that makes 2 * 2 = 4
            // pairs.
            store.run(kEach, {}, [&](const Row&) { store.run(kEach, {}, [&pairs](const Row&) { ++pairs; }); });
        }));
        EXPECT_EQ(pairs, (round + 1) * (round + 1));
    }
}

TEST(Database, BringsTheFileOfAnOlderServerUpToDate) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/velor.db";
    // Ages a current file by taking away what later versions added. The index goes before the
    // column, as SQLite does not drop a column that an index uses. Setting user_version to 0 makes
    // the next opening upgrade the file.
    ASSERT_TRUE(Database::open(path)->transact([](Database::Transaction& store) {
        store.run("ALTER TABLE characters DROP COLUMN random_id");
        store.run("DROP INDEX redeemed_by");
        store.run("ALTER TABLE redemptions DROP COLUMN account");
        store.run("PRAGMA user_version = 0");
        store.run("INSERT INTO accounts VALUES (1, 'player1', '')");
        store.run("INSERT INTO characters (account, slot, created) VALUES (1, 2, 3)");
        store.run("INSERT INTO redemptions VALUES ('TWICE2', '3/0'), ('TWICE2', '4/0')");
    }));
    // The second opening meets a file already upgraded and must leave it with the same content.
    for (int opening = 0; opening < 2; ++opening) {
        const std::unique_ptr<Database> database = Database::open(path);
        ASSERT_TRUE(database);
        // count() of a column skips NULL, so 1 means that the old character was given an id.
        EXPECT_EQ(count(*database, "SELECT count(random_id) FROM characters WHERE created = 3"), 1);
        // The hero of an older redemption is found in the copy of its account, which the code has then been used by.
        EXPECT_EQ(count(*database, "SELECT sum(account) FROM redemptions WHERE hero = '3/0'"), 1);
        // No character was created at 4, so this redemption is credited to no account.
        EXPECT_EQ(count(*database, "SELECT sum(account) FROM redemptions WHERE hero = '4/0'"), 0);
    }
}

}  // namespace
}  // namespace velor::server
