/*
 * Resolves a setting through three layers: values set while running win over environment
 * variables, and those over the lines parsed from the shipped file.
 */
#include "engine/settings.h"

#include <cctype>
#include <cstdlib>

#include "engine/files.h"
#include "engine/log.h"

namespace velor {
namespace {

std::string variableFor(std::string_view name) {
    // The general rule would make this VELOR_SERVER_BASE_URL.
    if (name == "serverBaseUrl") return "VELOR_SERVER_URL";
    std::string variable = "VELOR_";
    // Unsigned, since std::isupper is undefined for a negative char.
    for (const unsigned char letter : name) {
        if (std::isupper(letter)) variable += '_';
        variable += static_cast<char>(std::toupper(letter));
    }
    return variable;
}

}  // namespace

Settings::Settings(std::string_view text) {
    for (std::string_view line : split(text, '\n')) {
        line = trimmed(line);
        const std::size_t equals = line.find('=');
        // Only the first '=' splits a line, so a value may hold more of them. Of two lines with
        // one name, the later wins.
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        defaults_[std::string(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
}

Settings Settings::load(const FileSystem& disk, const std::string& assetFolder) {
    const std::string path = formatText("%s/%s", assetFolder, kFileName);
    const std::optional<std::string> text = disk.read(path);
    // A missing file is only logged; the defaults then stay empty.
    if (!text) logMissing("settings", path);
    return Settings(text.value_or(""));
}

std::string Settings::get(std::string_view name) const {
    if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;
    // A variable that is set but empty still counts, and hides the default.
    if (const char* value = std::getenv(variableFor(name).c_str())) return value;
    const auto found = defaults_.find(name);
    return found == defaults_.end() ? "" : found->second;
}

void Settings::set(std::string_view name, std::string_view value) {
    overrides_[std::string(name)] = value;
}

}  // namespace velor
