#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr Vec2 kLabelLift{0, 15};

}  // namespace

void MapClass::showMinimap(Node& layer, float scale) {
    minimapLayer_ = layer;
    minimapScale_ = scale;
    for (MapObject* npc : npcs) markNpc(*npc);
    for (MapObject* portal : portals) markPortal(*portal);
    for (MonterObject* enemy : enemies) mark(*enemy);
    for (MonterObject* ally : allies) mark(*ally);
    mark(*heroActor);
}

void MapClass::updateMarker(MonterObject& actor) const {
    if (Sprite* icon = actor.miniIcon.get()) icon->setPosition(actor.position() * minimapScale_);
}

void MapClass::mark(MonterObject& actor) {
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
    portal.miniLabel = minimapLayer_->add<Label>(
        {.at = at - kLabelLift, .scale = 0.5f, .color = MapObject::kPortalColor}, font::kText, portal.title);
}

void MapClass::markNpc(MapObject& npc) {
    if (!minimapLayer_) return;
    const Vec2 at = npc.position() * minimapScale_;
    npc.miniIcon = minimapLayer_->add<Sprite>({.at = at}, "mvmapsmallicon4.png");
    npc.miniLabel = minimapLayer_->add<Label>({.at = at + kLabelLift, .scale = 0.5f}, font::kText, npc.title);
}

}  // namespace velor
