/*
 * Marks a map's portals, NPCs and actors on a small picture of it, at their map positions times
 * `minimapScale_`. `showMinimap` sets the layer and scale that the marking methods use, and they
 * add nothing while there is no layer. The name of a portal or NPC gets its home place when it is
 * marked, and `keepMinimapNamesIn` slides it from there as the view changes.
 */
#include <algorithm>

#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/nodes/tile_map.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr float kLabelLift = 15;

/// How far to move a span of [low, high] so that it lies within [least, most]; a longer span starts at `least`.
float intoRange(float low, float high, float least, float most) {
    // A span of 90 to 130 in 0 to 100 returns min(0, 100 - 130) = -30 and so ends at 100; one of
    // -10 to 30 returns 10.
    if (low < least || high - low >= most - least) return least - low;
    return std::min(0.0f, most - high);
}

/// Names a marker at `lift` above it or, where another name is in the way, at the nearest free place.
Label& addName(Node& layer, Vec2 marker, float lift, std::string_view name) {
    Label& label = layer.add<Label>({.z = 1, .scale = 0.5f}, font::kText, name);
    // The new label is already a child of the layer, so it must leave itself out. Icons and the
    // ground do not count, only other labels.
    const auto isInTheWay = [&label](const std::shared_ptr<Node>& other) {
        const Vec2 reach = {(label.boundingBox().size.x + other->boundingBox().size.x) / 2 + 4, 12};
        const Vec2 gap = glm::abs(other->position() - label.position());
        return other.get() != &label && dynamic_cast<Label*>(other.get()) && gap.x < reach.x && gap.y < reach.y;
    };
    // With a lift of 15 the tries are 15, -15, 28.5 and -28.5; a negative lift starts below
    // instead. If all four are taken, the name stays at the last.
    for (const float lifts : {1.0f, -1.0f, 1.9f, -1.9f}) {
        label.setPosition(marker + Vec2{0, lifts * lift});
        if (std::ranges::none_of(layer.children(), isInTheWay)) break;
    }
    return label;
}

}  // namespace

void MapClass::showMinimap(Node& layer, float scale) {
    // Set first, as the marking methods below read both. NPC names are placed before those of
    // portals, which must then give way.
    minimapLayer_ = layer;
    minimapScale_ = scale;
    layer.add<TileMap>({.z = -1, .scale = scale}, tileMapPath()).holdPicture();
    for (MapObject* npc : npcs) markNpc(*npc);
    for (MapObject* portal : portals) markPortal(*portal);
    for (MonterObject* enemy : enemies) mark(*enemy);
    for (MonterObject* ally : allies) mark(*ally);
    mark(*heroActor);
}

void MapClass::updateMarker(MonterObject& actor) const {
    if (Sprite* icon = actor.miniIcon.get()) icon->setPosition(actor.position() * minimapScale_);
}

void MapClass::keepMinimapNamesIn(const Rect& visible) const {
    for (const std::vector<MapObject*>* named : {&npcs, &portals}) {
        for (MapObject* object : *named) {
            Node* name = object->miniLabel.get();
            const Node* icon = object->miniIcon.get();
            if (!name || !icon) continue;
            // Starting from home each time keeps the shifts from adding up, and puts a name back
            // whose marker has left the view.
            name->setPosition(object->miniLabelHome);
            if (!visible.contains(icon->position())) continue;
            const Rect box = name->boundingBox();
            name->setPosition(object->miniLabelHome +
                              Vec2{intoRange(box.left(), box.right(), visible.left(), visible.right()),
                                   intoRange(box.bottom(), box.top(), visible.bottom(), visible.top())});
        }
    }
}

void MapClass::mark(MonterObject& actor) {
    // Marking an actor again thus replaces its icon, with the frame for its present side.
    actor.miniIcon.remove();
    if (!minimapLayer_) return;
    const bool isHero = actor.side == Side::Hero;
    const char* frame = isHero                     ? "mvmapsmallicon1_1.png"
                        : actor.side == Side::Ally ? "mvmapsmallicon2.png"
                                                   : "mvmapsmallicon3.png";
    actor.miniIcon = minimapLayer_->add<Sprite>({.at = actor.position() * minimapScale_, .z = isHero ? 100 : 0}, frame);
}

void MapClass::markPortal(MapObject& portal) {
    if (!minimapLayer_) return;
    const Vec2 at = portal.position() * minimapScale_;
    portal.miniIcon = minimapLayer_->add<Sprite>({.at = at}, "mvmapsmallicon5.png");
    portal.miniLabel = addName(*minimapLayer_, at, -kLabelLift, portal.title);
    portal.miniLabel->setColor(MapObject::kPortalColor);
    // Read back from the label, since `addName` may have passed over the first place.
    portal.miniLabelHome = portal.miniLabel->position();
}

void MapClass::markNpc(MapObject& npc) {
    if (!minimapLayer_) return;
    const Vec2 at = npc.position() * minimapScale_;
    npc.miniIcon = minimapLayer_->add<Sprite>({.at = at}, "mvmapsmallicon4.png");
    npc.miniLabel = addName(*minimapLayer_, at, kLabelLift, npc.title);
    npc.miniLabelHome = npc.miniLabel->position();
}

}  // namespace velor
