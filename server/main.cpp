#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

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
  --certificate FILE  with --key FILE: speak HTTPS, which the game demands of any other machine
  --share TEXT        what the game's share button shares
  --with-parent       end when the process that started it has ended
It prints its address, for the game's VELOR_SERVER_URL, once it listens.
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
    const std::map<std::string_view, std::string*> values{{"--data", &options.data},
                                                          {"--gifts", &options.gifts},
                                                          {"--share", &options.share},
                                                          {"--host", &options.address.host},
                                                          {"--port", &port},
                                                          {"--certificate", &options.address.certificate},
                                                          {"--key", &options.address.privateKey}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--with-parent") {
            options.endsWithParent = true;
            continue;
        }
        const auto value = values.find(arguments[i]);
        if (value == values.end() || ++i == arguments.size()) return std::nullopt;
        *value->second = arguments[i];
    }
    options.address.port = parseInt(port).value_or(-1);
    const bool isComplete =
        !options.data.empty() && options.address.certificate.empty() == options.address.privateKey.empty();
    return isComplete && isBetween(options.address.port, 0, kLastPort) ? std::optional(options) : std::nullopt;
}

bool run(const Options& options) {
    const pid_t parent = getppid();
    const std::unique_ptr<Database> database = Database::open(options.data);
    if (!database) return false;
    const SystemClock clock;
    GameService service(
        {.database = *database, .clock = clock, .giftTable = options.gifts, .shareText = options.share});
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
