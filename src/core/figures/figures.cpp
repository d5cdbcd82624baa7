/*
 * Builds the armatures of characters and wings, and runs frame animations on sprites.
 * getAnimation() asks the player's FigureBook for the rig and the anchor, then leaves the figure
 * standing through standAfterMovements(). makeWings() builds on makeSkeleton() and takes size and
 * height from a table.
 */
#include "core/figures/figures.h"

#include <algorithm>
#include <array>

#include "core/ids/items.h"
#include "core/player_class.h"
#include "engine/assets.h"
#include "engine/nodes/sprite.h"
#include "engine/stage.h"

namespace velor {
namespace {

constexpr Vec2 kLowAnchor{0.5f, 0.1f};

struct WingFit {
    float scale;
    float height;
};

/// From item::kWings1A on.
constexpr std::array<WingFit, 6> kWingFits{
    {{0.45f, 80}, {0.45f, 80}, {0.25f, 93}, {0.25f, 85}, {0.25f, 89}, {0.25f, 80}}};

}  // namespace

std::shared_ptr<Armature> getAnimation(const PlayerClass& player, FigureKind kind, int id, Vec2 at) {
    // Null when no entry lists anything of that kind; the armature is then made with an empty rig
    // name.
    const FigureEntry* figure = player.figures.find(kind, id);
    auto armature = std::make_shared<Armature>(figure ? std::string_view(figure->rig) : std::string_view());
    if (player.figures.standsLow(kind, id)) armature->setAnchor(kLowAnchor);
    armature->setPosition(at);
    armature->play(movement::kStand);
    standAfterMovements(*armature);
    return armature;
}

void standAfterMovements(Armature& armature) {
    // The handler gets the armature as an argument instead of capturing it, so the armature does
    // not own itself through its own callback.
    armature.setOnComplete(
        [](Armature& finished, std::string_view) { finished.play(movement::kStand, Armature::Loop::Forever); });
}

std::shared_ptr<Armature> makeSkeleton(std::string_view path) {
    return std::make_shared<Armature>(Stage::current().assets().loadSkeleton(path));
}

std::shared_ptr<Armature> makeWings(const PlayerClass& player, int wingId) {
    if (wingId < item::kWings1A) return nullptr;
    const auto index = static_cast<std::size_t>(wingId - item::kWings1A);
    // The shorter of the two lists sets the limit: with six fits and four loaded skeletons, index
    // 4 gives null.
    if (index >= std::min(kWingFits.size(), player.wingSkeletons.size())) return nullptr;

    auto wings = makeSkeleton(player.wingSkeletons[index]);
    wings->setScale(kWingFits[index].scale);
    wings->setY(kWingFits[index].height);
    wings->play("stand", Armature::Loop::Forever);
    return wings;
}

void playerRun(Sprite& sprite, std::string_view prefix, int count, float secondsPerFrame, bool loop,
               std::function<void()> finished) {
    sprite.stopActs();
    Act frames = act::animate(prefix, count, secondsPerFrame);
    // A loop has no end, so `finished` is never called when both are given.
    if (loop) {
        sprite.run(act::forever(std::move(frames)));
    } else if (finished) {
        sprite.run(act::sequence(std::move(frames), act::call(std::move(finished))));
    } else {
        sprite.run(std::move(frames));
    }
}

}  // namespace velor
