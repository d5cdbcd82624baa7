#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>

#include "drive/temporary_folder.h"
#include "engine/clock.h"
#include "server/database.h"
#include "server/game_service.h"
#include "server/listener.h"
#include "support/front_end.h"

namespace velor {

/// The real server in this process, on a free loopback port, with an empty database and a clock of its own.
///
/// With VELOR_TEST_FRONT set to "http" or "https", the project's front end stands before it, and `url()` is the front
/// end's: the tests of the server then run through it too.
struct LocalServer {
    /// `cheapHashes` false hashes passwords with the work that a real server does.
    explicit LocalServer(bool cheapHashes = true) : cheapHashes(cheapHashes) {}

    /// Where the game reaches it, through the front end if there is one.
    const std::string& url() const { return front ? front->url() : listener.url(); }
    /// Where a client that speaks plain HTTP reaches it: the front end in the clear, or else the listener itself.
    const std::string& plainUrl() const {
        return front && front->authorities().empty() ? front->url() : listener.url();
    }
    /// The certificate that the game must trust to reach `url()`, if any.
    std::string authorities() const { return front ? front->authorities() : ""; }
    /// A row of the gift table: code, uses, level, money, gold, item, roll and lock, with tabs between them.
    void addGift(std::string_view row) const { std::ofstream(giftTable, std::ios::app) << row << '\n'; }

    static std::optional<FrontPlan> frontFromEnvironment() {
        const char* front = std::getenv("VELOR_TEST_FRONT");
        if (!front || (std::string_view(front) != "http" && std::string_view(front) != "https")) return std::nullopt;
        // The tests that run through it come from one address, as fast as they can.
        return FrontPlan{
            .speaksTls = std::string_view(front) == "https", .requestsPerSecond = 100'000, .requestsUnderWay = 10'000};
    }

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
    std::optional<FrontPlan> frontPlan = frontFromEnvironment();
    server::Listener listener{service, {.frontEnd = frontPlan ? "127.0.0.1" : ""}};
    std::optional<FrontEnd> front =
        frontPlan ? std::optional<FrontEnd>(std::in_place, listener.url(), *frontPlan) : std::nullopt;
};

}  // namespace velor
