// The assets as the bake made them, or not at all.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/formats/asset_list.h"

namespace velor {

/// Passes everything on to a disk, and reads a file of the asset folder only when the bake's list has it with the
/// same size and hash: a file cut short, changed or unknown to the bake reads as missing, and is logged once. A
/// folder without a list, which no bake made, is read as it is. Safe to read from several threads.
class CheckedAssets final : public FileSystem {
public:
    CheckedAssets(FileSystem& disk, std::string assetFolder);

    std::optional<std::string> read(const std::string& path) const override;
    Presence presence(const std::string& path) const override { return disk_.presence(path); }
    std::vector<std::string> list(const std::string& folder) const override { return disk_.list(folder); }
    bool write(const std::string& path, std::string_view bytes) override { return disk_.write(path, bytes); }
    bool writeAll(const std::vector<FileWrite>& writes) override { return disk_.writeAll(writes); }
    bool rename(const std::string& from, const std::string& to) override { return disk_.rename(from, to); }
    bool remove(const std::string& path) override { return disk_.remove(path); }
    bool makeFolder(const std::string& folder) override { return disk_.makeFolder(folder); }
    bool removeFolder(const std::string& folder) override { return disk_.removeFolder(folder); }
    bool syncFolder(const std::string& folder) override { return disk_.syncFolder(folder); }

private:
    bool isAsBaked(std::string_view name, std::string_view bytes) const;

    FileSystem& disk_;
    const std::string assetFolder_;
    const std::optional<AssetList> baked_;
    mutable std::mutex mutex_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace velor
