/*
 * Finds where one HTTP request ends in a buffer of received bytes and builds the bytes of an
 * answer. readRequest keeps no state between calls: it starts again from the first byte each time,
 * so a caller adds bytes and asks again until the result is no longer Incomplete. The listener
 * does so when bytes arrive, and parses once more on the lane's thread that answers. What it
 * returns are views into the caller's buffer, which must stay unchanged while they are in use.
 */
#include "server/http_request.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/strings.h"

namespace velor::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kPathStart = "/QZ/KORVAX/";
constexpr std::string_view kPathEnd = ".php";
constexpr std::size_t kLongestName = 32;

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kExpectationFailed = 417;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;

struct Reason {
    int status;
    std::string_view text;
};
// A status that is missing here still gets an answer: httpAnswer then writes "Error" as its
// reason.
constexpr std::array kReasons{
    Reason{200, "OK"},
    Reason{kBadRequest, "Bad Request"},
    Reason{404, "Not Found"},
    Reason{408, "Request Timeout"},
    Reason{kTooLarge, "Content Too Large"},
    Reason{kExpectationFailed, "Expectation Failed"},
    Reason{kHeadTooLarge, "Request Header Fields Too Large"},
    Reason{kNotImplemented, "Not Implemented"},
    Reason{503, "Service Unavailable"},
};

// Changes ASCII letters alone, whatever the locale, which is enough for header names and the words
// compared here.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// Compares whole items, not parts of them: "close" is found in "Keep-Alive, Close" but not in
// "closed".
bool holdsWord(std::string_view list, std::string_view word) {
    return std::ranges::any_of(split(list, ','),
                               [word](std::string_view item) { return sameLetters(trimmed(item), word); });
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Whether a CR stands without an LF after it, or an LF without a CR before it.
bool hasLoneLineBreak(std::string_view head) {
    // Stops at both characters of a pair, the CR looking ahead and the LF looking back. In
    // "\r\r\n" the first CR has no LF after it, so the head is refused.
    for (std::size_t at = head.find_first_of("\r\n"); at != std::string_view::npos;
         at = head.find_first_of("\r\n", at + 1)) {
        const bool isPair =
            head[at] == '\r' ? at + 1 < head.size() && head[at + 1] == '\n' : at > 0 && head[at - 1] == '\r';
        if (!isPair) return true;
    }
    return false;
}

/// The name in "/QZ/KORVAX/<name>.php", or empty.
std::string_view requestOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    if (!target.starts_with(kPathStart) || !target.ends_with(kPathEnd)) return {};
    // For "/QZ/KORVAX/ab.php?x=1" the query is cut first, which leaves 17 characters; 17 - (11 +
    // 4) = 2, so the name is "ab".
    const std::string_view name =
        target.substr(kPathStart.size(), target.size() - std::min(target.size(), kPathStart.size() + kPathEnd.size()));
    // A name that fails gives an empty view rather than a faulty request, so the length is still
    // worked out and the connection can go on to the next request.
    const bool isName = !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isWordCharacter);
    return isName ? name : std::string_view();
}

// Takes digits and nothing else: from_chars reads no sign or leading space for an unsigned type,
// reports a number that does not fit, and leaves `stop` short of the end for "5x".
std::optional<std::size_t> parseLength(std::string_view digits) {
    std::size_t length = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, length);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return length;
}

}  // namespace

