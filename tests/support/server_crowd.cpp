/*
 * Puts a server under load over loopback sockets and measures how it answers. In runCrowd each
 * player is a thread with its own connection: all register, start together, send a mix of requests
 * until the time is up, and at last check that the server still holds their upload. Each thread
 * gathers its own result and merges it under a mutex at the end. In runTrickle one thread feeds
 * unfinished requests a byte at a time while the caller's thread probes whether normal requests
 * still get through.
 */
#include "support/server_crowd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/numbers.h"
#include "engine/strings.h"
#include "net/reply_parser.h"
#include "server/reply.h"
#include "support/sample_requests.h"

namespace velor {
namespace {

using Clock = std::chrono::steady_clock;

/// A request that is not answered by then counts as lost; it bounds how long a run can last.
constexpr int kPatienceSeconds = 15;
// Bounds the error texts kept, both for one player and for the merged result; the error count
// itself goes on.
constexpr std::size_t kKeptErrors = 5;
constexpr const char* kPassword = "hunter22";
// Sent in the uploaded slot and again in the attendance request, so that both speak of the same
// hero.
constexpr std::uint32_t kCreated = 1'700'000'000;
// The protocol counts slots from 1 and the array from 0, so slot 2 is filled at index 1 and read
// back from fields such as "skill2".
constexpr int kSlot = 2;
constexpr int kSlotIndex = kSlot - 1;

/// The order in which each player asks, over and over, each from a place of its own in it: four leaderboard pages,
/// two date windows, two attendances and two uploads.
constexpr std::array kMix{CrowdRequest::Ranking,    CrowdRequest::DateWindow, CrowdRequest::Ranking,
                          CrowdRequest::Attendance, CrowdRequest::Upload,     CrowdRequest::Ranking,
                          CrowdRequest::DateWindow, CrowdRequest::Attendance, CrowdRequest::Ranking,
                          CrowdRequest::Upload};
/// Between the tries of a player whose registration was refused for the others under way, and how many it makes.
constexpr std::chrono::milliseconds kRegistrationPause{40};
// With pauses of 40 to 77 ms between tries, this amounts to about one to two minutes of waiting
// before a player gives up.
constexpr int kRegistrationTries = 1500;
/// Over which the players' first requests are spread, so that they do not ask in step.
constexpr std::chrono::milliseconds kStartSpread{1000};

}  // namespace

// Returns a connected socket that the caller must close, or -1 with nothing left open.
int openLoopbackConnection(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const timeval patience{.tv_sec = kPatienceSeconds, .tv_usec = 0};
    const int on = 1;
    // Without time-outs a silent server would block a thread for good and the final join would
    // never return. On Linux the send time-out bounds connect as well, so it is set before
    // connecting.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Small writes, such as the single bytes of runTrickle, would otherwise be held back until
    // earlier data is acknowledged.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
}

namespace {

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // The flag turns a write to a closed connection into an error return instead of a signal
        // that ends the process. send may take just part of the bytes, hence the loop.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Reads more into `bytes`; false at the end of the stream or on a time-out.
bool readMore(int socket, std::string& bytes) {
    char chunk[16384];
    const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
    if (count <= 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(count));
    return true;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char above 127 can have.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Text of about `bytes` letters, different for each copy.
std::string fileText(int player, int copy, std::size_t bytes) {
    // holdsItsCopy reads the two numbers back from this prefix, so its wording must match the
    // pattern there.
    std::string text = formatText("player %d copy %d ", player, copy);
    // The seed depends on nothing but the player and the copy, so the same text can be made again
    // later for comparison instead of being stored. Player 1, copy 3 is seeded with 7922.
    std::minstd_rand letters(static_cast<unsigned>(player * 7919 + copy));
    while (text.size() < bytes) text += static_cast<char>('A' + letters() % 26);
    return text;
}

struct Player {
    Player(int port, int index, const CrowdPlan& plan)
        : port(port),
          connection(std::in_place, port),
          index(index),
          user(formatText("crowd%04d", index)),
          plan(plan),
          random(static_cast<unsigned>(index)) {}

    // The same number gives the same copy each time, which holdsItsCopy relies on. Classes run
    // from 1 to 7, so player 6 gets 7 and player 7 gets 1; levels run from 1 to 300, so copy 299
    // has level 300 and copy 300 has level 1.
    CloudSave copy(int number) const {
        CloudSave save;
        save.user = user;
        save.password = kPassword;
        save.charactersFile = fileText(index, number, plan.fileBytes / 4);
        CloudSlot& slot = save.slots[kSlotIndex];
        slot.name = user;
        slot.heroClass = 1 + index % 7;
        slot.level = 1 + number % 300;
        slot.createTime = kCreated;
        slot.idrd = index + 1;
        for (std::string* file : {&slot.bagFile, &slot.skillFile, &slot.achievementFile, &slot.questFile,
                                  &slot.firstChestFile, &slot.wornFile}) {
            *file = fileText(index, number, plan.fileBytes);
        }
        return save;
    }

    // An empty result means that no usable reply came; a reply that carries an error code is
    // returned for the caller to judge.
    std::optional<ReceiveObject> ask(const SampleRequest& request) {
        // Replacing the connection destroys the old one, which closes its socket.
        if (plan.opensEachTime) connection.emplace(port);
        const std::optional<std::string> body = connection->post(request.name, request.body);
        if (!body) return std::nullopt;
        return parseReply(*body);
    }

    void fail(CrowdResult& result, std::string what) {
        ++result.errors;
        if (result.firstErrors.size() < kKeptErrors) result.firstErrors.push_back(std::move(what));
    }

    /// As a player would, it tries again while too many others register from the same address.
    bool enrol(CrowdResult& result) {
        const SampleRequest request(&CaseProcess::createAccount, 1, user, kPassword, kPassword);
        std::optional<ReceiveObject> reply = ask(request);
        // Just the refusal for too many registrations is worth another try; a lost answer or
        // another error ends the loop at once.
        for (int tries = 1;
             tries < kRegistrationTries && reply && reply->message == server::message::kManyRegistrations.english;
             ++tries) {
            // The random part, up to 37 ms, keeps refused players from coming back in step and
            // being refused together again.
            std::this_thread::sleep_for(kRegistrationPause + kRegistrationPause * (random() % 16) / 16);
            reply = ask(request);
        }
        account = reply && reply->errorCode == 0 ? reply->payload().integer("accid") : 0;
        if (account == 0) fail(result, user + " could not register");
        return account != 0;
    }

    bool upload(CrowdResult& result, int number) {
        // Noted before the request goes out: if the answer is lost, the server may still have
        // stored this copy, and holdsItsCopy must accept it.
        lastSent = number;
        const auto reply = ask(SampleRequest(&CaseProcess::saveDataOnline, copy(number), "263"));
        if (!reply || reply->errorCode != 0) {
            fail(result, formatText("upload of %s: %s", user, reply ? reply->message : "no answer"));
            return false;
        }
        lastAcknowledged = number;
        return true;
    }

    /// It uploads its hero until an upload is acknowledged, as the hero can attend only then. `hasUploaded` runs once
    /// that is so, or once the time is up without it.
    void play(CrowdResult& result, Clock::time_point start, Clock::time_point end,
              const std::function<void()>& hasUploaded) {
        // Of 200 players, number 50 starts 250 ms after the common start. The maximum avoids a
        // division by zero.
        std::this_thread::sleep_until(start + kStartSpread * index / std::max(plan.players, 1));
        for (std::size_t turn = 0; Clock::now() < end; ++turn) {
            // Until an upload is acknowledged each turn is an upload. After that, player 3 on turn
            // 9 takes place 12 % 10 = 2 of the mix, a ranking.
            const CrowdRequest kind = lastAcknowledged < 0
                                          ? CrowdRequest::Upload
                                          : kMix[(turn + static_cast<std::size_t>(index)) % kMix.size()];
            // Hides the parameter of the same name: the times below are measured from this
            // request, not from the start of the run.
            const Clock::time_point start = Clock::now();
            const bool isFirstUpload = lastAcknowledged < 0;
            bool isAnswered = true;
            if (kind == CrowdRequest::Upload) {
                // Copies are numbered from 1 and a failed one keeps its number, so a stored copy
                // can be traced to a single upload.
                isAnswered = upload(result, ++uploads);
                result.acknowledgedUploads += isAnswered;
            } else {
                const auto reply = ask(request(kind));
                isAnswered = reply && reply->errorCode == 0;
                if (!isAnswered) {
                    fail(result, formatText("%s of %s: %s", kCrowdRequestNames[static_cast<std::size_t>(kind)], user,
                                            reply ? reply->message : "no answer"));
                }
            }
            // A failed request leaves no time behind, so the timings describe answered requests
            // alone. The next turn follows without a pause.
            if (!isAnswered) continue;
            result.seconds[static_cast<std::size_t>(kind)].push_back(secondsSince(start));
            if (!isFirstUpload) continue;
            result.firstUploadSeconds.push_back(secondsSince(start));
            hasUploaded();
        }
        // Each player must report exactly once, or runCrowd would wait for the missing report
        // without end.
        if (lastAcknowledged < 0) hasUploaded();
    }

    SampleRequest request(CrowdRequest kind) {
        switch (kind) {
            case CrowdRequest::Ranking:
                return SampleRequest(&CaseProcess::getRankByType, static_cast<int>(account),
                                     static_cast<int>(random() % 4), static_cast<int>(1 + random() % 10));
            case CrowdRequest::Attendance:
                return SampleRequest(&CaseProcess::getGifttime, static_cast<int>(account), kSlot, kCreated);
            // Stands for the date window; play handles uploads itself and does not ask for them
            // here.
            default: return SampleRequest(&CaseProcess::checkDate, static_cast<int>(account));
        }
    }

    /// Whether the stored copy is the last that was acknowledged, or one sent after it whose answer was lost.
    bool holdsItsCopy() {
        // The same operation as in enrol, but with 0 and no repeated password; its reply carries
        // the stored files.
        const auto reply = ask(SampleRequest(&CaseProcess::createAccount, 0, user, kPassword, ""));
        if (!reply || reply->errorCode != 0) return false;
        const Payload& files = reply->payload();
        int player = -1;
        int number = -1;
        if (std::sscanf(files.text("data").c_str(), "player %d copy %d ", &player, &number) != 2) return false;
        const CloudSave expected = copy(number);
        const CloudSlot& slot = expected.slots[kSlotIndex];
        // If copy 7 was acknowledged and copy 8 was sent without an answer, either may be stored,
        // but copy 6 means that an acknowledged upload was lost. The texts are compared in full,
        // so a damaged or mixed copy fails too.
        return player == index && isBetween(number, lastAcknowledged, lastSent) &&
               files.text("data") == expected.charactersFile && files.text("skill2") == slot.skillFile &&
               files.text("item2") == slot.bagFile && files.text("itemin2_222") == slot.wornFile;
    }

    int port;
    std::optional<KeptConnection> connection;
    int index;
    std::string user;
    // A reference, so the plan must outlive the player; runCrowd joins its threads before it
    // returns.
    const CrowdPlan& plan;
    std::minstd_rand random;
    std::int64_t account = 0;
    int uploads = 0;
    int lastSent = -1;
    int lastAcknowledged = -1;
};

// Takes no lock of its own: the caller holds the mutex that guards the shared result.
void merge(CrowdResult& into, const CrowdResult& part) {
    for (std::size_t kind = 0; kind < kCrowdRequests; ++kind) {
        into.seconds[kind].insert(into.seconds[kind].end(), part.seconds[kind].begin(), part.seconds[kind].end());
    }
    into.firstUploadSeconds.insert(into.firstUploadSeconds.end(), part.firstUploadSeconds.begin(),
                                   part.firstUploadSeconds.end());
    into.errors += part.errors;
    for (const std::string& error : part.firstErrors) {
        if (into.firstErrors.size() < kKeptErrors) into.firstErrors.push_back(error);
    }
    into.acknowledgedUploads += part.acknowledgedUploads;
    into.playersWithAnUpload += part.playersWithAnUpload;
    into.copiesNotAsAcknowledged += part.copiesNotAsAcknowledged;
}

}  // namespace

KeptConnection::~KeptConnection() {
    close();
}

void KeptConnection::close() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    // Bytes left over belong to the old connection and would be taken for the start of the next
    // reply.
    pending_.clear();
}

std::optional<std::string> KeptConnection::post(const std::string& request, const std::string& body) {
    const std::string message =
        formatText(
            "POST /QZ/KORVAX/%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: %d\r\n\r\n",
            request, body.size()) +
        body;
    // Must be read before exchange, which opens a socket when there is none and would make a new
    // connection look like a kept one.
    const bool isReused = socket_ >= 0;
    std::string reply;
    Outcome outcome = exchange(message, reply);
    // A kept connection may have been closed by the server while it was idle: that is no failure of the request.
    if (outcome == Outcome::Lost && isReused && reply.empty()) outcome = exchange(message, reply);
    // A complete reply with a status other than 200 and a lost connection look the same to the
    // caller.
    if (outcome != Outcome::Answered) return std::nullopt;
    return reply;
}

// Sends one request and reads exactly one reply. A loss closes the socket, so the next call opens
// a new one; a refused request leaves the connection usable, unless the server asks to close it.
KeptConnection::Outcome KeptConnection::exchange(const std::string& message, std::string& reply) {
    const auto lose = [this] {
        close();
        return Outcome::Lost;
    };
    if (socket_ < 0) socket_ = openLoopbackConnection(port_);
    if (socket_ < 0 || !sendAll(socket_, message)) return lose();

    std::size_t headerEnd = 0;
    while ((headerEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (!readMore(socket_, pending_)) return lose();
    }
    const std::string header = lowered(std::string_view(pending_).substr(0, headerEnd));
    // Stays 0 when the header names no length, and the body is then taken as empty.
    std::size_t length = 0;
    if (const std::size_t field = header.find("\r\ncontent-length:"); field != std::string::npos) {
        // The searched text, with its leading line break and its colon, is 17 characters long, so
        // this points just past it. The string's closing zero stops the skipping of spaces.
        const char* digits = header.data() + field + 17;
        while (*digits == ' ') ++digits;
        std::from_chars(digits, header.data() + header.size(), length);
    }
    const std::size_t bodyStart = headerEnd + 4;
    while (pending_.size() < bodyStart + length) {
        if (!readMore(socket_, pending_)) return lose();
    }
    const bool isOk = header.starts_with("http/1.1 200");
    reply = pending_.substr(bodyStart, length);
    // Removes this reply alone; bytes read beyond it stay for the next one.
    pending_.erase(0, bodyStart + length);
    // Comes after the body is copied out, because close empties the buffer.
    if (header.find("\r\nconnection: close") != std::string::npos) close();
    return isOk ? Outcome::Answered : Outcome::Refused;
}

double CrowdResult::quantile(CrowdRequest kind, double share) const {
    return quantileOf(seconds[static_cast<std::size_t>(kind)], share);
}

// Picks the value at the nearest rank, never one between two: of 10 values, a share of 0.95 gives
// rank 10, the largest. A share of 0 is raised to rank 1, the smallest, and an empty list gives 0.
// The list is a copy, so the caller's order is kept.
double quantileOf(std::vector<double> sorted, double share) {
    if (sorted.empty()) return 0;
    std::ranges::sort(sorted);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Runs in stages: all players register, the clock starts for all at once, and once each has
// reported on its first upload, `meanwhile` runs while players may still be asking. Then they are
// let through to check their copies. The locals are shared with the threads by reference, so all
// are joined before the return.
CrowdResult runCrowd(int port, const CrowdPlan& plan) {
    std::mutex mutex;
    CrowdResult result;
    int enrolled = 0;
    std::condition_variable allEnrolled;
    std::optional<Clock::time_point> end;
    int uploaded = 0;  ///< Players who have had a first upload acknowledged, or will have none.
    std::condition_variable allUploaded;
    const auto hasUploaded = [&] {
        const std::lock_guard lock(mutex);
        if (++uploaded == plan.players) allUploaded.notify_all();
    };
    bool isSettled = false;
    std::condition_variable settled;

    std::vector<std::thread> players;
    for (int index = 0; index < plan.players; ++index) {
        players.emplace_back([&, index] {
            Player player(port, index, plan);
            CrowdResult part;
            const bool isEnrolled = player.enrol(part);
            {
                std::unique_lock lock(mutex);
                // The last to arrive sets the end and wakes the rest, so time spent registering
                // does not shorten the run. Failed registrations count too, or the others would
                // wait for good.
                if (++enrolled == plan.players) {
                    end = Clock::now() + plan.length;
                    allEnrolled.notify_all();
                }
                allEnrolled.wait(lock, [&] { return end.has_value(); });
            }
            if (isEnrolled) {
                player.play(part, *end - plan.length, *end, hasUploaded);
            } else {
                // It will never upload, but it is still counted among those awaited.
                hasUploaded();
            }
            {
                std::unique_lock lock(mutex);
                // The copies are checked after `meanwhile` has returned, so the check also covers
                // what that did to the server.
                settled.wait(lock, [&] { return isSettled; });
            }
            if (isEnrolled) {
                const bool isUploaded = player.lastAcknowledged > 0;
                // In one player's part these two are 0 or 1, and merge adds them up to counts of
                // players.
                part.playersWithAnUpload = isUploaded;
                part.copiesNotAsAcknowledged = isUploaded && !player.holdsItsCopy();
            }
            const std::lock_guard lock(mutex);
            merge(result, part);
        });
    }
    {
        std::unique_lock lock(mutex);
        // With no players the condition holds from the start and the wait ends at once.
        allUploaded.wait(lock, [&] { return uploaded == plan.players; });
    }
    if (plan.meanwhile) plan.meanwhile();
    {
        const std::lock_guard lock(mutex);
        isSettled = true;
    }
    settled.notify_all();
    for (std::thread& player : players) player.join();
    return result;
}

TrickleResult runTrickle(int port, const TricklePlan& plan) {
    TrickleResult result;
    const Clock::time_point end = Clock::now() + plan.length;
    // Headers that never end, a byte at a time.
    const std::string slowRequest = "POST /QZ/KORVAX/checkGameVer.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // The two threads write different members of the result, so they need no lock; it is returned
    // after the join.
    std::thread slow([&] {
        std::vector<std::pair<int, std::size_t>> connections(static_cast<std::size_t>(plan.connections), {-1, 0});
        while (Clock::now() < end) {
            for (auto& [socket, sent] : connections) {
                if (socket < 0) socket = openLoopbackConnection(port);
                // After the two prepared lines come endless x characters, so the blank line that
                // would end the headers never arrives.
                const char byte = sent < slowRequest.size() ? slowRequest[sent] : 'x';
                // The send does not block, so one stuck connection cannot hold up the others. A
                // failed connect, a closed connection and a full buffer all count as cut, and the
                // place is opened anew in the next round.
                if (socket >= 0 && send(socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                    ++sent;
                } else {
                    ++result.tricklesCut;
                    if (socket >= 0) ::close(socket);
                    socket = -1;
                    sent = 0;
                }
            }
            std::this_thread::sleep_for(plan.pause);
        }
        for (const auto& connection : connections) {
            if (connection.first >= 0) ::close(connection.first);
        }
    });

    // Once the slow ones are all in.
    std::this_thread::sleep_for(plan.pause + plan.pause / 2);
    while (Clock::now() < end) {
        const SampleRequest probe(&CaseProcess::checkDate, 0);
        const Clock::time_point start = Clock::now();
        // A new connection for each probe, so the measured time includes getting in beside the
        // slow ones.
        KeptConnection connection(port);
        const std::optional<std::string> reply = connection.post(probe.name, probe.body);
        if (reply && parseReply(*reply).errorCode == 0) {
            result.probeSeconds.push_back(secondsSince(start));
        } else {
            ++result.unansweredProbes;
        }
        std::this_thread::sleep_for(plan.probeInterval);
    }
    slow.join();
    return result;
}

int portOf(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    int port = 0;
    if (colon != std::string::npos) std::from_chars(url.data() + colon + 1, url.data() + url.size(), port);
    return port;
}

}  // namespace velor
