#pragma once

#include "views/common/sealed.h"
#include "views/smith/chance/treasure_wheel.h"
#include "views/world_popup.h"

namespace velor {

/// The treasure wheel ("bát bảo", the eight treasures). Closing it forfeits an unclaimed run.
class BatbaoView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::TreasureWheel;

    explicit BatbaoView(ActionDelegate& owner);

private:
    void addCells();
    void addRampart();
    void addButtons();

    /// Tells the player when the run has been tampered with.
    bool verifyRun();
    /// Chooses the stake.
    void menuTabCallback(int tab);
    void menuOpenCallback();
    /// Pays the stake ("quay": to spin).
    bool beginQuay();
    void updateSecond();
    void evaluateStop();
    /// Claim the run: as points, or as an item.
    void menuGet1Callback();
    void menuGet2Callback();
    void openChest();
    /// Puts the prize into the bag and gives the words for it; empty when it cannot be made.
    std::string givePrize(int itemId);
    void finishQuay(std::string_view message);

    /// Shows the player's points, and allows a spin if they cover the stake ("chiến lũy": rampart).
    void updateChienluy();
    /// Brings the rims, the level marker and the claim buttons up to date.
    void showRun();
    void showMessage(std::string_view message);

    Sealed<WheelRun> run_;
    WheelSpin spin_;
    ChoiceGroup tabs_;
    std::array<Sprite*, kWheelCells.size()> rims_{};
    std::array<Label*, kTopRampart> rampartLabels_{};
    Sprite* highlight_ = nullptr;
    Sprite* levelMarker_ = nullptr;
    Label* pointsLabel_ = nullptr;
    Label* message_ = nullptr;
    Button* spinButton_ = nullptr;
    Button* pointsButton_ = nullptr;
    Button* itemButton_ = nullptr;
};

}  // namespace velor
