#pragma once

#include <cstdint>
#include <string>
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

/// One object of a reply's list.
using Record = std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>>;

/// A handler's answer: records for the game, or a refusal. Either may carry a message.
struct Reply {
    std::vector<Record> records{};
    Message message{};
    bool isRefusal = false;
};

inline Reply refuse(Message why) {
    return {.message = why, .isRefusal = true};
}

std::string toJson(ReplyType type, const Reply& reply, bool inVietnamese);

}  // namespace velor::server
