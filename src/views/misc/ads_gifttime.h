#pragma once

#include "views/world_popup.h"

namespace velor {

/// The daily attendance: the counts so far, the wait for the next, and what it may bring. It shows the moment at which
/// it was opened, and only the server decides whether an attendance counts.
class AdsGifttime : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Attendance;

    explicit AdsGifttime(ActionDelegate& owner);

private:
    void addCounts();
    void addWait(std::int64_t seconds);
    void addPrizes();
    void addSureReward();
    void addHeading(float y, std::string_view heading);
    void addLine(Vec2 left, Color color, std::string_view line);
};

}  // namespace velor
