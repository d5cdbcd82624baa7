#pragma once

#include "views/common/sealed.h"
#include "views/common/work_panel.h"
#include "views/smith/chance/lucky_sticks.h"

namespace velor {

/// The lucky-stick ("xăm") draw, which pays honour. Closing it forfeits a running draw or an unclaimed reward.
class XamView : public WorkPanel {
public:
    static constexpr WindowTag kTag = WindowTag::LuckySticks;

    explicit XamView(ActionDelegate& owner);

private:
    bool accepts(const ItemObject& item, const ItemObjectOpen& definition) override;
    bool checkItem() override;

    void addLabels();
    /// The sticks that the next draw takes.
    ItemList sticksOnTable() const;
    void menuOpenCallback();
    void startDraw();
    void updateSecond();
    void showHits();
    void claimReward();
    void showDigits();
    /// Shows the score ("danh vọng trúng": the honour won).
    void updateDanhvongTrung(int score);

    Sealed<StickDraw> draw_;
    std::array<Label*, kStickDigits> digitLabels_{};
    std::array<Label*, kMostSticks> stickLabels_{};
    Label* scoreLabel_ = nullptr;
    Button* drawButton_ = nullptr;
};

}  // namespace velor
