// With 100,000 ranked characters a page must take under 5 ms, and the server must answer 2,000 of them a second.
// A request must never stall a frame.
#include <benchmark/benchmark.h>

#include "app/game_control.h"
#include "drive/driver.h"
#include "engine/http.h"
#include "engine/mailbox.h"
#include "net/cloud_copy.h"
#include "support/local_server.h"
#include "support/sample_requests.h"

namespace velor {
namespace {

/// Those who reach a page have files as large as a fully equipped hero's.
struct CrowdedServer : LocalServer {
    CrowdedServer() {
        database->transact([](server::Database::Transaction& store) {
            store.run(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                " INSERT INTO accounts SELECT i, 'user' || i, '' FROM n");
            store.run(
                "INSERT INTO characters (id, account, slot, created, name, class, level, experience, resets, tier, "
                "wealth)"
                " SELECT id, id, 1, id, name, 1 + id % 7, id * 31 % 300, id % 100, id * 17 % 301, id % 4, id * 7919 % "
                "99991"
                " FROM accounts");
            store.run("INSERT INTO files SELECT id, 0, 'skill1', 'x' FROM accounts");
            store.run("INSERT INTO files SELECT id, 0, 'itemin1_222', 'x' FROM accounts");
        });
        const std::string skills(3000, 'S');
        const std::string worn(9000, 'W');
        forEachPage([&](RankPage page) {
            for (const server::Record& entry : server::rankPage(context, page).records) {
                database->transact([&](server::Database::Transaction& store) {
                    store.run("UPDATE files SET content = iif(member = 'skill1', ?, ?) WHERE account = ?",
                              {skills, worn, std::get<std::int64_t>(entry.front().second)});
                });
            }
        });
    }

    static void forEachPage(const std::function<void(RankPage)>& visit) {
        for (int type = 0; type < server::kRankTypes; ++type) {
            for (int page = 1; page <= server::kRankPages; ++page) visit({type, page});
        }
    }

    server::Context context{.database = *database, .clock = clock};
};

CrowdedServer& crowdedServer() {
    static CrowdedServer server;
    return server;
}

/// The last page of a leaderboard, straight from the database, as after an upload.
void MakeRankingPage(benchmark::State& state) {
    const server::Context& context = crowdedServer().context;
    const RankPage page{static_cast<int>(state.range()), server::kRankPages};
    for (auto _ : state) benchmark::DoNotOptimize(toJson(ReplyType::Ranking, server::rankPage(context, page), false));
}
BENCHMARK(MakeRankingPage)->DenseRange(0, server::kRankTypes - 1)->Unit(benchmark::kMillisecond);

/// One client over loopback, which asks for every page in turn.
void FetchRankingPages(benchmark::State& state) {
    const std::string url = crowdedServer().url() + "KORVAX/GetRankByType.php";
    Mailbox mailbox;
    const std::unique_ptr<Http> http = openHttp(mailbox);
    const auto receiver = std::make_shared<int>();
    std::int64_t pages = 0;
    for (auto _ : state) {
        CrowdedServer::forEachPage([&](RankPage page) {
            http->post(url, SampleRequest(&CaseProcess::getRankByType, 0, page.type, page.page).body, receiver,
                       [&pages](const HttpResponse& response) { pages += response.body.size() > 100'000; });
        });
        http->settle();
        mailbox.deliver();
    }
    if (pages != state.iterations() * server::kRankTypes * server::kRankPages) state.SkipWithError("a page was short");
    state.SetItemsProcessed(pages);
}
BENCHMARK(FetchRankingPages)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The frame's share of the largest request: reading the files and building the upload.
void StartUpload(benchmark::State& state) {
    const LocalServer server;
    Driver driver({.server = server.url()});
    if (const Outcome ready = driver.run("start 2 200 1"); !ready) return state.SkipWithError(ready.reason().c_str());
    GameControl& game = driver.control();
    for (auto _ : state) {
        game.saveDataOnline(collectCloudSave(game, game.player(), 0));
        state.PauseTiming();
        driver.step();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpload)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace velor
