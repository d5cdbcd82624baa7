/*
 * Finds labels and pictures by name in a survey of the scene, then taps, drags or pushes the stick
 * at the places found. Walking is a loop: visit calls approach, which steers straight at a target
 * in sight and otherwise takes a direction from the minimap, until the target is within arm's
 * length. Places are compared in one space, that of the hero's drawn position. A failed tap, drag
 * or visit names what was sought and lists the labels in view.
 */
#include "journeys/novice.h"

#include "app/game_control.h"
#include "drive/survey.h"
#include "engine/stage.h"
#include "scene/city.h"
#include "scene/windows/window_stack.h"
#include "views/misc/small_map_view.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kPause = 0.6f;
constexpr float kPushSeconds = 0.4f;
constexpr float kStickThrow = 45;
constexpr float kArmsLength = 60;
/// From a name down to the figure or portal that bears it.
constexpr Vec2 kBelowName{0, -65};
constexpr int kMostPushes = 300;

}  // namespace

std::optional<Vec2> Novice::spot(std::string_view target) const {
    return nearest(*scene().world().map.root, target, hero());
}

Novice::Result Novice::tap(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        // The wait lets a target be something that the tap before it brings up.
        if (!driver_.waitUntil([&] { return driver_.sees(target); }, 15)) return lost(target);
        driver_.tap(*driver_.find(target));
        driver_.wait(kPause);
    }
    return testing::AssertionSuccess();
}

Novice::Result Novice::tapBeside(std::string_view neighbour, std::string_view button) {
    const std::optional<Vec2> from = driver_.find(neighbour);
    // Without the neighbour there is no place to measure from, and the failure then names it
    // instead of the button.
    const std::optional<Vec2> found = from ? nearest(scene(), button, *from) : std::nullopt;
    if (!found) return lost(from ? button : neighbour);
    driver_.tap(*found);
    driver_.wait(kPause);
    return testing::AssertionSuccess();
}

Novice::Result Novice::drag(std::string_view target, Vec2 to) {
    const std::optional<Vec2> from = driver_.find(target);
    if (!from) return lost(target);
    driver_.drag(*from, to);
    driver_.wait(kPause);
    return testing::AssertionSuccess();
}

bool Novice::approach(std::string_view target, std::string_view marker) {
    const Vec2 offset = target.starts_with('@') ? Vec2{0, 0} : kBelowName;
    const std::optional<Vec2> seen = spot(target);
    // A minimap bearing is good for its direction only; its length is no walking distance, so
    // nearness is judged just for a target in sight.
    const std::optional<Vec2> bearing = seen ? *seen + offset - hero() : bearingOnMinimap(marker);
    if (seen && glm::length(*bearing) < kArmsLength) return true;
    // A marker right on the hero gives a zero vector, which has no direction to normalize.
    if (bearing && *bearing != Vec2{0, 0}) {
        steer(glm::normalize(*bearing));
    } else {
        driver_.wait(kPause);
    }
    return false;
}

Novice::Result Novice::visit(std::string_view name, const Goal& goal) {
    for (int push = 0; push < kMostPushes; ++push) {
        if (!approach(name, name)) continue;
        // Holds a value here: approach is true only for a target in sight, and makes no push then.
        driver_.tap(*spot(name) + kBelowName);
        if (!driver_.waitUntil(goal, 2)) continue;
        driver_.wait(kPause);
        return testing::AssertionSuccess();
    }
    return lost(name);
}

Novice::Result Novice::lost(std::string_view lookingFor) const {
    Result failure = testing::AssertionFailure() << "looking for " << lookingFor << " among";
    for (const Sight& sight : survey(driver_.stage().scene())) {
        if (sight.kind == Sight::Kind::Label) failure << " \"" << sight.name << '"';
    }
    return failure;
}

city& Novice::scene() const {
    return *driver_.control().screen<city>();
}

/// Where the hero is drawn: not the middle of the screen near a map's edge.
Vec2 Novice::hero() const {
    const MapClass& map = scene().world().map;
    return map.heroActor->position() - map.toMap({0, 0});
}

std::optional<Vec2> Novice::nearest(const Node& within, std::string_view target, Vec2 to) const {
    if (target.starts_with('@')) target.remove_prefix(1);
    std::optional<Vec2> best;
    for (const Sight& sight : survey(within)) {
        const Vec2 place = driver_.toDesign(sight.box.centre());
        // Only a strictly shorter way replaces the best, so of two equally near the first surveyed
        // stays.
        if (sight.name == target && (!best || glm::distance(place, to) < glm::distance(*best, to))) best = place;
    }
    return best;
}

std::optional<Vec2> Novice::bearingOnMinimap(std::string_view marker) {
    if (marker.empty() || !driver_.tap("@btsmallmap.png")) return std::nullopt;
    const SmallMapView* minimap = scene().windows().find<SmallMapView>();
    if (!minimap) return std::nullopt;
    const Vec2 here = driver_.find("@mvmapsmallicon1_1.png").value();
    const std::optional<Vec2> there = nearest(*minimap, marker, here);
    // Closes the minimap whether or not the marker was found, and only after the search, which
    // needs it open.
    driver_.tap(nearest(*minimap, "@close.png", here).value());
    return there ? std::optional(*there - here) : std::nullopt;
}

/// Goes round what stops the hero: to one side, then further to the other.
void Novice::steer(Vec2 bearing) {
    const MapClass& map = scene().world().map;
    const Vec2 stick = driver_.find("@btmovecontrol_main.png").value();
    const Vec2 before = map.heroActor->position();
    driver_.hold(stick + bearing * kStickThrow, kPushSeconds);
    // Counts ground gained along the bearing: sliding 30 at right angles to it gains 0, so the
    // hero is taken as stopped.
    if (glm::dot(map.heroActor->position() - before, bearing) > 10) return;

    ++bumps_;
    // For a bearing of {1, 0} the first bump pushes towards {0, -45} for 1.2 seconds, the second
    // towards {0, 45} for 1.6. The longest push is 2.4, at bump 4, and bump 5 falls back to 0.8.
    const Vec2 aside = Vec2{-bearing.y, bearing.x} * (bumps_ % 2 == 0 ? kStickThrow : -kStickThrow);
    driver_.hold(stick + aside, kPushSeconds * static_cast<float>(2 + bumps_ % 5));
}

}  // namespace velor
