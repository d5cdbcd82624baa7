#include "views/misc/ranking/rank_cache.h"

#include "core/player_class.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "engine/strings.h"

namespace velor {
namespace {

/// The backslashes are part of the folder's and the files' names.
constexpr const char* kFolder = "\\rankdata/";
constexpr UnixTime kLifeSeconds = 3600;

std::string fileOf(RankPage page) {
    return formatText("%s\\key_velorrank_%d_%d.bin", kFolder, page.type, page.page);
}

}  // namespace

bool RankCache::expire(UnixTime now) {
    if (now <= player_.rankCacheTime) return false;
    player_.rankCacheTime = static_cast<std::uint32_t>(now + kLifeSeconds);
    files_.removeFolder(kFolder);
    files_.makeFolder(kFolder);
    return true;
}

std::optional<RankEntries> RankCache::read(RankPage page) const {
    const std::optional<std::string> stored = files_.read(fileOf(page));
    if (!stored) return std::nullopt;
    return readRankPage(SaveForm::decode(*stored, player_.saveKey));
}

void RankCache::write(RankPage page, const RankEntries& entries) {
    // Half a file would show as an empty page for an hour.
    const std::string file = fileOf(page);
    if (!files_.write(file, writeRankPage(entries).encode(player_.saveKey))) files_.remove(file);
}

}  // namespace velor
