#pragma once

#include <vector>

#include "views/world_popup.h"

namespace velor {

class ListApp;
class RewardCell;
struct ArchiObjectOpen;

/// Lists the achievements, shows one of them, and pays a completed one's rewards once.
class ArchiView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::Achievements;

    explicit ArchiView(ActionDelegate& owner);

    /// Shows that achievement.
    void setUpdateArchi(int id);

private:
    void addDetails();
    void openlistmap();
    void addShopItem(const ArchiObjectOpen& achievement);
    void showRewards(const ArchiObjectOpen& achievement);
    const ItemObjectOpen* rewardIn(const RewardCell& cell) const;
    void menuItemCallback(const RewardCell& cell);

    /// Claims that achievement.
    void receiveUpdateArchi(int id);
    /// Whether the shown rewards would all find room in the bag, in the order in which they are given.
    bool rewardsFit() const;
    /// False when it has come upon edited data.
    bool giveItems(const ArchiObjectOpen& achievement);
    void markClaimed(ArchiObjectOpen& achievement);

    ListApp* list_ = nullptr;
    Button* claimButton_ = nullptr;
    Label* name_ = nullptr;
    Label* gold_ = nullptr;
    Sprite* goldIcon_ = nullptr;
    Label* status_ = nullptr;
    std::vector<RewardCell*> cells_;
    int shownId_ = 0;
};

}  // namespace velor
