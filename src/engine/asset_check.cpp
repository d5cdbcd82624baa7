/*
 * Reads the asset list once at construction, then compares each file read from the asset folder
 * with its record there. Other paths pass through unchecked.
 */
#include "engine/asset_check.h"

#include <utility>

#include "engine/log.h"

namespace velor {
namespace {

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::optional<AssetList> readList(const FileSystem& disk, const std::string& assetFolder) {
    const std::optional<std::string> text = disk.read(assetFolder + kAssetListName);
    if (!text) return std::nullopt;
    std::optional<AssetList> list = decodeAssetList(*text);
    // Any asset could be damaged then, and none is taken on trust.
    if (!list) logMissing("asset list", kAssetListName);
    // An empty list refuses every asset, whereas no list at all turns the check off.
    return list.value_or(AssetList{});
}

}  // namespace

// The folder must be ready before the list is read from it. Its closing slash keeps "assets2/a"
// from counting as part of "assets".
CheckedAssets::CheckedAssets(FileSystem& disk, std::string assetFolder)
    : disk_(disk), assetFolder_(withSlash(std::move(assetFolder))), baked_(readList(disk_, assetFolder_)) {}

std::optional<std::string> CheckedAssets::read(const std::string& path) const {
    std::optional<std::string> bytes = disk_.read(path);
    if (!bytes || !baked_ || !path.starts_with(assetFolder_)) return bytes;
    const std::string_view name = std::string_view(path).substr(assetFolder_.size());
    if (isAsBaked(name, *bytes)) return bytes;

    // Guards only `reported_`; the list never changes after construction and needs no lock.
    const std::lock_guard lock(mutex_);
    if (reported_.emplace(name).second) logMissing("asset", name);
    return std::nullopt;
}

bool CheckedAssets::isAsBaked(std::string_view name, std::string_view bytes) const {
    const auto found = baked_->find(name);
    return found != baked_->end() && found->second == recordOf(bytes);
}

}  // namespace velor
