// The project's front end (server/front/run, which starts nginx) before a server on loopback, for tests and benchmarks.
#pragma once

#include <string>

#include <sys/types.h>

#include "drive/temporary_folder.h"

namespace velor {

struct FrontPlan {
    bool speaksTls = false;  ///< With a certificate made for 127.0.0.1, which `authorities()` names.
    /// Its limits for each address; zero leaves those of its settings.
    int requestsPerSecond = 0;
    int requestsUnderWay = 0;
};

/// Listens on a port of its own on 127.0.0.1 for as long as it lives, and hands the requests to `backend`.
class FrontEnd {
public:
    FrontEnd(const std::string& backend, const FrontPlan& plan = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// The game's serverBaseUrl for it; empty when it could not start.
    const std::string& url() const { return url_; }
    /// The certificate that a client must trust; empty in the clear.
    const std::string& authorities() const { return authorities_; }
    int port() const { return port_; }

private:
    TemporaryFolder folder_;
    std::string url_;
    std::string authorities_;
    int port_ = 0;
    pid_t process_ = -1;
};

/// The first bytes that a TLS 1.3 client sends, offering only the finite field group ffdhe8192: a greeting that is
/// costly to answer for a server that takes that group. Empty if none could be made.
std::string expensiveGreeting();

/// A socket from `source` (an address of the loopback range) to the port on 127.0.0.1, or -1. Its reads and writes
/// give up after `patienceMilliseconds`.
int connectFrom(const std::string& source, int port, int patienceMilliseconds);

}  // namespace velor
