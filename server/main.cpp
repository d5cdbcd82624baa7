/*
 * Turns the command line into options, opens the database, builds the service on it and puts a
 * listener before the service. Requests are served on the listener's own threads, so the main
 * thread prints the address and then just sleeps. With --with-parent it returns once the parent
 * process is gone; otherwise it waits until a signal ends the process. Bad options, a database
 * that does not open and a listener without an address all give a failing exit status.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "server/database.h"
#include "server/game_service.h"
#include "server/listener.h"

namespace velor::server {
namespace {

constexpr const char* kUsage = R"(usage: velor-server --data FILE [options]
  --data FILE         the database; it is made if there is none
  --gifts FILE        the table of gift codes
  --host ADDRESS      where to listen; 127.0.0.1 unless given
  --port N            a free one unless given
  --front ADDRESS     the address of the front end before it, whose X-Real-IP header names the player
  --share TEXT        what the game's share button shares
  --with-parent       end when the process that started it has ended
It speaks plain HTTP: players elsewhere reach it through the front end of server/front/, which speaks HTTPS, as the
game demands of any other machine. It prints its address, for the game's VELOR_SERVER_URL, once it listens.
)";

constexpr int kLastPort = 65535;
constexpr std::chrono::milliseconds kParentCheckInterval{200};

struct Options {
    std::string data;
    std::string gifts;
    std::string share = "Come and play Velor with me!";
    Address address;
    bool endsWithParent = false;
};

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    std::string port = "0";
    const std::map<std::string_view, std::string*> values{
        {"--data", &options.data},         {"--gifts", &options.gifts}, {"--share", &options.share},
        {"--host", &options.address.host}, {"--port", &port},           {"--front", &options.address.frontEnd}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--with-parent") {
            options.endsWithParent = true;
            continue;
        }
        const auto value = values.find(arguments[i]);
        // The step to the value comes before the test, so a name that ends the line, as in --data
        // x --port, is refused and nothing is read past the end.
        if (value == values.end() || ++i == arguments.size()) return std::nullopt;
        *value->second = arguments[i];
    }
    // Text that is no number becomes -1, which the range check refuses just as it does 65536; 0
    // passes and takes any free port.
    options.address.port = parseInt(port).value_or(-1);
    return !options.data.empty() && isBetween(options.address.port, 0, kLastPort) ? std::optional(options)
                                                                                  : std::nullopt;
}

bool run(const Options& options) {
    // Taken before the slower steps, so that a parent that ends during them is still noticed: the
    // orphan gets another parent id, and the loop below ends.
    const pid_t parent = getppid();
    // Answers of several megabytes come and go: each gets pages of its own, which go back to the system with it.
    mallopt(M_MMAP_THRESHOLD, kLargestOwnPages);
    const std::unique_ptr<Database> database = Database::open(options.data);
    if (!database) return false;
    const SystemClock clock;
    GameService service(
        {.database = *database, .clock = clock, .giftTable = options.gifts, .shareText = options.share});
    // Declared last and so destroyed first, while the service that its threads call is still
    // there.
    const Listener listener(service, options.address);
    if (listener.url().empty()) return false;

    std::cout << listener.url() << std::endl;
    // A signal may end it at any moment: whatever it has answered for is stored.
    while (!options.endsWithParent || getppid() == parent) std::this_thread::sleep_for(kParentCheckInterval);
    return true;
}

}  // namespace
}  // namespace velor::server

int main(int count, char** arguments) {
    const auto options = velor::server::parseOptions({arguments + 1, arguments + count});
    if (!options) std::cerr << velor::server::kUsage;
    return options && velor::server::run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
