#include "server/reply.h"

#include <rapidjson/writer.h>

#include "engine/numbers.h"

namespace velor::server {
namespace {

/// Counts what is written.
struct Measure {
    using Ch = char;
    void Put(char) { ++size; }
    void Flush() {}
    std::size_t size = 0;
};

/// Appends to a string that already has room for it.
struct Append {
    using Ch = char;
    void Put(char c) { text.push_back(c); }
    void Flush() {}
    std::string& text;
};

template <class Writer>
void write(Writer& json, std::int64_t number) {
    json.Int64(number);
}

template <class Writer>
void write(Writer& json, std::string_view text) {
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

template <class Writer>
void write(Writer& json, const Record& record) {
    json.StartObject();
    for (const auto& member : record) {
        json.Key(member.first.c_str());
        std::visit([&json](const auto& value) { write(json, value); }, member.second);
    }
    json.EndObject();
}

template <class Stream>
void writeReply(Stream& stream, ReplyType type, const Reply& reply, bool inVietnamese) {
    rapidjson::Writer<Stream> json(stream);
    json.StartObject();
    json.Key("t");
    json.Int(raw(type));
    json.Key("e");
    json.Int(reply.isRefusal ? 1 : 0);
    if (const char* message = inVietnamese ? reply.message.vietnamese : reply.message.english) {
        json.Key("m");
        json.String(message);
    }
    if (!reply.isRefusal) {
        json.Key("ct");
        json.StartObject();
        json.Key("a");
        json.StartArray();
        for (const Record& record : reply.records) write(json, record);
        json.EndArray();
        json.EndObject();
    }
    json.EndObject();
}

/// An empty string with room for an answer of that size, once `room` has taken it.
std::string roomFor(std::size_t size, const Room& room) {
    if (room && !room(size + kRoomForHead)) throw NoRoom{};
    std::string text;
    text.reserve(size + kRoomForHead);
    return text;
}

}  // namespace

std::string toJson(ReplyType type, const Reply& reply, bool inVietnamese, const Room& room) {
    // Measured first, so that a large answer is counted before it is made, and made with no copy on the way.
    Measure measure;
    writeReply(measure, type, reply, inVietnamese);
    std::string text = roomFor(measure.size, room);
    Append append{text};
    writeReply(append, type, reply, inVietnamese);
    return text;
}

std::string copyAnswer(std::string_view json, const Room& room) {
    std::string copy = roomFor(json.size(), room);
    copy.append(json);
    return copy;
}

}  // namespace velor::server
