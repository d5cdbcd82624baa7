// The pictures, figures and sounds that are loaded once, at launch, in portions that each fit between two frames of
// the loading screen. What is missing is logged and skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velor {

class Assets;
class Audio;
struct PlayerClass;

namespace preload {

/// The sheets that the bake lists for loading at launch, by portion.
class SheetList {
public:
    struct Line {
        std::string portion;
        std::string file;
        std::string description;  ///< Of the armature whose last sheet this is, or empty.
    };

    explicit SheetList(Assets& assets);

    /// In the order of the list.
    std::vector<Line> of(std::string_view portion) const;

private:
    std::vector<Line> lines_;
};

/// What the loading screen itself shows.
void firstPictures(Assets& assets, const SheetList& sheets);
/// Auras, blasts, shots and markers.
void effectSheets(Assets& assets, const SheetList& sheets);
/// Also the portraits and the weapons.
void iconSheets(Assets& assets, const SheetList& sheets);
/// Also what stands on the maps.
void interfaceSheets(Assets& assets, const SheetList& sheets);
void sounds(Audio& audio);
/// Reads the figure list into the player state, from which the figures' steps below load.
void figureList(Assets& assets, PlayerClass& player);
void heroes(Assets& assets, const PlayerClass& player);
void monsters(Assets& assets, const PlayerClass& player);
void npcs(Assets& assets, const PlayerClass& player);
void mounts(Assets& assets, const PlayerClass& player);
/// Also lists them in the player state: the effects' as the sheet list has them, and the wings as the figure list.
void skeletons(Assets& assets, PlayerClass& player, const SheetList& sheets);
/// The interface's armatures.
void scenes(Assets& assets, const SheetList& sheets);

}  // namespace preload
}  // namespace velor