RequestState readRequest(std::string_view bytes) {
    const std::size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) {
        // Without this limit a head that never ends would stay Incomplete however much was read.
        if (bytes.size() > kLargestHead) return FaultyRequest{kHeadTooLarge};
        return Incomplete{};
    }
    // The end of the head may already lie in the bytes at hand yet beyond the limit, which the
    // check above does not see.
    if (headEnd > kLargestHead) return FaultyRequest{kHeadTooLarge};

    std::string_view head = bytes.substr(0, headEnd);
    // A lone CR or LF, or a NUL, would end a line for one reader and not for another: a proxy before us and we would
    // then disagree on where a request ends.
    if (head.find('\0') != std::string_view::npos || hasLoneLineBreak(head)) return FaultyRequest{kBadRequest};
    const std::string_view firstLine = head.substr(0, head.find(kLineEnd));
    // The last line of the head has no line end, as the search for the blank line cut it off. The
    // minimum keeps the prefix from running past the end, here and in the loop below.
    head.remove_prefix(std::min(head.size(), firstLine.size() + kLineEnd.size()));
    const std::vector<std::string_view> words = split(firstLine, ' ');
    if (words.size() != 3 || (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0")) return FaultyRequest{kBadRequest};

    // The version sets the default for keeping the connection; a Connection header may change it
    // after the loop.
    WholeRequest request{
        .request = requestOf(words[1]), .isPost = words[0] == "POST", .keepsAlive = words[2] == "HTTP/1.1"};
    std::optional<std::size_t> length;
    bool expectsContinue = false;
    bool asksToClose = false;
    bool asksToKeep = false;
    while (!head.empty()) {
        const std::string_view line = head.substr(0, head.find(kLineEnd));
        head.remove_prefix(std::min(head.size(), line.size() + kLineEnd.size()));
        // An empty line has no colon either, so the test below refuses it before line.front()
        // could be called on it.
        const std::size_t colon = line.find(':');
        // A line that folds onto the one before it is as faulty as one with no name.
        if (colon == 0 || colon == std::string_view::npos || line.front() == ' ' || line.front() == '\t') {
            return FaultyRequest{kBadRequest};
        }
        const std::string_view name = line.substr(0, colon);
        // "Content-Length : 5" would otherwise be a header of another name, and its body the next request.
        if (name.find_first_of(" \t") != std::string_view::npos) return FaultyRequest{kBadRequest};
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (sameLetters(name, "content-length")) {
            const std::optional<std::size_t> given = parseLength(value);
            // Repeated lengths must agree: 5 and 5 pass, 5 and 6 do not, as the end of the body
            // would be in doubt.
            if (!given || (length && *length != *given)) return FaultyRequest{kBadRequest};
            // Refused from the head alone, before the body has to arrive; the limit also keeps the
            // sum of head and body far from overflowing.
            if (*given > kLargestBody) return FaultyRequest{kTooLarge};
            length = given;
        } else if (sameLetters(name, "transfer-encoding")) {
            // Such a body marks its own end, which is not read here, so the start of the next
            // request could not be found.
            return FaultyRequest{kNotImplemented};
        } else if (sameLetters(name, "connection")) {
            // Gathered over every Connection header, so a later one does not undo an earlier one.
            asksToClose = asksToClose || holdsWord(value, "close");
            asksToKeep = asksToKeep || holdsWord(value, "keep-alive");
        } else if (sameLetters(name, kForwardedHeader)) {
            // Kept as it was sent; the listener's playerOf decides whether it counts.
            request.forwardedFor = value;
        } else if (sameLetters(name, "expect")) {
            if (!sameLetters(value, "100-continue")) return FaultyRequest{kExpectationFailed};
            expectsContinue = true;
        } else if (sameLetters(name, "content-type")) {
            // Ten characters are the length of "multipart/", so its subtypes and parameters do not
            // matter. Any other type leaves the body to be read as a form.
            request.isForm = !sameLetters(value.substr(0, 10), "multipart/");
        }
    }

    // Whatever else it says, a request that asks to close is the last.
    if (asksToClose) {
        request.keepsAlive = false;
    } else if (asksToKeep) {
        request.keepsAlive = true;
    }

    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    // Without a Content-Length the body is empty, and bytes after the head belong to the next
    // request.
    const std::size_t bodySize = length.value_or(0);
    // The subtraction cannot wrap, as the blank line was found within `bytes`. With a body that
    // starts at 104 and a length of 20, 110 bytes give 6 < 20, so more must come.
    if (bytes.size() - bodyStart < bodySize) return Incomplete{.headIsWhole = true, .expectsContinue = expectsContinue};
    request.body = bytes.substr(bodyStart, bodySize);
    request.length = bodyStart + bodySize;
    return request;
}

std::string httpAnswer(int status, std::string json, bool closes) {
    const auto reason = std::ranges::find(kReasons, status, &Reason::status);
    // The length has to be taken here, while `json` holds the body alone.
    std::string head = formatText("HTTP/1.1 %d %s\r\nContent-Length: %d\r\n", status,
                                  reason == kReasons.end() ? "Error" : reason->text, json.size());
    if (!json.empty()) head += "Content-Type: application/json\r\n";
    if (closes) head += "Connection: close\r\n";
    head.append(kLineEnd);
    // insert returns a reference to `json`; without the move, returning it would copy the whole
    // answer.
    return std::move(json.insert(0, head));
}

}  // namespace velor::server
