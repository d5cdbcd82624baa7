/*
 * Feeds texts to readRequest and checks which of three states comes back: a whole request, one
 * that needs more bytes, or a faulty one with the HTTP status to refuse it by. The parser is
 * called directly on strings, so partial and joined requests can be given exactly as they would
 * stand in a receive buffer. A last test covers the other direction, the text that httpAnswer
 * writes.
 */
#include "server/http_request.h"

#include <gmock/gmock.h>

namespace velor::server {
namespace {

// Ends after a header line without the blank line that closes the head, so further headers can be
// added. The length of 5 is that of "accid", the usual body.
constexpr std::string_view kHead = "POST /QZ/KORVAX/checkGameVer.php HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n";

std::string request(std::string_view extraLines, std::string_view body = "accid") {
    return std::string(kHead).append(extraLines).append("\r\n").append(body);
}

TEST(HttpRequest, ReadsTheGamesRequestAndWhereTheNextBegins) {
    const std::string first = request("Content-Type: application/x-www-form-urlencoded\r\n");
    // Two requests back to back, as a client that keeps its connection may send them. The length
    // reported must be that of the first, since the second is read from there.
    const std::string both = first + request("");
    const RequestState state = readRequest(both);
    const auto* whole = std::get_if<WholeRequest>(&state);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->request, "checkGameVer");
    EXPECT_EQ(whole->body, "accid");
    EXPECT_EQ(whole->length, first.size());
    EXPECT_TRUE(whole->isPost && whole->isForm && whole->keepsAlive);

    // A name that is empty, too long or holds a hyphen still gives a whole request, only with its
    // name left empty. HTTP/1.0 closes unless keep-alive is asked for, and close wins over
    // keep-alive in either order and across two Connection lines.
    const std::pair<std::string, std::function<bool(const WholeRequest&)>> cases[] = {
        {"GET /QZ/KORVAX/checkGameVer.php HTTP/1.1\r\n\r\n", [](auto& r) { return !r.isPost && r.body.empty(); }},
        {"POST /QZ/KORVAX/a.php?x=1 HTTP/1.1\r\n\r\n", [](auto& r) { return r.request == "a"; }},
        {"POST /QZ/KORVAX/.php HTTP/1.1\r\n\r\n", [](auto& r) { return r.request.empty(); }},
        {"POST /QZ/KORVAX/a-b.php HTTP/1.1\r\n\r\n", [](auto& r) { return r.request.empty(); }},
        {"POST /QZ/KORVAX/" + std::string(33, 'a') + ".php HTTP/1.1\r\n\r\n",
         [](auto& r) { return r.request.empty(); }},
        {"POST /QZ/KORVAX/a.php HTTP/1.0\r\n\r\n", [](auto& r) { return !r.keepsAlive; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", [](auto& r) { return r.keepsAlive; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.1\r\nconnection: upgrade, CLOSE\r\n\r\n", [](auto& r) { return !r.keepsAlive; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.1\r\nConnection: close, keep-alive\r\n\r\n",
         [](auto& r) { return !r.keepsAlive; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.1\r\nConnection: close\r\nConnection: keep-alive\r\n\r\n",
         [](auto& r) { return !r.keepsAlive; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.1\r\nX-Real-IP:  192.0.2.1 \r\n\r\n",
         [](auto& r) { return r.forwardedFor == "192.0.2.1"; }},
        {"POST /QZ/KORVAX/a.php HTTP/1.1\r\nContent-Type: Multipart/form-data\r\n\r\n",
         [](auto& r) { return !r.isForm; }},
    };
    for (const auto& [text, holds] : cases) {
        const RequestState state = readRequest(text);
        // std::get throws on any other state, so this has to hold first.
        ASSERT_TRUE(std::holds_alternative<WholeRequest>(state)) << text;
        EXPECT_TRUE(holds(std::get<WholeRequest>(state))) << text;
    }
}

TEST(HttpRequest, WaitsForWhatIsMissing) {
    EXPECT_TRUE(std::holds_alternative<Incomplete>(readRequest(std::string(kHead))));
    // Three of the five bytes have come. The client is waiting for a 100 Continue before it sends
    // the rest, so the caller has to be told.
    const RequestState waiting = readRequest(request("Expect: 100-continue\r\n", "acc"));
    ASSERT_TRUE(std::holds_alternative<Incomplete>(waiting));
    EXPECT_TRUE(std::get<Incomplete>(waiting).headIsWhole);
    EXPECT_TRUE(std::get<Incomplete>(waiting).expectsContinue);
    EXPECT_FALSE(std::get<Incomplete>(readRequest(request("", "acc"))).expectsContinue);
}

TEST(HttpRequest, RefusesWhatNoMoreBytesCouldMend) {
    // The number is the status to refuse with; 200 marks the one text that must be accepted. A
    // head that is too long is refused even before its end has come, and a body that is too long
    // by its declared length alone. The text with a zero byte gives its length, 10, because it
    // would otherwise end at that byte.
    const std::pair<std::string, int> cases[] = {
        {std::string(kLargestHead + 1, 'a'), 431},
        {"POST / HTTP/1.1\r\nX: " + std::string(kLargestHead, 'a') + "\r\n\r\n", 431},
        {request("Content-Length: 6\r\n"), 400},
        {request("Content-Length: 5\r\n"), 200},  // the same twice
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: " + std::to_string(kLargestBody + 1) + "\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {request("Expect: something\r\n"), 417},
        {request(" folded\r\n"), 400},
        {request(": no name\r\n"), 400},
        {"POST / HTTP/1.1\r\nContent-Length : 5\r\n\r\nabcde", 400},  // else the body would be read as a request
        {request("X-Name\t: value\r\n"), 400},
        {request("Two words: value\r\n"), 400},
        {request("no colon\r\n"), 400},
        {request("X-A: 1\nContent-Length: 0\r\n"), 400},  // one request to us, two to a reader that splits at LF
        {request("X-A: 1\rX-B: 2\r\n"), 400},
        {request(std::string("X-A: 1\0002\r\n", 10)), 400},
        {"POST / HTTP/1.1\nHost: a\r\n\r\n", 400},
        {"POST /  HTTP/1.1\r\n\r\n", 400},
        {"POST / HTTP/2\r\n\r\n", 400},
        {"\r\n\r\n", 400},
    };
    for (const auto& [text, status] : cases) {
        const RequestState state = readRequest(text);
        if (status == 200) {
            EXPECT_TRUE(std::holds_alternative<WholeRequest>(state)) << text;
        } else {
            // Incomplete would be wrong here too: the connection would wait for bytes that cannot
            // help.
            ASSERT_TRUE(std::holds_alternative<FaultyRequest>(state)) << text;
            EXPECT_EQ(std::get<FaultyRequest>(state).status, status) << text;
        }
    }
}

TEST(HttpRequest, AnswersWithItsLengthAndWhetherItCloses) {
    // The length counts the body alone, 2 for "{}".
    EXPECT_EQ(httpAnswer(200, "{}", false),
              "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: application/json\r\n\r\n{}");
    // An empty body gets no Content-Type but still a length of 0, and the Connection line appears
    // when the connection is to close.
    EXPECT_EQ(httpAnswer(404, "", true), "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

}  // namespace
}  // namespace velor::server
