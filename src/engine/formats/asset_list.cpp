/*
 * Writes and reads the list of asset sizes and hashes as tab-separated text. Reading is strict:
 * one malformed line refuses the whole list.
 */
#include "engine/formats/asset_list.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/strings.h"

namespace velor {
namespace {

std::optional<std::uint64_t> parseNumber(std::string_view text, int base) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must take up the whole field, so "12x" fails although from_chars reads 12 from
    // it.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::uint64_t assetHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and would
    // change the upper bits of the hash too.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

AssetRecord recordOf(std::string_view bytes) {
    return {bytes.size(), assetHash(bytes)};
}

std::string encodeAssetList(const AssetList& list) {
    std::string text;
    // The map's order sorts the lines by name, so equal lists give equal text.
    for (const auto& [name, record] : list) text += fmt::format("{}\t{}\t{:016x}\n", name, record.size, record.hash);
    return text;
}

std::optional<AssetList> decodeAssetList(std::string_view text) {
    AssetList list;
    for (const std::string_view line : split(text, '\n')) {
        // Blank lines are passed over, so an empty text is an empty list, not a failure.
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() != 3) return std::nullopt;
        const std::optional<std::uint64_t> size = parseNumber(fields[1], 10);
        const std::optional<std::uint64_t> hash = parseNumber(fields[2], 16);
        if (fields[0].empty() || !size || !hash) return std::nullopt;
        // For a repeated name, emplace keeps the first record.
        list.emplace(fields[0], AssetRecord{*size, *hash});
    }
    return list;
}

}  // namespace velor
