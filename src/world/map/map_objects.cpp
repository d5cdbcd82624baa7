/*
 * Puts obstacles, portals and NPCs on the map, finds portals and NPCs under a tap, takes NPCs away
 * and flies the planes. The nodes hang under `root`, while `portals`, `npcs` and `planes` hold
 * bare pointers to them, so whatever removes a node must drop its pointer too. New portals and
 * NPCs are also offered to the minimap; if it is hidden then, `showMinimap` marks them later from
 * the lists.
 */
#include <algorithm>

#include "core/figures/figures.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/quest_gate.h"
#include "world/map/map_points.h"
#include "world/map/physics.h"
#include "world/map_class.h"

namespace velor {
namespace {

constexpr float kFrameSeconds = 0.15f;

constexpr int kBrazier = 25;  ///< The one obstacle that moves: it has a flame.
constexpr float kObstacleRadius = 30;

constexpr float kPortalScale = 0.83f;
constexpr Vec2 kFootAnchor{0.5f, 0.2f};

constexpr Vec2 kNpcSize{60, 120};
constexpr Vec2 kPlaneRange{582, 382};  ///< From the hero to where a plane is out of sight.
// Per call of `movePlanes`, not per second: with the hero standing at the point flown over, a
// plane has 1164 to cover across and is gone on call 466.
constexpr Vec2 kPlaneVelocity{-2.5f, -1.5f};

void addPortalSwirl(Node& parent, const Placement& placement) {
    playerRun(parent.add<Sprite>(placement), "port_1071_0", 8, kFrameSeconds, true);
}

void addCaption(Node& owner, Vec2 at, const std::string& text, Color color) {
    owner.add<Label>({.at = at, .z = 15, .scale = font::kScale, .color = color}, font::kText, text);
}

void addNamePlate(MapObject& object, Vec2 at, Color color) {
    object.add<Sprite>({.at = at, .z = 10}, "mvtitle.png");
    addCaption(object, at, object.title, color);
}

// Height of the name in the NPC's box. The role stands 21 higher and the quest mark 45 higher, so
// model 14 has them at 115, 136 and 160.
float plateHeightOf(int model) {
    switch (model) {
        case 4: return 75;
        case 14: return 115;
        case 16: return 125;
        case 5:
        case 17:
        case 32: return 140;
        default: return 95;
    }
}

/// The green line over an NPC's name; empty for most.
std::string roleOf(const NpcObjectOpen& npc, const PlayerClass& player) {
    using namespace npcid;
    if (isOneOf(npc.id, kMessenger, kEventHost, kStranger, kSiegeHost, kArenaHost, kHuntHost, kBattleHost)) {
        return player.getText(raw(Text::Activities));
    }
    if (isOneOf(npc.id, kSmith, kOptionSmith, kWingSmith)) return player.getText(raw(Text::Upgrade));
    return isBetween(npc.id, kFirstLabelled, kLastLabelled) ? npc.text : "";
}

/// An NPC who is a person: the figure faces the middle of the map, under its name, its role and the mark of a quest.
void dressPerson(MapObject& npc, const NpcObjectOpen& definition, bool facesRight, PlayerClass& player) {
    constexpr float kMiddle = kNpcSize.x / 2;
    npc.setSize(kNpcSize);
    auto figure = getAnimation(player, FigureKind::Npc, definition.model, {kMiddle, 0});
    // A negative x scale mirrors the figure to face right; `uiScale` stretches only its height.
    figure->setScale({facesRight ? -definition.scale : definition.scale, definition.scale * player.uiScale});
    npc.addChild(std::move(figure));

    const float height = plateHeightOf(definition.model);
    addNamePlate(npc, {kMiddle, height}, color::kWhite);
    if (const std::string role = roleOf(definition, player); !role.empty()) {
        addCaption(npc, {kMiddle, height + 21}, role, color::kGreen);
    }
    if (pendingQuestOf(player, definition.id)) {
        auto& mark = npc.add<Sprite>({.at = {kMiddle, height + 45}, .z = 20, .scale = 0.8f});
        playerRun(mark, "questnpc_", 13, kFrameSeconds, true);
        npc.questMark = mark;
    }
}

/// The siege's host wanders, well away from the centre.
Vec2 siegeHostPlace(Vec2 centre, Random& random) {
    constexpr float kAway = 450;
    const Vec2 near = scatter(centre, 150, random);
    return near + Vec2{near.x > 0 ? kAway : -kAway, near.y > 0 ? kAway : -kAway};
}

}  // namespace

MapObject& MapClass::addObject(int kind, Vec2 where, Vec2 anchor) {
    return root->add<MapObject>({.at = where, .z = depthAt(where.y), .anchor = anchor}, kind);
}

void MapClass::addObstacle(int kind, Vec2 where) {
    MapObject& obstacle = addObject(kind, where, {0.5f, 0.11f});
    obstacle.setFrame(formatText("amapobj%d.png", kind));
    if (kind == kBrazier) playerRun(obstacle.add<Sprite>({.at = {29, 75}}), "amapobj25_", 4, kFrameSeconds, true);
    // The returned body is not kept here, so it stays until the `Physics` that made it goes.
    physics_->addCircle(where, kObstacleRadius, b2_staticBody);
}

void MapClass::addPlaceToMap(int mapId, Vec2 where) {
    const WorldObject* target = player_.worldObjects.find(mapId);
    if (!target) return;

    // The swirl is a child: each of its frames would reset the portal's size, which is what a tap must hit.
    constexpr Vec2 kPortalSize{150, 250};
    MapObject& portal = addObject(mapId, where, kFootAnchor);
    portal.title = target->name;
    portal.setSize(kPortalSize);
    portal.setScale(kPortalScale);
    // The swirl's foot goes on the portal's own anchor, 150 * 0.5 = 75 across and 250 * 0.2 = 50
    // up, and so on `where`.
    addPortalSwirl(portal, {.at = kPortalSize * kFootAnchor, .anchor = kFootAnchor});
    addNamePlate(portal, {75, 140}, MapObject::kPortalColor);
    portals.push_back(&portal);
    markPortal(portal);
}

void MapClass::addNPCToMap(int npcId, Vec2 where) {
    const NpcObjectOpen* definition = player_.npcOpens.find(npcId);
    if (!definition || (npcId == npcid::kMessenger && player_.hero().masterTier < 1)) return;
    // The new place must be set before the object is made, as position, depth and facing all come
    // from `where`.
    if (npcId == npcid::kSiegeHost) where = siegeHostPlace(centre(), random_);

    // These two are single pictures without a name plate or role; their title still serves the
    // minimap.
    const bool isPicture = isOneOf(npcId, npcid::kWaystone, npcid::kStorageChest);
    MapObject& npc = addObject(npcId, where, isPicture ? Vec2{0.5f, 0.23f} : kFootAnchor);
    npc.title = definition->name;
    if (isPicture) {
        npc.setFrame(formatText("npcobj%d.png", npcId));
    } else {
        dressPerson(npc, *definition, where.x < centre().x, player_);
    }
    if (npcId == npcid::kWaystone && world->opened) lightWaystone(npc);
    npcs.push_back(&npc);
    markNpc(npc);
}

void MapClass::lightWaystone(MapObject& waystone) {
    addPortalSwirl(waystone, {.at = {45, 40}, .z = 5, .scale = kPortalScale, .anchor = kFootAnchor});
}

// An id may stand on the map more than once. Each pass erases the NPC it found from `npcs`, so the
// search moves on and ends; with none there, nothing happens.
void MapClass::removeNPCFromMap(int npcId) {
    while (MapObject* npc = findNpc(npcId)) removeNpc(*npc);
}

void MapClass::removeNpc(MapObject& npc) {
    // The icon and name belong to the minimap's layer, not to the NPC, so they are removed
    // separately. Leaving the parent comes last, as it may destroy `npc` and the watches in it.
    std::erase(npcs, &npc);
    npc.miniIcon.remove();
    npc.miniLabel.remove();
    npc.removeFromParent();
}

MapObject* MapClass::findNpc(int npcId) const {
    const auto found = std::ranges::find(npcs, npcId, &MapObject::kind);
    return found == npcs.end() ? nullptr : *found;
}

bool MapClass::hitTest(const std::vector<MapObject*>& objects, Vec2 point) {
    for (MapObject* object : objects) {
        // Set before the test, so after a miss it is the last object of the list, and with an
        // empty list it is unchanged; it counts as a hit only when true is returned. Where boxes
        // overlap, the object added first wins.
        lastHit = object;
        if (object->boundingBox().contains(point)) return true;
    }
    return false;
}

bool MapClass::sharesTapsWithOthers(const MapObject& object) const {
    const Rect box = object.boundingBox();
    const auto overlaps = [&](const MapObject* other) {
        return other != &object && other->boundingBox().intersects(box);
    };
    return std::ranges::any_of(portals, overlaps) || std::ranges::any_of(npcs, overlaps);
}

void MapClass::addDep(Vec2 over) {
    if (planes.size() < 2) planes.push_back(&root->add<Sprite>({.at = over + kPlaneRange, .z = 4000}, "mvmaybay.png"));
}

void MapClass::movePlanes() {
    if (planes.empty()) return;
    const Vec2 horizon = heroActor->position() - kPlaneRange;
    // The predicate moves the plane as well as judging it, which works because `erase_if` calls it
    // once for each element.
    std::erase_if(planes, [horizon](Sprite* plane) {
        plane->setPosition(plane->position() + kPlaneVelocity);
        const bool gone = plane->position().x < horizon.x || plane->position().y < horizon.y;
        if (gone) plane->removeFromParent();
        return gone;
    });
}

}  // namespace velor
