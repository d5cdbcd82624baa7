#pragma once

#include "views/common/sealed.h"
#include "views/smith/chance/blessing_reels.h"
#include "views/world_popup.h"

namespace velor {

class RewardCell;

/// The blessing ("chúc phúc") reels: one draw for each opening. Closing forfeits unclaimed prizes, and the cool-down
/// stays.
class ChucphucView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Blessing;

    explicit ChucphucView(ActionDelegate& owner);

private:
    struct RewardSlot {
        Sealed<BlessingPrize> prize;
        RewardCell* button = nullptr;

        /// Whether the slot holds a prize that was won, and not edited since.
        bool pays() const { return prize->itemId != 0 && prize.holds(); }
    };

    void addDial();
    void addSlots();

    void menuOpenCallback();
    void updateSecond();
    void evaluateStop();
    void menuGetCallback();
    /// Whether the prizes shown would all find room in the bag, in the order in which they are given.
    bool prizesFit() const;
    /// Gives the number of prizes.
    int givePrizes();
    void preview(const RewardSlot& slot);

    void enableButtons(bool spin, bool claim);
    void showPoints();
    void showCoolDown();
    void showStatus(std::string_view status);

    Sealed<Needle> needle_;
    Sealed<BlessingDraw> draw_;
    int pointsAtOpen_;
    std::array<RewardSlot, kBlessingSlots> rewardSlots_;
    std::array<Sprite*, kDial.size()> highlightIcons_{};
    Sprite* needleSprite_ = nullptr;
    Label* pointsLabel_ = nullptr;
    Label* statusLabel_ = nullptr;
    Button* spinButton_ = nullptr;
    Button* claimButton_ = nullptr;
};

}  // namespace velor
