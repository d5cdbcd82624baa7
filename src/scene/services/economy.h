// What the windows and services pay and earn through the screen.
#pragma once

#include "core/ids/actions.h"

namespace velor {

class city;

class Economy {
public:
    explicit Economy(city& scene) : scene_(scene) {}

    /// Travels to a node of the teleport list; 0 stays.
    void gotoNewMap(int mapId, TeleportMode mode);
    /// Buys a golden item ("hoàng kim") with honour.
    void buyHoangkim(int itemId);
    void openReward(Reward reward);
    /// Grants 1 to 5 points of honour ("danh vọng"), or with `random` a part of them.
    void addDanhvong(int amount, bool random);
    /// `addDanhvong` at random; voids the character if the grant went astray.
    void grantHonour(int upTo);
    /// Grants the experience of a hand-in ("dã tẩu") or an event exchange.
    void updateDatauExp(int amount);

private:
    void payHonour(int amount, bool random);
    void checkHonourGuard() const;

    city& scene_;
    int honourGuard_ = 0;  ///< The last grant of honour; far too high while one is under way.
};

}  // namespace velor
