#pragma once

#include <initializer_list>
#include <optional>

#include "views/world_popup.h"

namespace velor {

class Canvas;

/// What the tables of the battles and of the arena share: the whole screen, red rules, the verdict and the buttons.
class ResultTable : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::BattleTable;

protected:
    /// The rules lie at `rulesZ` among the table's own children.
    explicit ResultTable(ActionDelegate& owner, int rulesZ = 0);

    /// A line through the points.
    void rule(std::initializer_list<Vec2> points);
    /// With a verdict on the fight on that map, shows it and offers its reward; the cross forfeits that. Without one
    /// there is only the way out.
    void addMenuEnd(int mapId, std::optional<bool> won);

private:
    Canvas* rules_ = nullptr;
};

}  // namespace velor
