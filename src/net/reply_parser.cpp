#include "net/reply_parser.h"

#include <rapidjson/document.h>

#include "engine/strings.h"
#include "net/cloud_copy.h"
#include "save/date_window.h"

namespace velor {
namespace {

constexpr std::size_t kLongestMessage = 300;
/// Far more than any page of a leaderboard.
constexpr std::size_t kMostObjects = 1000;

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

Payload readObject(const rapidjson::Value& object) {
    Payload payload;
    for (const auto& member : object.GetObject()) {
        if (member.value.IsInt()) payload.members.emplace(textOf(member.name), member.value.GetInt());
        if (member.value.IsString()) payload.members.emplace(textOf(member.name), textOf(member.value));
    }
    return payload;
}

const rapidjson::Value* memberOf(const rapidjson::Value* object, const char* name) {
    if (!object || !object->IsObject()) return nullptr;
    const auto found = object->FindMember(name);
    return found == object->MemberEnd() ? nullptr : &found->value;
}

bool namesAnAccount(const Payload& payload) {
    return payload.integer("accid") > 0;
}

bool holdsADateWindow(const Payload& payload) {
    // A last day of year 0 is how the server says that this version may no longer be played.
    const bool asksForAnUpdate = payload.holdsInteger("y") && payload.integer("y") == 0;
    if (asksForAnUpdate) return true;
    const Day last{payload.integer("y"), payload.integer("m"), payload.integer("d")};
    const Day first{payload.integer("y2"), payload.integer("m2"), payload.integer("d2")};
    return last.isReal() && first.isReal();
}

}  // namespace

bool isWebPage(std::string_view text) {
    return text.starts_with("<html>") || text.starts_with("<!DOCT");
}

ReceiveObject parseReply(std::string_view text) {
    rapidjson::Document document;
    // Without recursion, so that no depth of nesting can overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return {};

    const Payload envelope = readObject(document);
    ReceiveObject reply{.answerType = static_cast<ReplyType>(envelope.integer("t")),
                        .errorCode = envelope.integer("e"),
                        .message = cutUtf8(envelope.text("m"), kLongestMessage)};
    const rapidjson::Value* list = memberOf(memberOf(&document, "ct"), "a");
    if (!list || !list->IsArray() || list->Empty()) return reply;

    reply.hasPayload = list->Begin()->IsObject();
    for (const rapidjson::Value& element : list->GetArray()) {
        if (element.IsObject() && reply.answerData.size() < kMostObjects) {
            reply.answerData.push_back(readObject(element));
        }
    }
    return reply;
}

bool isUsable(const ReceiveObject& reply) {
    if (reply.errorCode != 0) return false;
    switch (reply.answerType) {
        case ReplyType::Gift:
        case ReplyType::Ranking:
        case ReplyType::Share: return true;
        // Read as zeros, a missing payload, or one without what its handler needs, would overwrite what is stored:
        // it would sign in account 0 with blank credentials, or end the days of play.
        case ReplyType::CloudSave:
            return reply.hasPayload &&
                   (reply.payload().integer("types") == kUploadAndSignOut || namesAnAccount(reply.payload()));
        case ReplyType::CloudLoad:
        case ReplyType::Account: return reply.hasPayload && namesAnAccount(reply.payload());
        case ReplyType::DateWindow: return reply.hasPayload && holdsADateWindow(reply.payload());
        case ReplyType::ServerClock:
        case ReplyType::AccountDeleted:
        case ReplyType::Attendance: return reply.hasPayload;
        case ReplyType::None: break;
    }
    return false;
}

}  // namespace velor
