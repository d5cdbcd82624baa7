#include "server/reply.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/numbers.h"

namespace velor::server {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Writer& json, std::int64_t number) {
    json.Int64(number);
}

void write(Writer& json, const std::string& text) {
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& json, const Record& record) {
    json.StartObject();
    for (const auto& member : record) {
        json.Key(member.first.c_str());
        std::visit([&json](const auto& value) { write(json, value); }, member.second);
    }
    json.EndObject();
}

}  // namespace

std::string toJson(ReplyType type, const Reply& reply, bool inVietnamese) {
    rapidjson::StringBuffer buffer;
    Writer json(buffer);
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
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velor::server
