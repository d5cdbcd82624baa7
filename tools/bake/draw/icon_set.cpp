#include "bake/draw/icon_set.h"

#include <map>

#include <rapidjson/document.h>

#include "bake/pipeline/disk.h"

namespace velor {
namespace {

using GlyphBodies = std::map<std::string, std::string, std::less<>>;

GlyphBodies loadBodies() {
    std::string json = loadFromDisk(VELOR_ICON_FILE).value_or("");
    rapidjson::Document set;
    if (set.ParseInsitu(json.data()).HasParseError()) return {};

    GlyphBodies bodies;
    const rapidjson::Value& icons = set["icons"];
    // By index: comparing RapidJSON's iterators is ambiguous in C++20.
    for (rapidjson::SizeType i = 0; i < icons.MemberCount(); ++i) {
        const auto& icon = icons.MemberBegin()[i];
        bodies[icon.name.GetString()] = icon.value["body"].GetString();
    }
    return bodies;
}

}  // namespace

std::optional<std::string> findGlyphOutline(std::string_view name) {
    static const GlyphBodies kBodies = loadBodies();
    const auto found = kBodies.find(name);
    if (found == kBodies.end()) return std::nullopt;

    // A body is one or more path elements. Each is begun at the origin, since its first move may be a relative one.
    constexpr std::string_view kData = " d=\"";
    const std::string& body = found->second;
    std::string outline;
    for (size_t start = body.find(kData); start != std::string::npos; start = body.find(kData, start)) {
        start += kData.size();
        if (!outline.empty()) outline += "M0 0";
        outline += body.substr(start, body.find('"', start) - start);
    }
    return outline;
}

}  // namespace velor
