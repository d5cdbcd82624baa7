// Two hundred players at once, just registered, must each be answered within a second, their first uploads too, and
// slow clients must not shut anyone out. Both run against the server in this process over loopback, with the password
// hashes of a real server.
#include <algorithm>
#include <iostream>

#include <benchmark/benchmark.h>

#include "support/local_server.h"
#include "support/server_crowd.h"

namespace velor {
namespace {

constexpr double kMilliseconds = 1000;

void reportErrors(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) std::cerr << "  " << error << '\n';
}

void reportCrowd(benchmark::State& state, const CrowdResult& result) {
    double worst = 0;
    for (std::size_t kind = 0; kind < kCrowdRequests; ++kind) {
        const std::string name = kCrowdRequestNames[kind];
        const double p99 = result.quantile(CrowdRequest(kind), 0.99) * kMilliseconds;
        state.counters[name + "_p50_ms"] = result.quantile(CrowdRequest(kind), 0.5) * kMilliseconds;
        state.counters[name + "_p99_ms"] = p99;
        state.counters[name + "s"] = static_cast<double>(result.seconds[kind].size());
        worst = std::max(worst, p99);
    }
    state.counters["first_upload_p99_ms"] = quantileOf(result.firstUploadSeconds, 0.99) * kMilliseconds;
    state.counters["worst_p99_ms"] = worst;
    state.counters["errors"] = result.errors;
    state.counters["acknowledged"] = result.acknowledgedUploads;
    state.counters["players_without_upload"] = static_cast<double>(state.range() - result.playersWithAnUpload);
    state.counters["copies_not_as_acknowledged"] = result.copiesNotAsAcknowledged;
    reportErrors(result.firstErrors);
}

/// Players on kept connections, mixing leaderboards, the date window, attendance and uploads; in milliseconds.
void CrowdOfPlayers(benchmark::State& state) {
    for (auto _ : state) {
        const LocalServer server(false);
        reportCrowd(state, runCrowd(portOf(server.url()), {.players = static_cast<int>(state.range())}));
    }
}
BENCHMARK(CrowdOfPlayers)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The same, with a new connection for each request, as a client that keeps none would.
void CrowdOfPlayersOnNewConnections(benchmark::State& state) {
    for (auto _ : state) {
        const LocalServer server(false);
        reportCrowd(
            state, runCrowd(portOf(server.url()), {.players = static_cast<int>(state.range()), .opensEachTime = true}));
    }
}
BENCHMARK(CrowdOfPlayersOnNewConnections)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Ordinary requests, each on a new connection, while slow connections send a byte every two seconds; in milliseconds.
void OrdinaryRequestsBesideSlowClients(benchmark::State& state) {
    for (auto _ : state) {
        const LocalServer server(false);
        const TrickleResult result = runTrickle(
            portOf(server.url()), {.connections = static_cast<int>(state.range()), .length = std::chrono::seconds(12)});
        std::vector<double> sorted = result.probeSeconds;
        std::ranges::sort(sorted);
        state.counters["answered"] = static_cast<double>(sorted.size());
        state.counters["unanswered"] = result.unansweredProbes;
        state.counters["slowest_ms"] = sorted.empty() ? 0 : sorted.back() * kMilliseconds;
        state.counters["median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2] * kMilliseconds;
        state.counters["slow_ones_cut"] = result.tricklesCut;
    }
}
BENCHMARK(OrdinaryRequestsBesideSlowClients)->Arg(60)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velor
