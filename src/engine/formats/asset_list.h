// The bake's record of the assets that it made, by which the game knows a damaged one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velor {

/// Within the asset folder.
inline constexpr const char* kAssetListName = "checksums.tsv";

struct AssetRecord {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const AssetRecord&) const = default;
};

/// By name within the asset folder.
using AssetList = std::map<std::string, AssetRecord, std::less<>>;

/// 64-bit FNV-1a: any one changed byte changes it.
std::uint64_t assetHash(std::string_view bytes);
AssetRecord recordOf(std::string_view bytes);

/// One line a file: its name, its size in bytes and its hash in hexadecimal, apart by tabs.
std::string encodeAssetList(const AssetList& list);
/// Nothing for a text that is not such a list.
std::optional<AssetList> decodeAssetList(std::string_view text);

}  // namespace velor
