#pragma once

#include "views/world_popup.h"

namespace velor {

struct Card;

/// Draws a card beside a point, as large as its rows need and wholly on the screen. The screen closes it at the next
/// touch; a card too long for the screen keeps that touch to scroll by, and closes if it was only a tap.
class CardView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Info;

    explicit CardView(ActionDelegate& owner) : WorldPopup(owner, kTag) {}

    TouchClaim claimTouch(const Touch& touch) override;

protected:
    /// Between the widest row and each side of the frame: an item's rows keep more room than a skill's.
    static constexpr float kItemSide = 15;
    static constexpr float kSkillSide = 5;

    /// The room that is left free of rows.
    struct Margins {
        float bottom = 10;
        float top = 10;
        float side = kItemSide;
    };

    /// Replaces all that the view shows.
    void show(const Card& card, Vec2 point, const Margins& margins);
    /// Replaces all that the view shows with the rows alone, in a frame just high enough for them: no list, no
    /// margins above or below and no limit of height. A frame that cannot fit on the screen keeps its bottom on it.
    void showStill(const Card& card, Vec2 point, float side);

private:
    bool scrolls_ = false;
};

}  // namespace velor
