/*
 * Puts labels and sprites into the scene that play a fixed run of actions and then remove
 * themselves, so callers keep nothing and have nothing to clean up. Where several sequences run
 * side by side on one sign, their lengths must agree with the one that ends in the removal.
 */
#include "world/combat/combat_numbers.h"

#include <array>
#include <string>

#include "core/player_class.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/random.h"
#include "world/world.h"

namespace velor {
namespace {

/// By NumberColour.
constexpr std::array<Color, 4> kNumberColours{{{255, 255, 255}, {255, 0, 0}, {0, 151, 217}, {0, 184, 65}}};
constexpr int kNumberZ = 4000;

// A number pops up, stays, and sinks away.
constexpr float kPopSeconds = 0.15f;
constexpr float kStaySeconds = 0.5f;
constexpr float kSinkSeconds = 0.2f;

/// Light, since the font has a dark outline.
constexpr Color kBannerColour{255, 236, 190};
constexpr float kBannerTextWidth = 236;

// The whole run takes 3.15 seconds plus `secondsOut`.
Act fadeInAndOut(float secondsOut) {
    return act::sequence(act::fadeTo(0.15f, 255), act::delay(3), act::fadeTo(secondsOut, 0));
}

}  // namespace

void addHpView(World& world, int value, NumberColour colour, Vec2 position) {
    // Spreads the numbers up to 10 to either side and 60 to 90 above the point, so that quick hits
    // do not cover each other.
    const float x = position.x + 10 - world.random.unit() * 20;
    const float y = position.y + 60 + world.random.unit() * 30;
    // The colour table is indexed by the enum's value, so both must keep the same order.
    auto& label = world.map.root->add<Label>(
        {.at = {x, y}, .z = kNumberZ, .scale = 0.1f, .color = kNumberColours[raw(colour)]}, "blood_number_bold.fnt",
        value >= 1 ? std::to_string(value) : world.player.inLanguage("Né", "M"));
    label.setOpacity(50);
    // Rises by 50 and then sinks back halfway, to 25 above the start.
    label.run(act::sequence(act::moveTo(kPopSeconds, {x, y + 50}), act::delay(kStaySeconds),
                            act::moveTo(kSinkSeconds, {x, y + 25})));
    label.run(act::sequence(act::fadeTo(kPopSeconds, 255), act::delay(kStaySeconds), act::fadeTo(kSinkSeconds, 50)));
    // Moving, fading and scaling each take 0.85 seconds in all. Only this sequence removes the
    // label, so shortening it alone would cut the others off.
    label.run(act::sequence(act::scaleTo(kPopSeconds, 1.2f), act::delay(kStaySeconds), act::scaleTo(kSinkSeconds, 1.0f),
                            act::removeSelf()));
}

void addUpItemView(Node& parent, Vec2 position) {
    auto& flash = parent.add<Sprite>({.at = position, .z = 2000, .scale = 0.8f}, "mvupitem1_1.png");
    flash.run(act::sequence(act::animate("mvupitem1_", 4, 0.05f), act::removeSelf()));
}

void addMapView(Node& parent, std::string_view mapName) {
    auto& banner = parent.add<Sprite>({.at = {400, 120}, .z = 30}, "mvmapdis.png");
    // A child of the banner, so it goes when the banner is removed.
    auto& label = banner.add<Label>({.at = {166.5f, 21}, .scale = 0.85f, .color = kBannerColour}, font::kText, mapName);
    label.shrinkToWidth(kBannerTextWidth);
    banner.setOpacity(10);
    label.setOpacity(10);
    // The fade is run on the label separately. It ends after 4.6 seconds, just before the banner
    // is removed at 4.65.
    label.run(fadeInAndOut(1.45f));
    banner.run(act::sequence(fadeInAndOut(1.5f), act::removeSelf()));
}

}  // namespace velor
