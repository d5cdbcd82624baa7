// A crowd of players and of slow clients against a server on loopback, for the load test and the benchmark.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velor {

/// One connection that is kept open between requests, and opened again when the server has closed it.
class KeptConnection {
public:
    explicit KeptConnection(int port) : port_(port) {}
    ~KeptConnection();
    KeptConnection(const KeptConnection&) = delete;
    KeptConnection& operator=(const KeptConnection&) = delete;

    /// The body of a reply of status 200; nothing for any other status or a broken connection.
    std::optional<std::string> post(const std::string& request, const std::string& body);

private:
    enum class Outcome { Answered, Refused, Lost };
    Outcome exchange(const std::string& message, std::string& reply);
    void close();

    int port_;
    int socket_ = -1;
    std::string pending_;  ///< Bytes read past the last reply.
};

enum class CrowdRequest { Ranking, DateWindow, Attendance, Upload };
constexpr std::size_t kCrowdRequests = 4;
constexpr std::array<const char*, kCrowdRequests> kCrowdRequestNames{"ranking", "date", "attendance", "upload"};

struct CrowdPlan {
    int players = 200;
    std::chrono::milliseconds length{20'000};
    std::size_t fileBytes = 4096;  ///< Of each of the files of a character in an upload.
    bool opensEachTime = false;    ///< A new connection for each request, in place of one kept.
    /// Runs while they play, once each has had a first upload acknowledged; they check their copies once it has
    /// returned.
    std::function<void()> meanwhile{};
};

struct CrowdResult {
    /// The seconds that each request took, by kind.
    std::array<std::vector<double>, kCrowdRequests> seconds;
    std::vector<double> firstUploadSeconds;  ///< Of each player's first upload that was acknowledged, among the others.
    int errors = 0;
    std::vector<std::string> firstErrors;  ///< What went wrong, for the first few.
    int acknowledgedUploads = 0;
    int playersWithAnUpload = 0;      ///< Those who had one acknowledged while the crowd played.
    int copiesNotAsAcknowledged = 0;  ///< Of those players, the accounts whose stored copy is not their last upload.

    /// Of the requests of that kind, 0 to 1; 0 when there were none.
    double quantile(CrowdRequest kind, double share) const;
};

/// Of the seconds, 0 to 1; 0 when there are none.
double quantileOf(std::vector<double> seconds, double share);

/// Each player registers; once all have, each uploads a hero and then asks in a fixed mix on one kept connection until
/// the time is up. At the end each signs in again to compare the stored copy with its last acknowledged upload.
CrowdResult runCrowd(int port, const CrowdPlan& plan);

struct TricklePlan {
    int connections = 60;
    std::chrono::milliseconds pause{2'000};  ///< Between the bytes of each slow connection.
    std::chrono::milliseconds length{10'000};
    std::chrono::milliseconds probeInterval{250};  ///< Between the ordinary requests sent meanwhile.
};

struct TrickleResult {
    std::vector<double> probeSeconds;  ///< Of each ordinary request that was answered.
    int unansweredProbes = 0;
    int tricklesCut = 0;  ///< How often the server closed a slow connection, which then started anew.
};

/// Slow connections send a request a byte at a time while ordinary requests, each on a new connection, are timed.
TrickleResult runTrickle(int port, const TricklePlan& plan);

/// A socket connected to the port on 127.0.0.1 whose reads and writes give up after a while, or -1.
int openLoopbackConnection(int port);

/// The port of a url such as "http://127.0.0.1:8080/QZ/".
int portOf(const std::string& url);

}  // namespace velor
