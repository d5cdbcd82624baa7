#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/formats/rig_data.h"
#include "engine/formats/sheet_data.h"

namespace velor {

class Files;
class Font;

/// An image file. The renderer decodes and uploads it, so a run that draws nothing never reads it.
struct Texture {
    std::string path;
    bool mipmapped = false;
    unsigned handle = 0;
    bool tried = false;
    Vec2 texels{};                  ///< its width and height, once uploaded
    bool hasSmallerLevels = false;  ///< once uploaded, if the GL driver made them
    std::size_t bytes = 0;          ///< that its upload holds
    std::uint64_t lastDrawn = 0;    ///< the renderer's frame, counted from 1
};

/// A loaded picture of a sheet.
struct Frame : FrameData {
    /// A part of the picture that is drawn on its own.
    struct Piece {
        Vec2 low;   ///< its lower left corner within `size`, as `drawn` is measured
        Vec2 high;  ///< its upper right corner
        Rect uv;
    };

    Texture* texture = nullptr;
    Rect uv;  ///< from the picture's lower left; its height is negative, since images run downward
    std::vector<Piece> drawnPieces;  ///< of `pieces`
};

/// A loaded armature or skeleton, shared by all its instances.
struct Rig : RigData {
    std::vector<std::vector<const Frame*>> frames;  ///< by bone and picture
    std::vector<std::vector<int>> trackOfBone;      ///< by movement and bone; -1 for none
};

/// Everything that nodes show, by name. What is missing or damaged is logged once and comes back as null. What is
/// loaded stays where it is until the stage ends.
class Assets {
public:
    explicit Assets(const Files& files);
    ~Assets();

    const Files& files() const { return files_; }

    /// Frame names are one space over all sheets. Loading a sheet again does nothing.
    bool loadSheet(std::string_view path);
    /// Loads the sheet and registers the rig under the name in its description.
    bool loadArmature(std::string_view sheetPath, std::string_view descriptionPath);
    /// Reads "<path>.atlas" and "<path>.json".
    std::shared_ptr<const Rig> loadSkeleton(std::string_view path);

    const Frame* frame(std::string_view name);
    std::shared_ptr<const Rig> rig(std::string_view name);
    /// Loaded on first use.
    const Font* font(std::string_view name);
    /// `image` is named from the folder of the asset that refers to it.
    Texture& texture(std::string_view referrerPath, std::string_view image);

    /// In order of loading.
    const std::vector<std::unique_ptr<Texture>>& textures() const { return textures_; }

    void reportMissing(std::string_view kind, std::string_view name);

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    std::shared_ptr<const Rig> readRig(std::string_view path);

    const Files& files_;
    std::vector<std::unique_ptr<Texture>> textures_;
    ByName<Frame> frames_;
    ByName<bool> sheets_;
    ByName<std::shared_ptr<const Rig>> rigs_;
    ByName<std::unique_ptr<Font>> fonts_;
    std::unordered_set<std::string> reported_;
};

}  // namespace velor
