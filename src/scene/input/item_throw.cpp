/*
 * Drops an item on the map, unless it is a summoning item that takes effect where it lands. Such
 * an item calls a boss, calls an ally or opens a treasure portal, with its subject and level read
 * from its own lines. Each summoner returns whether it worked: on true nothing puts the item on
 * the map, so it is used up, and on false it falls like any other.
 */
#include "scene/input/item_throw.h"

#include <glm/common.hpp>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kMostEnemies = 20;
constexpr int kMostAllies = 5;

// The lines of a summoning item, whose values count.
constexpr int kSubjectLine = 1;  ///< The monster, or the map that the treasure lies on.
constexpr int kLevelLine = 2;

bool forbidsAllies(int mapId) {
    using namespace mapid;
    return isOneOf(mapId, kMirror, kAntechamber, kDuels, kBattlefield, kClanWar, kWarlords, kBetrayal, kSiege, kTower,
                   kFactionBattle);
}

bool passesSummonGate(const World& world, bool isCrowded, bool isForbidden) {
    const std::string& summon = world.text(Text::Summon);
    // Being full is tested first, so a map that is both full and closed to summoning shows one
    // message, not two.
    if (isCrowded) {
        world.toast(formatText("%s %s", summon, world.text(Text::AtMaximum)));
    } else if (isForbidden) {
        world.toast(
            formatText("%s [%s] %s %s", world.text(Text::Map), world.mapName(), world.text(Text::Close), summon));
    }
    return !isCrowded && !isForbidden;
}

bool summonBoss(World& world, const ItemObject& item, Vec2 spot) {
    MapClass& map = world.map;
    // The monster is added only once the gate has been passed: with 19 enemies one more may come,
    // with 20 none. If adding it fails, the result is false as well and the item is not lost.
    return passesSummonGate(world, std::ssize(map.enemies) >= kMostEnemies, maptype::isInstance(map.nodeType())) &&
           map.addMonter({item.lineValue(kSubjectLine), item.lineValue(kLevelLine), spot, Variant::Boss});
}

bool summonAlly(World& world, const ItemObject& item, Vec2 spot) {
    MapClass& map = world.map;
    return passesSummonGate(world, std::ssize(map.allies) >= kMostAllies, forbidsAllies(map.id())) &&
           map.addHeroEp(item.lineValue(kSubjectLine), item.lineValue(kLevelLine), spot);
}

bool openTreasurePortal(World& world, const ItemObject& item, Vec2 spot) {
    // On any other map nothing is said, and the treasure map simply falls to the ground.
    if (item.lineValue(kSubjectLine) != world.map.id()) return false;
    world.map.addPlaceToMap(mapid::kTreasure, spot);
    world.toast(
        formatText("%s %s [%s]", world.text(Text::Activate), itemName(world.player, item.itemId), world.mapName()));
    return true;
}

bool summon(World& world, const ItemObject& item, Vec2 spot) {
    switch (item.itemId) {
        case item::kBossSummon: return summonBoss(world, item, spot);
        case item::kAllySummon: return summonAlly(world, item, spot);
        case item::kTreasureMap: return openTreasurePortal(world, item, spot);
        default: return false;
    }
}

}  // namespace

void throwItem(World& world, const ItemPtr& item, Vec2 spot) {
    // Summoning uses whole coordinates, while a fallen item keeps the exact point: at 103.7, 58.2
    // a boss is placed at 103, 58.
    if (!summon(world, *item, glm::trunc(spot))) world.drops.addItemToMap(item, spot);
}

}  // namespace velor
