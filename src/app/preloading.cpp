/*
 * Loads the launch assets from two lists. The sheet list is split into lines that loadListed()
 * picks by portion; the figure list goes into the player state, where loadFigures() picks by
 * folder. So figureList() has to run before the heroes, monsters, NPCs, mounts and skeletons. A
 * list that cannot be read counts as empty text, and loading goes on.
 */
#include "app/preloading.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ids/figure_list.h"
#include "core/ids/sheet_list.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/strings.h"

namespace velor::preload {
namespace {

using Names = std::initializer_list<std::string_view>;

/// The text of a list that the bake writes; empty, and reported, when it is missing.
std::string readList(Assets& assets, std::string_view what, std::string_view path) {
    std::optional<std::string> list = assets.files().readAsset(path);
    if (!list) assets.reportMissing(what, path);
    return std::move(list).value_or("");
}

/// The skeleton whose sheet that is.
std::string skeletonOf(const std::string& sheet) {
    // The path must end with kSkeletonSheet, which both callers check first: for a path shorter
    // than the suffix the unsigned subtraction would wrap around.
    return sheet.substr(0, sheet.size() - kSkeletonSheet.size());
}

/// The sheets and armatures of the list's `portions`, but for skeletons.
void loadListed(Assets& assets, const SheetList& sheets, Names portions) {
    for (const std::string_view portion : portions) {
        for (const SheetList::Line& line : sheets.of(portion)) {
            // A line with a description loads a whole armature. A skeleton's sheet without one is
            // passed over here, because skeletons() loads the effects' skeletons by their own
            // path; what remains is a plain sheet.
            if (!line.description.empty()) {
                assets.loadArmature(line.file, line.description);
            } else if (!line.file.ends_with(kSkeletonSheet)) {
                assets.loadSheet(line.file);
            }
        }
    }
}

/// The figures that lie in `folders`. Spare sheets come before the armature that shows their frames.
void loadFigures(Assets& assets, const PlayerClass& player, Names folders) {
    for (const FigureEntry& figure : player.figures.entries()) {
        // Folders are compared whole, not by prefix, which is why monsters() names "pet/trieuhoi"
        // as well as "pet".
        if (std::ranges::find(folders, figure.folder) == folders.end()) continue;
        for (const std::string& spare : figure.spareSheets) assets.loadSheet(spare);
        assets.loadArmature(figure.sheet, figure.description);
    }
}

}  // namespace

SheetList::SheetList(Assets& assets) {
    // Must outlive the loop, since the lines and fields are views into it; what is kept is copied
    // into strings.
    const std::string text = readList(assets, "sheet list", kSheetList);
    for (const std::string_view line : split(text, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        // Skips lines without a tab, such as the empty one after a final line break. The fields
        // are portion, file and an optional description.
        if (fields.size() < 2) continue;
        lines_.push_back(
            {std::string(fields[0]), std::string(fields[1]), fields.size() > 2 ? std::string(fields[2]) : ""});
    }
}

// Gives copies, and an empty vector for a portion that the list does not have.
std::vector<SheetList::Line> SheetList::of(std::string_view portion) const {
    std::vector<Line> lines;
    for (const Line& line : lines_) {
        if (line.portion == portion) lines.push_back(line);
    }
    return lines;
}

void firstPictures(Assets& assets, const SheetList& sheets) {
    loadListed(assets, sheets, {sheet_portion::kFirst});
}

void effectSheets(Assets& assets, const SheetList& sheets) {
    loadListed(assets, sheets, {sheet_portion::kEffects});
}

void iconSheets(Assets& assets, const SheetList& sheets) {
    // Portions load in the order given here, and within each one the order of the list holds.
    loadListed(assets, sheets, {sheet_portion::kIcons, sheet_portion::kFigures});
}

void interfaceSheets(Assets& assets, const SheetList& sheets) {
    loadListed(assets, sheets, {sheet_portion::kInterface, sheet_portion::kMaps});
}

void sounds(Audio& audio) {
    audio.preloadMusic(sound::kMusic);
    for (const char* effect : sound::kEffects) audio.preloadEffect(effect);
}

void figureList(Assets& assets, PlayerClass& player) {
    player.figures = FigureBook(readList(assets, "figure list", kFigureList));
}

void heroes(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"monphai"});
}

void monsters(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"monter", "breeds", "pet", "pet/trieuhoi"});
}

void npcs(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"npc"});
}

void mounts(Assets& assets, const PlayerClass& player) {
    loadFigures(assets, player, {"mount"});
}

void skeletons(Assets& assets, PlayerClass& player, const SheetList& sheets) {
    // Emptied first, so that running this step again does not list a skeleton twice.
    player.effectSkeletons.clear();
    for (const SheetList::Line& line : sheets.of(sheet_portion::kEffects)) {
        if (line.file.ends_with(kSkeletonSheet)) player.effectSkeletons.push_back(skeletonOf(line.file));
    }
    // The wings of the figure list, which has them in item order.
    player.wingSkeletons.clear();
    // A wing's place in the result counts only the entries that pass this test, not its place
    // among all figures.
    for (const FigureEntry& figure : player.figures.entries()) {
        if (figure.folder == "wing" && figure.sheet.ends_with(kSkeletonSheet)) {
            player.wingSkeletons.push_back(skeletonOf(figure.sheet));
        }
    }
    // Both loops pass the path without its sheet suffix, as skeletonOf() cut it.
    for (const std::string& path : player.effectSkeletons) assets.loadSkeleton(path);
    for (const std::string& path : player.wingSkeletons) assets.loadSkeleton(path);
}

void scenes(Assets& assets, const SheetList& sheets) {
    loadListed(assets, sheets, {sheet_portion::kScenes});
}

}  // namespace velor::preload
