// What the listener reads of an HTTP/1.1 request before it hands the request on: only what the game sends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace velor::server {

constexpr std::size_t kLargestHead = 16 << 10;
/// Several times the largest copy of an account that the server takes.
constexpr std::size_t kLargestBody = 4 << 20;

/// The header in which a front end names the address of the player that it serves.
constexpr std::string_view kForwardedHeader = "x-real-ip";

/// The head is not yet whole, or the body not yet all there.
struct Incomplete {
    bool headIsWhole = false;
    bool expectsContinue = false;  ///< The client waits for a "100 Continue" before it sends the body.
};

/// A request that is all there. Its views point into the bytes that were read.
struct WholeRequest {
    std::string_view request;  ///< The game's name for it, or empty for a path that the game does not ask for.
    std::string_view body;
    bool isPost = false;
    bool isForm = true;      ///< False when the body is of a type that the server does not read.
    bool keepsAlive = true;  ///< False when the client asked to close after the answer.
    /// The player's address as a front end before the server names it, or empty. Only a trusted front end's counts.
    std::string_view forwardedFor{};
    std::size_t length = 0;  ///< Of the head and body together: where the next request begins.
};

/// A request that no reading of more bytes could mend, with the status to answer.
struct FaultyRequest {
    int status;
};

using RequestState = std::variant<Incomplete, WholeRequest, FaultyRequest>;

/// Reads the request that `bytes` begin with.
RequestState readRequest(std::string_view bytes);

/// The whole answer, head and body. `closes` says that the connection ends after it. The head is put before the body
/// in place when the body's string has room for it.
std::string httpAnswer(int status, std::string json, bool closes);

}  // namespace velor::server
