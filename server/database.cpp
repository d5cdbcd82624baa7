#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/strings.h"

namespace velor::server {
namespace {

constexpr int kPatienceMilliseconds = 3000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;

    -- An id is never given out twice: characters stay bound to it.
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL);

    -- The cloud copy has age 0. The one that it replaced is kept, for the operator, with age 1.
    CREATE TABLE IF NOT EXISTS files (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, age INTEGER NOT NULL, member TEXT NOT NULL,
        content TEXT NOT NULL, PRIMARY KEY (account, age, member));

    -- The characters of each cloud copy, as the leaderboards and the attendance know them.
    CREATE TABLE IF NOT EXISTS characters (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, slot INTEGER NOT NULL,
        created INTEGER NOT NULL, name TEXT, class INTEGER, level INTEGER, experience INTEGER, resets INTEGER,
        tier INTEGER, wealth INTEGER, attendances INTEGER NOT NULL DEFAULT 0, attendances_today INTEGER NOT NULL DEFAULT 0,
        attended INTEGER NOT NULL DEFAULT 0, UNIQUE (account, slot));
    CREATE INDEX IF NOT EXISTS by_resets ON characters (resets DESC, level DESC, experience DESC);
    CREATE INDEX IF NOT EXISTS rising ON characters (resets DESC, level DESC, experience DESC) WHERE tier < 3;
    CREATE INDEX IF NOT EXISTS by_wealth ON characters (wealth DESC);
    CREATE INDEX IF NOT EXISTS by_age ON characters (created DESC);

    CREATE TABLE IF NOT EXISTS redemptions (code TEXT NOT NULL, hero TEXT NOT NULL, PRIMARY KEY (code, hero));
)";

/// What a file of an older server lacks, by the version that `user_version` reaches with it. A new file gets them too.
constexpr const char* kChanges[] = {
    // A character's random id, which with its creation time names it to a gift code.
    "ALTER TABLE characters ADD COLUMN random_id INTEGER NOT NULL DEFAULT 0",
};

bool bringUpToDate(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        version = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    for (int next = version; next < static_cast<int>(std::size(kChanges)); ++next) {
        const std::string change = formatText("BEGIN; %s; PRAGMA user_version = %d; COMMIT;", kChanges[next], next + 1);
        if (sqlite3_exec(connection, change.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

std::int64_t Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Row::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Database::Transaction::run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& onRow) {
    if (hasFailed_) return;
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    int index = 0;
    for (const auto& parameter : parameters) {
        if (status == SQLITE_OK)
            status = std::visit([&](auto value) { return bind(statement, ++index, value); }, parameter);
    }
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow) onRow(Row(statement));
        }
    }
    hasFailed_ = status != SQLITE_DONE;
    if (hasFailed_) logText("database: %s", sqlite3_errmsg(connection_));
    sqlite3_finalize(statement);
}

std::int64_t Database::Transaction::number(const char* sql, Parameters parameters) {
    std::int64_t value = 0;
    run(sql, parameters, [&value](const Row& row) { value = row.integer(0); });
    return value;
}

std::unique_ptr<Database> Database::open(const std::string& path) {
    if (path != kInMemory) {
        // Exclusive, because closing a descriptor of a file that is in use would release this process's locks on it.
        const int created = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (created >= 0) ::close(created);
    }

    sqlite3* connection = nullptr;
    const bool isOpen = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    auto database = std::make_unique<Database>(connection);
    if (isOpen) sqlite3_busy_timeout(connection, kPatienceMilliseconds);
    if (isOpen && sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
        bringUpToDate(connection)) {
        return database;
    }
    logText("cannot open %s: %s", path, sqlite3_errmsg(connection));
    return nullptr;
}

Database::~Database() {
    sqlite3_close(connection_);
}

bool Database::transact(const std::function<void(Transaction&)>& work) {
    Pending pending{&work};
    std::unique_lock lock(mutex_);
    gathered_.push_back(&pending);
    while (!pending.isDone) {
        if (isRunning_) {
            done_.wait(lock);
            continue;
        }
        // This thread runs all that has gathered, its own among it.
        isRunning_ = true;
        std::vector<Pending*> batch;
        batch.swap(gathered_);
        lock.unlock();
        runTogether(batch);
        lock.lock();
        for (Pending* done : batch) done->isDone = true;
        isRunning_ = false;
        done_.notify_all();
    }
    return pending.isStored;
}

void Database::runTogether(const std::vector<Pending*>& batch) {
    Transaction whole(connection_);
    whole.run("BEGIN");
    for (Pending* pending : batch) {
        Transaction part(connection_);
        part.hasFailed_ = whole.hasFailed_;
        part.run("SAVEPOINT part");
        (*pending->work)(part);
        part.run("RELEASE part");
        pending->isStored = !part.hasFailed_;
        if (part.hasFailed_ && !whole.hasFailed_) {
            // Some faults, such as a full disk, end the whole transaction; then nothing of the batch is kept.
            whole.hasFailed_ =
                sqlite3_get_autocommit(connection_) != 0 ||
                sqlite3_exec(connection_, "ROLLBACK TO part; RELEASE part", nullptr, nullptr, nullptr) != SQLITE_OK;
        }
    }
    whole.run("COMMIT");
    if (whole.hasFailed_) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (Pending* pending : batch) pending->isStored = pending->isStored && !whole.hasFailed_;
}

}  // namespace velor::server
