/*
 * Checks maps, NPCs and monsters, and how they refer to each other. Each map is checked with its
 * direct neighbours first; then the links are followed from the main town to find open maps that
 * no chain of portals reaches. The homes of the NPCs are compared with the `npcs` lists of the
 * maps, so the two tables must agree. An id without a row is reported where it is referred to, and
 * the code after that skips it.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/npcs.h"

namespace velor {
namespace {

/// The rabbit, the rare bandit and the world boss come to the fields of these levels.
constexpr std::array kEventFieldLevels{1, 15, 25, 90, 130, 220, 280};

bool lists(const TableRow& row, const char* column, int id) {
    return std::ranges::count(row.integers(column), id) > 0;
}

/// Whether players walk in and out of it, as opposed to being sent there.
bool isOpenWorld(const TableRow& map) {
    return !maptype::isInstance(map.integer("type")) && map.integer("id") != mapid::kPrison;
}

void checkMap(const GameTables& tables, const TableRow& map) {
    const int id = map.integer("id");
    const int type = map.integer("type");
    for (const int npc : map.integers("npcs")) tables.expect(map, DataKind::Npc, npc);
    if (map.has("monster")) tables.expect(map, DataKind::Monster, map.integer("monster"));
    if (type == maptype::kField && !map.has("monster")) map.fail("a field needs a monster");
    if (maptype::isTown(type) && !(lists(map, "npcs", npcid::kStorageChest) && lists(map, "npcs", npcid::kWaystone))) {
        map.fail("a town needs the storage chest, where heroes arrive, and a waystone");
    }
    for (const int link : map.integers("links")) {
        // The lookup below is dereferenced without a test, so a link to a map that does not exist
        // must stop here.
        if (!tables.expect(map, DataKind::World, link)) continue;
        const TableRow& target = *tables.find(DataKind::World, link);
        if (!isOpenWorld(target)) {
            // Only two open maps need links both ways. If map 3 lists 4 but 4 does not list 3, the
            // fault goes to map 3. A map that is not open may lead out to an open one without a
            // link back.
            map.fail(fmt::format("no portal may lead into map {}", link));
        } else if (isOpenWorld(map) && !lists(target, "links", id)) {
            map.fail(fmt::format("map {} has no link back", link));
        }
    }
}

void checkReachable(const GameTables& tables) {
    std::set<int> reached{mapid::kMainTown};
    std::vector<int> pending{mapid::kMainTown};
    while (!pending.empty()) {
        const TableRow* map = tables.find(DataKind::World, pending.back());
        pending.pop_back();
        // The walk also queues links to maps that do not exist; checkMap reports those.
        if (!map) continue;
        for (const int link : map->integers("links")) {
            // A map is queued only when its id is new to the set, so the walk ends even though
            // links lead back and forth.
            if (reached.insert(link).second) pending.push_back(link);
        }
    }
    for (const TableRow& map : tables[DataKind::World]) {
        if (isOpenWorld(map) && !reached.contains(map.integer("id")))
            map.fail("no portals lead here from the main town");
    }
}

void checkEventFields(const GameTables& tables) {
    for (const int level : kEventFieldLevels) {
        const auto hosts = [&](const TableRow& map) {
            // The level must match exactly: a field of level 16 does not serve the events of level
            // 15.
            return map.integer("type") == maptype::kField && map.integer("level") == level;
        };
        if (std::ranges::any_of(tables[DataKind::World], hosts)) continue;
        tables.fail(DataKind::World, fmt::format("world events need a field of level {}", level));
    }
}

void checkNpc(const GameTables& tables, const TableRow& npc) {
    const int id = npc.integer("id");
    const int home = npc.integer("home");
    if (lists(npc, "services", serviceid::kSecondExtraChest)) npc.fail("service 12 sells a chest that never opens");
    if (home == npcplace::kAnywhere) return;
    // kMainTowns is a marker and not the id of a map, so it must not be looked up.
    if (home != npcplace::kMainTowns && !tables.expect(npc, DataKind::World, home)) return;
    for (const TableRow& map : tables[DataKind::World]) {
        // An NPC of the main towns must be listed on every map of that type, any other only on its
        // home. Being listed on further maps is not reported.
        const bool isHome =
            home == npcplace::kMainTowns ? map.integer("type") == maptype::kMainTown : map.integer("id") == home;
        if (isHome && !lists(map, "npcs", id)) npc.fail(fmt::format("it does not stand on map {}", map.integer("id")));
    }
}

void checkMonster(const TableRow& monster) {
    constexpr int kHeroModelBase = 100;
    constexpr int kUnarmedReach = 70;
    const int id = monster.integer("id");
    // The sight must be greater than the reach: 70 fails and 71 passes.
    if (monster.integer("aggro") <= kUnarmedReach) monster.fail("it sees less far than it strikes");
    // A hero figure with id 2, for example, must have model 102.
    if (monsterid::isHeroFigure(id) && monster.integer("model") != kHeroModelBase + id) {
        monster.fail("only its class's figure can hold weapons");
    }
}

}  // namespace

void checkWorld(const GameTables& tables) {
    for (const TableRow& map : tables[DataKind::World]) checkMap(tables, map);
    checkReachable(tables);
    checkEventFields(tables);
    for (const TableRow& npc : tables[DataKind::Npc]) checkNpc(tables, npc);
    for (const TableRow& monster : tables[DataKind::Monster]) checkMonster(monster);
    // These are the kinds whose records carry a scale, see writeDefinition in data_forms.cpp.
    for (const DataKind kind : {DataKind::Hero, DataKind::Monster, DataKind::Npc}) {
        for (const TableRow& figure : tables[kind]) {
            if (figure.number("scale") <= 0) figure.fail("`scale` must be above 0");
        }
    }
}

}  // namespace velor
