#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velor::server {

/// One row of a result, by column from 0.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t integer(int column) const;
    /// Lasts until the next row.
    std::string_view text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// One open connection to the file, for one thread at a time, and the statements that it has prepared.
class Connection;

/// The server's SQLite file, for any thread. Values reach it only as bound parameters. Each statement is prepared once
/// on each connection, and kept.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// The statements of one transaction. After one of them has failed, the rest do nothing and all is undone.
    class Transaction {
    public:
        void run(const char* sql, Parameters parameters = {}, const std::function<void(const Row&)>& onRow = {});
        /// The first value of the result; 0 when there is no row.
        std::int64_t number(const char* sql, Parameters parameters = {});

    private:
        friend class Database;
        explicit Transaction(Connection& connection) : connection_(connection) {}

        Connection& connection_;
        bool hasFailed_ = false;
    };

    /// In place of a path: an empty database that has no file.
    static constexpr const char* kInMemory = ":memory:";

    /// Opens the file, or creates it for its owner only. Null, after a log line, when it cannot.
    static std::unique_ptr<Database> open(const std::string& path);

    Database(std::unique_ptr<Connection> writer, std::string path);
    ~Database();

    /// Runs `work` as a transaction, perhaps on another thread, while this one waits. True when all that it changed is
    /// durably stored; false when nothing is.
    ///
    /// The work that gathers while the file is busy is then committed together, and so shares one wait for the disk.
    /// Each part is undone alone when it fails.
    bool transact(const std::function<void(Transaction&)>& work);
    /// Runs `work`, which only reads, as a transaction on a connection that no other thread uses meanwhile: it sees
    /// what was stored before it began, and neither waits for the writing nor holds it up. True when all of it could be
    /// read.
    bool read(const std::function<void(Transaction&)>& work);

private:
    struct Pending {
        const std::function<void(Transaction&)>* work;
        bool isDone = false;
        bool isStored = false;
    };

    /// Runs them in one transaction of the file.
    void runTogether(const std::vector<Pending*>& batch);

    /// A connection that only reads, opened if none is free; null, after a log line, when it cannot be.
    std::unique_ptr<Connection> takeReader();

    std::unique_ptr<Connection> writer_;
    std::string path_;
    std::mutex readersMutex_;
    /// Those not in use. There are never more than the threads that have read at once.
    std::vector<std::unique_ptr<Connection>> freeReaders_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<Pending*> gathered_;
    bool isRunning_ = false;
};

}  // namespace velor::server
