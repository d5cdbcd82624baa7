/*
 * Runs SQLite transactions for many threads over one writing connection and a pool of reading
 * ones. Writers queue their work; one of the waiting threads runs the whole queue in a single
 * transaction, with a savepoint for each part, and wakes the others with their results. Readers
 * take a free connection or open one, and give it back afterwards. Opening the file creates the
 * tables and brings an older file up to date before any work can run. Prepared statements are kept
 * on their connection by their text.
 */
#include "server/database.h"

#include <map>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/strings.h"

namespace velor::server {
namespace {

constexpr int kPatienceMilliseconds = 3000;

// Run at each opening. Tables that exist stay as they are, so a new column belongs in `kChanges`;
// adding it here as well would make that change fail on a new file. Foreign keys are a setting of
// the connection, not of the file, and the cascades from `accounts` depend on it.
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

/// Of each connection that only reads, so that nothing written through one goes unnoticed.
constexpr const char* kReaderSettings = "PRAGMA query_only = ON;";

/// What a file of an older server lacks, by the version that `user_version` reaches with it. A new file gets them too.
constexpr const char* kChanges[] = {
    // A character's random id, which with its creation time names it to a gift code.
    "ALTER TABLE characters ADD COLUMN random_id INTEGER NOT NULL DEFAULT 0",
    // The account that redeemed a code, which takes a code of a few uses once. Of older redemptions, the account whose
    // copy holds the hero, if any does.
    "ALTER TABLE redemptions ADD COLUMN account INTEGER NOT NULL DEFAULT 0;"
    "UPDATE redemptions SET account = coalesce((SELECT account FROM characters"
    " WHERE created || '/' || random_id = hero ORDER BY account LIMIT 1), 0);"
    "CREATE INDEX redeemed_by ON redemptions (code, account)",
};

// A file at version 1 skips the first change, runs the second and ends at version 2; one at 2 or
// above runs none. The position in `kChanges` decides the version, so new changes go at the end.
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
            // The script stops at the statement that failed, which may leave its BEGIN open.
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// The text is not copied, so it must stay in place until the statement has been stepped. An empty
// view may hold a null pointer, which SQLite would bind as NULL and a NOT NULL column would
// refuse.
int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

}  // namespace

class Connection {
public:
    explicit Connection(sqlite3* handle) : handle_(handle) {}
    ~Connection() {
        for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
        sqlite3_close(handle_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return handle_; }

    /// The statement of the text, prepared on its first use. One that is still stepping, as when a query runs another
    /// for each of its rows, is prepared anew for the inner one. Null when it cannot be prepared.
    sqlite3_stmt* statement(const char* sql) {
        const auto kept = prepared_.find(std::string_view(sql));
        if (kept != prepared_.end() && !sqlite3_stmt_busy(kept->second)) return kept->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        // When the kept statement is busy, the new one stays out of the map, and `release`
        // finalizes it instead of keeping it.
        if (kept == prepared_.end()) prepared_.emplace(sql, statement);
        return statement;
    }

    /// Makes it ready for its next use, which binds values of its own: it keeps none of these.
    void release(sqlite3_stmt* statement) {
        if (!statement) return;
        const auto kept = prepared_.find(std::string_view(sqlite3_sql(statement)));
        if (kept == prepared_.end() || kept->second != statement) {
            sqlite3_finalize(statement);
            return;
        }
        sqlite3_reset(statement);
        // The bindings point to the caller's text, which may be gone after this.
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3* handle_;
    std::map<std::string, sqlite3_stmt*, std::less<>> prepared_;
};

std::int64_t Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string_view Row::text(int column) const {
    // SQLite gives a null pointer for an empty value as well as for NULL; both become empty text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Database::Transaction::run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& onRow) {
    if (hasFailed_) return;
    sqlite3_stmt* statement = connection_.statement(sql);
    int status = statement ? SQLITE_OK : SQLITE_ERROR;
    // SQLite numbers parameters from 1, which the first increment gives. After one fails to bind,
    // the others are passed over and the statement is not stepped.
    int index = 0;
    for (const auto& parameter : parameters) {
        if (status == SQLITE_OK)
            status = std::visit([&](auto value) { return bind(statement, ++index, value); }, parameter);
    }
    if (status == SQLITE_OK) {
        // Steps to the end even without `onRow`, as only SQLITE_DONE counts as success.
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow) onRow(Row(statement));
        }
    }
    hasFailed_ = status != SQLITE_DONE;
    // Comes before the release, whose calls to SQLite may replace the message.
    if (hasFailed_) logText("database: %s", sqlite3_errmsg(connection_.handle()));
    connection_.release(statement);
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

    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE, a file that could not be created above with its narrow
    // permissions is not created here with wider ones.
    const bool isOpen = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // SQLite usually gives out a handle even when opening fails, and it has to be closed, so its
    // owner is made before the result is looked at.
    auto writer = std::make_unique<Connection>(handle);
    if (isOpen) sqlite3_busy_timeout(handle, kPatienceMilliseconds);
    if (isOpen && sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && bringUpToDate(handle)) {
        return std::make_unique<Database>(std::move(writer), path);
    }
    logText("cannot open %s: %s", path, sqlite3_errmsg(handle));
    return nullptr;
}

Database::Database(std::unique_ptr<Connection> writer, std::string path)
    : writer_(std::move(writer)), path_(std::move(path)) {}

Database::~Database() = default;

std::unique_ptr<Connection> Database::takeReader() {
    {
        const std::lock_guard lock(readersMutex_);
        if (!freeReaders_.empty()) {
            std::unique_ptr<Connection> reader = std::move(freeReaders_.back());
            freeReaders_.pop_back();
            return reader;
        }
    }
    sqlite3* handle = nullptr;
    const bool isOpen = sqlite3_open_v2(path_.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    auto reader = std::make_unique<Connection>(handle);
    if (isOpen) sqlite3_busy_timeout(handle, kPatienceMilliseconds);
    if (isOpen && sqlite3_exec(handle, kReaderSettings, nullptr, nullptr, nullptr) == SQLITE_OK) return reader;
    logText("cannot read %s: %s", path_, sqlite3_errmsg(handle));
    return nullptr;
}

bool Database::read(const std::function<void(Transaction&)>& work) {
    // Another connection to a database in memory would see another database.
    if (path_ == kInMemory) return transact(work);
    std::unique_ptr<Connection> reader = takeReader();
    if (!reader) return false;
    Transaction transaction(*reader);
    transaction.run("BEGIN");
    work(transaction);
    transaction.run("COMMIT");
    // `run` skips the COMMIT after a failure. A transaction left open would make BEGIN fail for
    // the next user of this connection.
    if (sqlite3_get_autocommit(reader->handle()) == 0)
        sqlite3_exec(reader->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    const std::lock_guard lock(readersMutex_);
    freeReaders_.push_back(std::move(reader));
    return !transaction.hasFailed_;
}
// If B and C arrive while A is running, both wait. When A is done and B wakes first, B runs both
// as one batch, and C finds its work done. `work` must not call `transact` itself: its thread
// would wait for a run that only it can finish.
bool Database::transact(const std::function<void(Transaction&)>& work) {
    Pending pending{&work};
    std::unique_lock lock(mutex_);
    // This points to the thread's own stack, which is valid because the loop below does not end
    // before `isDone` is set.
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
        // Unlocked, so that other threads can queue meanwhile; `isRunning_` keeps the writing
        // connection to this thread.
        lock.unlock();
        runTogether(batch);
        lock.lock();
        for (Pending* done : batch) done->isDone = true;
        isRunning_ = false;
        done_.notify_all();
    }
    return pending.isStored;
}

// If the second of three parts fails, its savepoint is undone and the first and third can still be
// stored. If the whole transaction fails, all three report false.
void Database::runTogether(const std::vector<Pending*>& batch) {
    sqlite3* const connection = writer_->handle();
    Transaction whole(*writer_);
    whole.run("BEGIN");
    for (Pending* pending : batch) {
        Transaction part(*writer_);
        // Once the whole has failed, the statements of later parts do nothing, though their `work`
        // is still called.
        part.hasFailed_ = whole.hasFailed_;
        part.run("SAVEPOINT part");
        (*pending->work)(part);
        part.run("RELEASE part");
        pending->isStored = !part.hasFailed_;
        // Autocommit being on again shows that SQLite has ended the transaction itself. Otherwise
        // ROLLBACK TO undoes the part but leaves its savepoint open, so a RELEASE follows.
        if (part.hasFailed_ && !whole.hasFailed_) {
            // Some faults, such as a full disk, end the whole transaction; then nothing of the batch is kept.
            whole.hasFailed_ =
                sqlite3_get_autocommit(connection) != 0 ||
                sqlite3_exec(connection, "ROLLBACK TO part; RELEASE part", nullptr, nullptr, nullptr) != SQLITE_OK;
        }
    }
    whole.run("COMMIT");
    // The COMMIT was skipped or has itself failed, and the connection must be out of this
    // transaction before the next batch begins.
    if (whole.hasFailed_) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    // Parts were marked as stored before the commit was known to succeed.
    for (Pending* pending : batch) pending->isStored = pending->isStored && !whole.hasFailed_;
}

}  // namespace velor::server
