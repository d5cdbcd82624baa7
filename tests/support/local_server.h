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
    const std::string& url() const { return listener.url(); }
    /// A row of the gift table: code, uses, level, money, gold, item, roll and lock, with tabs between them.
    void addGift(std::string_view row) const { std::ofstream(giftTable, std::ios::app) << row << '\n'; }

    TemporaryFolder folder;
    std::string giftTable = folder.path() + "/gifts.tsv";
    SimulatedClock clock;
    std::unique_ptr<server::Database> database = server::Database::open(folder.path() + "/velor.db");
    server::GameService service{
        {.database = *database, .clock = clock, .giftTable = giftTable, .shareText = "shared", .cheapHashes = true}};
    server::Listener listener{service, {}};
};

}  // namespace velor
