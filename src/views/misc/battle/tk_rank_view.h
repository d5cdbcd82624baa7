#pragma once

#include "views/misc/battle/result_table.h"

namespace velor {

class ListApp;
class MapClass;
class MonterObject;
struct Standings;

/// The scores of a battle of two clans, as they were when it opened. It stays when the map changes under it.
class TkRankView : public ResultTable {
public:
    TkRankView(ActionDelegate& owner, const MapClass& map, int ticksLeft, bool ended);

private:
    void addSides(const Standings& standings, int mapId);
    void addOwnFigures(const MonterObject& hero, int ticksLeft);
    void addRanking(const Standings& standings);
    void addShopItem(ListApp& list, int rank, const MonterObject& actor);
};

}  // namespace velor
