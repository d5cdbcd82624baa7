// The server's requests. An input is a few of them, one a line: its name, a space, and its form without the key. The
// server starts with one account, which has uploaded a character.
#include <fstream>

#include "drive/temporary_folder.h"
#include "engine/clock.h"
#include "engine/codec.h"
#include "engine/strings.h"
#include "fuzz/harness/target.h"
#include "net/reply_parser.h"
#include "server/database.h"
#include "server/form.h"
#include "server/game_service.h"
#include "support/sample_requests.h"

namespace velor::fuzz {
namespace {

constexpr const char* kUser = "player1";
constexpr const char* kPassword = "hunter22";
// The createTime of the uploaded character, repeated by the attendance and gift seeds.
constexpr std::uint32_t kCreated = 1'700'000'000;
constexpr std::size_t kMostRequests = 8;

template <class... Arguments>
std::string line(const Arguments&... arguments) {
    // The sample's key is cut off, because withKey computes one that fits the form after any
    // mutation.
    const SampleRequest request(arguments...);
    return request.name + ' ' + request.body.substr(0, request.body.rfind("&key=")) + '\n';
}

std::string upload() {
    CloudSave save{.user = kUser, .password = kPassword, .charactersFile = "characters+/="};
    save.slots[0] = {
        .name = "Hero", .level = 50, .heroClass = 2, .createTime = kCreated, .idrd = 4, .skillFile = "skills"};
    return line(&CaseProcess::saveDataOnline, save, "1");
}

/// The key is no secret, so an attacker's forms have the right one. No form has the fields of two kinds of key.
std::string withKey(std::string_view body) {
    server::Form form(body);
    std::string keyed;
    for (const char* name : {"user", "pass", "id", "code", "accid", "type", "page", "gamefbid"}) {
        // No value can be longer than the whole body, so this limit cuts none. The order of the
        // names is part of the key: a user ab and a pass cd are hashed as abcd.
        keyed += form.text(name, body.size());
    }
    return std::string(body) + "&key=" + md5Hex(keyed);
}

/// True when none was refused.
bool send(server::GameService& service, std::string_view lines) {
    std::vector<std::string_view> requests = split(lines, '\n');
    requests.resize(std::min(requests.size(), kMostRequests));
    bool areGranted = true;
    for (const std::string_view request : requests) {
        // Without a space, find gives npos and npos + 1 wraps to 0, so the whole line serves as
        // both name and form.
        const std::size_t space = request.find(' ');
        const auto answer = service.answer(request.substr(0, space), withKey(request.substr(space + 1)));
        if (!answer) continue;
        const ReceiveObject reply = parseReply(*answer);
        require(reply.errorCode != 0 || isUsable(reply), "the game can use every answer that is no refusal");
        // Handlers such as those for accounts answer kServerFault when a database transaction
        // fails, so this text shows that a form has upset one.
        require(reply.message != server::message::kServerFault.english &&
                    reply.message != server::message::kServerFault.vietnamese,
                "no form makes a statement fail");
        areGranted = areGranted && reply.errorCode == 0;
    }
    return areGranted;
}

class Requests final : public Target {
public:
    // The stream is a temporary, so the file is written and closed before any run can need it.
    Requests() { std::ofstream(giftTable_) << "GIFT\t1\t0\t10\t0\t0\t0\t0\n"; }

    std::vector<std::string> seeds() override {
        const std::string attend = line(&CaseProcess::getGifttime, 1, 1, kCreated);
        const std::string ranks = line(&CaseProcess::getRankByType, 1, 0, 1);
        const std::string redeem = line(&CaseProcess::checkGift, 1, "GIFT", formatText("%d | 4 | 0", kCreated));
        // Each line meets the state that earlier ones leave: one seed asks for attendance after
        // deleting the account, others repeat attendance or redeem the same code twice.
        return {line(&CaseProcess::createAccount, 1, "player2", kPassword, kPassword),
                line(&CaseProcess::createAccount, 0, kUser, kPassword, ""),
                line(&CaseProcess::deleteAccount, kUser, kPassword) + attend,
                line(&CaseProcess::checkDate, 1) + line(&CaseProcess::checkFbOk, 1),
                upload() + attend + attend + ranks,
                redeem + redeem};
    }

    void run(std::string_view input) override {
        // A new database for each input, filled by opening_, keeps the accounts of one run out of
        // the next.
        const auto database = server::Database::open(server::Database::kInMemory);
        server::GameService service(
            {.database = *database, .clock = clock_, .giftTable = giftTable_, .cheapHashes = true});
        require(send(service, opening_), "sound requests are granted");
        // The result is dropped, since a refusal is a fair answer to a mutated request; send makes
        // its checks itself.
        send(service, input);
    }

private:
    TemporaryFolder folder_;
    // Built from folder_, which therefore has to be declared before it.
    std::string giftTable_ = folder_.path() + "/gifts.tsv";
    SimulatedClock clock_;
    std::string opening_ = line(&CaseProcess::createAccount, 1, kUser, kPassword, kPassword) + upload();
};

}  // namespace

std::unique_ptr<Target> makeTarget() {
    return std::make_unique<Requests>();
}

}  // namespace velor::fuzz
