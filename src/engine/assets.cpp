/*
 * Loads sheets, rigs and fonts, and turns the names inside them into pointers: frames point to
 * textures, and rigs to frames. A rig's sheet is therefore loaded before its description is read.
 * Sheets, skeletons and fonts that fail are remembered too, so a later request gets the same
 * answer without reading the file again.
 */
#include "engine/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/files.h"
#include "engine/font.h"
#include "engine/log.h"
#include "engine/render/texture_coordinates.h"

namespace velor {

Assets::Assets(const Files& files) : files_(files) {}

// Defined here because the header only declares `Font`, which the font map has to delete.
Assets::~Assets() = default;

bool Assets::loadSheet(std::string_view path) {
    if (const auto known = sheets_.find(path); known != sheets_.end()) return known->second;
    const std::optional<SheetData> sheet = decodeSheet(files_.readAsset(path).value_or(""));
    sheets_.emplace(path, sheet.has_value());
    if (!sheet) {
        reportMissing("sheet", path);
        return false;
    }
    if (sheet->frames.empty()) return true;

    // Each page is a texture of its own, so that what draws a few of the frames holds only their pages.
    std::vector<Texture*> pages;
    for (const SheetPage& page : sheet->pages) {
        Texture& image = texture(path, page.image);
        image.mipmapped = sheet->mipmapped;
        pages.push_back(&image);
    }
    for (const FrameData& data : sheet->frames) {
        const auto page = static_cast<std::size_t>(data.page);
        const Vec2 imageSize = sheet->pages[page].size;
        // A frame name that comes again overwrites the entry in place, so pointers handed out
        // earlier stay valid but show the later picture.
        Frame& frame = frames_[data.name] = Frame{data, pages[page], textureCoordinates(data.pixels, imageSize)};
        // Each corner comes of its pixel alone, so that pieces that meet have equal corners there.
        const auto pointOf = [&](Vec2 pixel) {
            // Turns the picture's pixels, counted downward, into drawn units, counted upward. With
            // 100 by 50 pixels drawn as 50 by 25 from the origin, pixel (20, 10) becomes (10, 20).
            return data.drawn.origin + Vec2{pixel.x, data.pixels.size.y - pixel.y} * data.drawn.size / data.pixels.size;
        };
        for (const Rect& piece : data.pieces) {
            // Pieces are measured within their picture, so its origin is added to find them on the
            // page.
            frame.drawnPieces.push_back(
                {pointOf({piece.left(), piece.top()}), pointOf({piece.right(), piece.bottom()}),
                 textureCoordinates({data.pixels.origin + piece.origin, piece.size}, imageSize)});
        }
    }
    return true;
}

// Reads the description anew each time. A rig of the same name is replaced in the map, while
// holders of the old one keep it.
bool Assets::loadArmature(std::string_view sheetPath, std::string_view descriptionPath) {
    const std::shared_ptr<const Rig> loaded = loadSheet(sheetPath) ? readRig(descriptionPath) : nullptr;
    if (loaded) rigs_[loaded->name] = loaded;
    return loaded != nullptr;
}

std::shared_ptr<const Rig> Assets::loadSkeleton(std::string_view path) {
    if (const auto known = rigs_.find(path); known != rigs_.end()) return known->second;
    const std::string stem(path);
    // A failure is stored as null, which the lookup above then returns.
    return rigs_[stem] = loadSheet(stem + ".atlas") ? readRig(stem + ".json") : nullptr;
}

std::shared_ptr<const Rig> Assets::readRig(std::string_view path) {
    std::optional<RigData> data = decodeRig(files_.readAsset(path).value_or(""));
    if (!data) {
        reportMissing("rig", path);
        return nullptr;
    }
    auto loaded = std::make_shared<Rig>(Rig{std::move(*data), {}, {}});
    for (const BoneData& bone : loaded->bones) {
        // Every bone gets a list, even an empty one, so that the index stays the bone's. A missing
        // frame likewise keeps its place as null.
        std::vector<const Frame*>& frames = loaded->frames.emplace_back();
        for (const BonePicture& picture : bone.pictures) frames.push_back(frame(picture.frame));
    }
    for (const MovementData& movement : loaded->movements) {
        // With three bones and filled tracks for bones 2 and 0, in that order, this becomes {1,
        // -1, 0}. A track without keys leaves its bone at -1.
        std::vector<int>& tracks = loaded->trackOfBone.emplace_back(loaded->bones.size(), -1);
        for (int i = 0; i < std::ssize(movement.tracks); ++i) {
            if (!movement.tracks[i].keys.empty()) tracks[movement.tracks[i].bone] = i;
        }
    }
    return loaded;
}

const Frame* Assets::frame(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) return &found->second;
    reportMissing("frame", name);
    return nullptr;
}

std::shared_ptr<const Rig> Assets::rig(std::string_view name) {
    if (const auto found = rigs_.find(name); found != rigs_.end()) return found->second;
    reportMissing("armature", name);
    return nullptr;
}

const Font* Assets::font(std::string_view name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second.get();
    const std::optional<FontData> data = decodeFont(files_.readAsset(name).value_or(""));
    if (!data) reportMissing("font", name);
    // The image is registered only for a font that could be decoded.
    auto loaded = data ? std::make_unique<Font>(*data, texture(name, data->image)) : nullptr;
    return fonts_.emplace(name, std::move(loaded)).first->second.get();
}

Texture& Assets::texture(std::string_view referrerPath, std::string_view image) {
    // Normalised so that different spellings share one texture: "ui/a.fnt" with "../img/b.png"
    // gives "img/b.png".
    const std::string path = (std::filesystem::path(referrerPath).parent_path() / image).lexically_normal();
    const auto known = std::ranges::find(textures_, path, &Texture::path);
    if (known != textures_.end()) return **known;
    // A missing image still gets its entry, so callers always have a texture to refer to, and it
    // is reported just once.
    if (!files_.assetExists(path)) reportMissing("image", path);
    return *textures_.emplace_back(std::make_unique<Texture>(Texture{path}));
}

void Assets::reportMissing(std::string_view kind, std::string_view name) {
    if (reported_.insert(formatText("%s %s", kind, name)).second) logMissing(kind, name);
}

}  // namespace velor
