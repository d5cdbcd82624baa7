#include <gmock/gmock.h>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/mailbox.h"
#include "support/local_server.h"
#include "support/sample_requests.h"

namespace velor {
namespace {

using testing::HasSubstr;

class Transport : public testing::Test, protected LocalServer {
protected:
    HttpResponse post(const std::string& base,
                      const SampleRequest& request = SampleRequest(&CaseProcess::checkDate, 0)) {
        Mailbox mailbox;
        HttpResponse result{-1, ""};
        const auto receiver = std::make_shared<int>();
        const std::unique_ptr<Http> http = openHttp(mailbox, authorities);
        http->post(base + "KORVAX/" + request.name + ".php", request.body, receiver,
                   [&result](const HttpResponse& response) { result = response; });
        http->settle();
        mailbox.deliver();
        return result;
    }

    std::string authorities;
    std::string log;
    LogCapture capture{[this](std::string_view line, bool) { log += line; }};
};

TEST_F(Transport, SendsInTheClearOnlyToLoopback) {
    EXPECT_THAT(post(url()).body, HasSubstr("2099"));

    // Each of these would reach the server above, or a file, if it were let through.
    const std::string portAndPath = url().substr(url().rfind(':'));
    for (const std::string& base : {"http://0.0.0.0" + portAndPath, "http://127.0.0.1@0.0.0.0" + portAndPath,
                                    "127.0.0.1" + portAndPath, "file://" + folder.path() + "/"}) {
        log.clear();
        EXPECT_EQ(post(base).status, 0) << base;
        EXPECT_THAT(log, HasSubstr("request refused")) << base;
    }
}

TEST_F(Transport, GivesUpOnAHugeAnswer) {
    server::GameService talkative({.database = *database, .clock = clock, .shareText = std::string(33 << 20, 'x')});
    const server::Listener loud(talkative, {});
    EXPECT_EQ(post(loud.url(), SampleRequest(&CaseProcess::checkFbOk, 1)).status, 0);
    EXPECT_THAT(post(url(), SampleRequest(&CaseProcess::checkFbOk, 1)).body, HasSubstr("shared"));
}

TEST_F(Transport, SpeaksHttpsOnlyWithATrustedCertificateForThatHost) {
    const server::Address address{.certificate = folder.path() + "/cert.pem", .privateKey = folder.path() + "/key.pem"};
    const std::string command = formatText(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '%s' -keyout '%s' 2>/dev/null",
        address.certificate, address.privateKey);
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "there is no openssl to make a certificate";
    const server::Listener secure(service, address);
    ASSERT_THAT(secure.url(), testing::StartsWith("https://"));

    EXPECT_EQ(post(secure.url()).status, 0);
    EXPECT_THAT(log, HasSubstr("certificate"));

    authorities = address.certificate;
    EXPECT_THAT(post(secure.url(), SampleRequest(&CaseProcess::createAccount, 1, "player1", "secret1", "secret1")).body,
                HasSubstr(R"("accid":1)"));

    log.clear();
    EXPECT_EQ(post("https://localhost" + secure.url().substr(secure.url().rfind(':'))).status, 0);
    EXPECT_THAT(log, HasSubstr("certificate")) << "the same server, under a name that its certificate lacks";
}

}  // namespace
}  // namespace velor
