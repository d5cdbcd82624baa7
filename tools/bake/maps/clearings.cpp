/*
 * Collects the ground that must stay free on a map: its middle, the places that its id brings
 * along, and the spots around its NPCs and portals. Lengths are written in points here, and
 * ClearingList turns them into cells as it stores them, so that isBlockedBy can compare cells.
 * NPCs and portals must be in the layout before clearingsOf runs, since one added later gets no
 * clearing.
 */
#include "bake/maps/clearings.h"

#include "bake/maps/map_shapes.h"
#include "core/ids/map_places.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"

namespace velor {
namespace {

using Point = glm::vec2;

// All in points.
constexpr float kObstacleRadius = 30;
constexpr float kStandingRoom = 20;
constexpr Point kArrivalOffset{-50, -50};

class ClearingList {
public:
    explicit ClearingList(const MapLayout& layout) : layout_(layout) {}

    void line(const char* purpose, Point from, Point to, float radius) {
        // The radius is divided by the cell's side because the ends, too, are kept in cells.
        clearings.push_back({purpose, layout_.spotOfPoint(from), layout_.spotOfPoint(to), radius / kCellSide});
    }
    void disc(const char* purpose, Point centre, float radius = kStandingRoom) {
        // A spot is a line of no length, so one distance test serves both.
        line(purpose, centre, centre, radius);
    }

    std::vector<Clearing> clearings;

private:
    // Only borrowed, so the layout must outlive the list.
    const MapLayout& layout_;
};

void addEscortRoad(ClearingList& list) {
    Point from = mapplace::kEscortStart;
    for (const Point to : mapplace::kEscortRoute) {
        // Every leg starts where the last one ended, so the order of the route's points is the
        // road.
        list.line("the escort's road", from, to, 60);
        from = to;
    }
}

void addFixedPoints(ClearingList& list, int mapId, Point size) {
    const Point centre = size / 2.f;
    // Two cases fall through on purpose: the clan war also needs the battlefield's way between the
    // bases, and the guardian siege also needs the siege's ring.
    switch (mapId) {
        case mapid::kFighterWaves: return list.disc("the boss's place", mapplace::kFighterWavesBoss);
        case mapid::kClanWar:
            for (const Point tower : mapplace::kClanWarTowers) list.disc("a tower", tower, 100);
            [[fallthrough]];
        case mapid::kBattlefield: return list.line("the way between the bases", {250, 250}, size - 250.f, 150);
        case mapid::kGuardianSiege: list.disc("the exit's place", mapplace::kGuardianSiegeExit, 60); [[fallthrough]];
        // The whole disc within the ring stays free, not only its rim.
        case mapid::kSiege: return list.disc("the ring of turrets", centre, 440);
        case mapid::kEscort: return addEscortRoad(list);
        case mapid::kStatueDefence:
            list.disc("the exit's place", mapplace::kStatueDefenceExit, 60);
            return list.disc("the ring of attackers", centre, 630);
        case mapid::kFactionBattle:
            list.disc("the place of revival", mapplace::kFactionBattleRestart);
            return list.line("the lane", {100, centre.y}, {size.x - 100, centre.y}, 200);
        case mapid::kCampaignAssault: return list.disc("the ring of attackers", centre, 440);
        case mapid::kAssassinPass: return list.disc("the place of the vault's portal", mapplace::kVaultPortal, 60);
        case mapid::kPrison: return list.disc("the prisoner's place", Point(mapplace::kPrisonCell));
        default: return;
    }
}

void addRoomForNpc(ClearingList& list, int npcId, Point at, Point centre) {
    list.disc("an NPC's place", at);
    if (npcId == npcid::kStorageChest || npcId == npcid::kWaystone)
        list.disc("the place of arrival", at + kArrivalOffset);
    if (npcId == npcid::kSiegeHost) list.disc("the ground that the siege's host roams", centre + 450.f, 190);
}

}  // namespace

bool Clearing::isBlockedBy(Cell obstacle) const {
    // The obstacle's own radius counts as well: a clearing of 60 points rejects obstacles whose
    // middle is less than 90 points from its line, and one at exactly 90 may stay.
    return distanceToLine(Spot(obstacle), from, to) < radius + kObstacleRadius / kCellSide;
}

std::vector<Clearing> clearingsOf(const MapLayout& layout) {
    const Point size(layout.size * kCellSide);
    const Point centre = size / 2.f;
    // A marker's cell counts from the middle of the map, so cell 0,0 lies at the centre.
    const auto pointOf = [&](const Marker& marker) { return centre + Point(marker.cell * kCellSide); };

    ClearingList list(layout);
    // Rules put exits and bosses around the middle of an instance. In a town only the merchant comes there.
    list.disc("the middle of the map", centre, maptype::isInstance(layout.type) ? 300 : 60);
    addFixedPoints(list, layout.id, size);
    for (const Marker& npc : layout.npcs) addRoomForNpc(list, npc.id, pointOf(npc), centre);
    for (const Marker& portal : layout.portals) list.disc("a portal's place", pointOf(portal), 50);
    return list.clearings;
}

}  // namespace velor
