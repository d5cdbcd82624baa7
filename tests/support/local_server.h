#pragma once

#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/clock.h"
#include "server/database.h"
#include "server/game_service.h"
#include "server/listener.h"

namespace velor {

/// The real server in this process, on a free loopback port, with an empty database and a clock of its own.
struct LocalServer {
    /// `cheapHashes` false hashes passwords with the work that a real server does.
    explicit LocalServer(bool cheapHashes = true) : cheapHashes(cheapHashes) {}

    const std::string& url() const { return listener.url(); }
    /// A row of the gift table: code, uses, level, money, gold, item, roll and lock, with tabs between them.
    void addGift(std::string_view row) const { std::ofstream(giftTable, std::ios::app) << row << '\n'; }

    bool cheapHashes;
    TemporaryFolder folder;
    std::string giftTable = folder.path() + "/gifts.tsv";
    SimulatedClock clock;
    std::unique_ptr<server::Database> database = server::Database::open(folder.path() + "/velor.db");
    server::GameService service{{.database = *database,
                                 .clock = clock,
                                 .giftTable = giftTable,
                                 .shareText = "shared",
                                 .cheapHashes = cheapHashes}};
    server::Listener listener{service, {}};
};

}  // namespace velor
