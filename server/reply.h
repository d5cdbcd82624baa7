#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/receive_object.h"

namespace velor::server {

/// A line for the player, in both languages.
struct Message {
    const char* english = nullptr;
    const char* vietnamese = nullptr;
};

namespace message {
constexpr Message kBadRequest{"The request is not valid", "Yêu cầu không hợp lệ"};
constexpr Message kServerFault{"The server has a problem; try again later", "Máy chủ gặp sự cố, hãy thử lại sau"};
/// Of a registration from an address that has as many under way as it may.
constexpr Message kManyRegistrations{"Too many accounts are being made from your network: try again in a moment",
                                     "Có quá nhiều tài khoản đang được tạo từ mạng của bạn, hãy thử lại sau giây lát"};
}  // namespace message

/// One object of a reply's list. A view is of a text that outlives the reply, such as a setting of the service.
using Record = std::vector<std::pair<std::string, std::variant<std::int64_t, std::string, std::string_view>>>;

/// A handler's answer: records for the game, or a refusal. Either may carry a message.
struct Reply {
    std::vector<Record> records{};
    Message message{};
    bool isRefusal = false;
};

inline Reply refuse(Message why) {
    return {.message = why, .isRefusal = true};
}

/// Asked for the bytes that an answer will hold, at least, before the answer is made and again before it is written;
/// false when there is no room for them, and then the answer is not made.
using Room = std::function<bool(std::size_t)>;

/// Thrown when the `Room` had no room for an answer.
struct NoRoom {};

/// Left free after an answer, so that the head of its HTTP message can be put before it in place.
constexpr std::size_t kRoomForHead = 256;

/// Written once, into a string of the size that it needs and `kRoomForHead`, which `room` is asked for first.
std::string toJson(ReplyType type, const Reply& reply, bool inVietnamese, const Room& room = {});
/// A copy of an answer made before, in the same way.
std::string copyAnswer(std::string_view json, const Room& room = {});

}  // namespace velor::server
