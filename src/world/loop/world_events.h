#pragma once

#include "engine/clock.h"

namespace velor {

class World;

/// The events of the minute: the travelling merchant, the bosses that keep hours, and the news in the chat.
class WorldEvents {
public:
    explicit WorldEvents(World& world) : world_(world) {}

    void runMinute();

    /// Puts the merchant on the map if this is his town.
    void placeMerchant();
    /// Tells where the merchant is, if he is anywhere.
    void announceMerchant();

private:
    void countPlayTime();
    /// Moves the merchant ("thương nhân") to another town.
    void checkThuongnhan();
    bool isWorldBossMap() const;
    void addBoss50();
    void removeBoss50();
    /// The jade rabbit ("thỏ ngọc") of the first fields.
    void addThongoc();
    void countDownRewards();
    void countDownInstances();
    void announceBosses();

    World& world_;
    DateTime now_;
    int announceWait_ = 10;  ///< Minutes, roughly, until the next news.
};

}  // namespace velor
