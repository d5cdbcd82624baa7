#include "views/misc/ads_gifttime.h"

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/strings.h"
#include "rules/attendance.h"
#include "views/common/design_point.h"
#include "views/common/reward_cell.h"

namespace velor {
namespace {

constexpr float kLeft = 15;
constexpr int kCellsPerRow = 10;
constexpr int kSecondsPerMinute = 60;
constexpr int kAttend = 1;

}  // namespace

AdsGifttime::AdsGifttime(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setWidePanel();
    addTitle(Text::Attendance);
    addCloseButton([this] {
        closeInfo();
        close();
    });
    const std::int64_t wait = player().currentChar->nextAttendanceTime - game().clock().now();
    addButton({.at = {400, 105}}, Text::Attendance, [this] { report(kAttend); }).setEnabled(wait <= 0);

    addCounts();
    addWait(wait);
    addPrizes();
    addSureReward();
}

void AdsGifttime::addCounts() {
    const CharObject& character = *player().currentChar;
    const bool vietnamese = player().isVietnamese();
    const std::string& title = text(Text::Attendance);
    addLine({kLeft, 425}, color::kGreen,
            formatText("%s: %d", vietnamese ? "Tổng số lần điểm danh" : title, character.adsWatched));
    addLine({kLeft, 400}, color::kGreen,
            formatText("%s: %d", vietnamese ? "Điểm danh hôm nay" : title + " today", character.attendanceCount));
}

void AdsGifttime::addWait(std::int64_t seconds) {
    const PlayerClass& words = player();
    if (seconds > 0) {
        addLine({kLeft, 375}, color::kRed,
                formatText(words.inLanguage("Lần kế tiếp: sau %d phút %d giây", "Next in %d min %d s"),
                           seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
        addLine(
            {kLeft, 350}, color::kRed,
            words.inLanguage("(Có thể lệch đôi chút theo giờ máy chủ)", "(The server's clock may shift it a little)"));
    } else {
        addLine({kLeft, 375}, color::kGreen,
                words.inLanguage("Đã có thể điểm danh nhận quà", "You can check in for your gift now"));
        addLine({kLeft, 350}, color::kRed,
                words.inLanguage("(Máy chủ sẽ kiểm tra lại giờ)", "(The server checks the time first)"));
    }
}

void AdsGifttime::addPrizes() {
    addHeading(320, player().inLanguage("Điểm danh lần thứ 5, 10... trong ngày có thể nhận",
                                        "Every 5th check-in of a day may bring"));
    int index = 0;
    for (const attendance::Prize& prize : attendance::kPrizes) {
        const ItemObjectOpen* definition = player().itemOpens.find(prize.itemId);
        auto& cell =
            menu().add<RewardCell>({.at = Vec2(35 + 42 * (index % kCellsPerRow), 285 - 60 * (index / kCellsPerRow))});
        cell.showItem(definition);
        cell.addChance(prize.chance);
        cell.setCallback([this, definition, &cell] {
            if (definition) owner().viewItemOpen(*definition, designPointOf(game(), cell), PreviewMode::Ranges);
        });
        ++index;
    }
}

void AdsGifttime::addSureReward() {
    addHeading(175, player().inLanguage("Mỗi lần chắc chắn nhận", "Every check-in brings"));
    addLine({kLeft, 150}, color::kWhite,
            formatText(player().inLanguage("Điểm danh để nhận %d xu + %d vàng?", "Check in for %d coins and %d gold?"),
                       attendance::kMoney, attendance::kGold));
    addLine({55, 125}, color::kWhite, text(Text::HonourPerVideo));
}

void AdsGifttime::addHeading(float y, std::string_view heading) {
    addSprite({.at = {115, y}}, "mvtitle.png").setScaleX(1.7f);
    addLine({kLeft, y}, color::kOrange, heading);
}

void AdsGifttime::addLine(Vec2 left, Color color, std::string_view line) {
    addLabel({.at = left, .z = 5, .anchor = anchor::kLeft, .color = color}, line)
        .shrinkToWidth(size().x - kLeft - left.x);
}

}  // namespace velor
