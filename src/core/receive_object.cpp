/*
 * Reads reply members by name and type, with shared empty values as fallbacks.
 */
#include "core/receive_object.h"

namespace velor {
namespace {

template <class Value>
const Value* memberOf(const Payload& payload, std::string_view name) {
    const auto found = payload.members.find(name);
    // A number stored as text gives null here, so integer() reads "5" as 0.
    return found == payload.members.end() ? nullptr : std::get_if<Value>(&found->second);
}

}  // namespace

int Payload::integer(std::string_view name) const {
    const int* value = memberOf<int>(*this, name);
    return value ? *value : 0;
}

bool Payload::holdsInteger(std::string_view name) const {
    return memberOf<int>(*this, name) != nullptr;
}

const std::string& Payload::text(std::string_view name) const {
    static const std::string kNone;
    const std::string* value = memberOf<std::string>(*this, name);
    return value ? *value : kNone;
}

const Payload& ReceiveObject::payload() const {
    static const Payload kNone;
    // front() on an empty list is undefined, so hasPayload must be set only when an element
    // exists.
    return hasPayload ? answerData.front() : kNone;
}

}  // namespace velor
