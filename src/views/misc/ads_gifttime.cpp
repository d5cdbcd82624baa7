/*
 * Lays out the attendance popup once, from the character's counters and the clock at the moment of
 * opening. The constructor works out a single wait in seconds, which decides both whether the
 * button is on and which wording `addWait` shows, so the two agree. Nothing here counts down or
 * hands out a prize: pressing the button only reports the request. Text goes through `addLine`,
 * which fits it to the window.
 */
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
// `addSureReward` spells out 20 and 3000 in the text of both languages. Changing either constant
// stops the build here until those sentences are changed as well.
static_assert(attendance::kMoney == 20 && attendance::kGold == 3000, "the offer's line names what is paid");

}  // namespace

AdsGifttime::AdsGifttime(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setWidePanel();
    addTitle(Text::Attendance);
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // Zero or less means that the next attendance is already due. The value is not renewed while
    // the window stays open, so a button that starts disabled stays so until the window is opened
    // again.
    const std::int64_t wait = player().currentChar->nextAttendanceTime - game().clock().now();
    addButton({.at = {400, 105}}, Text::Attendance, [this] { report(kAttend); }).setEnabled(wait <= 0);

    addCounts();
    addWait(wait);
    addPrizes();
    addSureReward();
}

void AdsGifttime::addCounts() {
    const CharObject& character = *player().currentChar;
    const std::string& title = text(Text::Attendance);
    const bool vietnamese = player().isVietnamese();
    addLine({kLeft, 425}, color::kGreen,
            vietnamese ? formatText("Lượt điểm danh tổng: %d", character.adsWatched)
                       : formatText("%s: %d", title, character.adsWatched));
    addLine({kLeft, 400}, color::kGreen,
            vietnamese ? formatText("Lượt điểm danh trong ngày: %d", character.attendanceCount)
                       : formatText("%s (day): %d", title, character.attendanceCount));
}

void AdsGifttime::addWait(std::int64_t seconds) {
    const PlayerClass& words = player();
    if (seconds > 0) {
        // Minutes are not split into hours: 125 seconds read as 2 minutes 5 seconds, and 7200 as
        // 120 minutes 0 seconds.
        addLine({kLeft, 375}, color::kRed,
                formatText(words.inLanguage("Lần kế tiếp: %d phút %d giây", "Next to: %d minutes %d seconds"),
                           seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
        addLine({kLeft, 350}, color::kRed,
                words.inLanguage("(Có thể không chính xác phụ thuộc thời gian máy chủ)",
                                 "(May not be exact, depends on server time )"));
    } else {
        addLine({kLeft, 375}, color::kGreen,
                words.inLanguage("Có thể điểm danh nhận quà", "Can take attendance to receive gifts"));
        addLine(
            {kLeft, 350}, color::kRed,
            words.inLanguage("(Còn phụ thuộc kiểm tra thời gian máy chủ)", "(Depends on checking the server time)"));
    }
}

void AdsGifttime::addPrizes() {
    addHeading(320, player().inLanguage("Điểm danh trong ngày mốc 5, 10...xác xuất nhận",
                                        "Attendance on the day of 5, 10...confirmation"));
    int index = 0;
    for (const attendance::Prize& prize : attendance::kPrizes) {
        const ItemObjectOpen* definition = player().itemOpens.find(prize.itemId);
        // Ten cells to a row, 42 points apart, with rows 60 apart to leave room for the chance:
        // index 12 lands at x = 35 + 84 = 119 and y = 285 - 60 = 225.
        auto& cell =
            menu().add<RewardCell>({.at = Vec2(35 + 42 * (index % kCellsPerRow), 285 - 60 * (index / kCellsPerRow))});
        cell.showItem(definition);
        cell.addChance(prize.chance);
        // A prize without a definition keeps its cell and its chance, but a tap on it does
        // nothing. The pointer is captured by value because the loop variable is gone by the time
        // of the tap.
        cell.setCallback([this, definition, &cell] {
            if (definition) owner().viewItemOpen(*definition, designPointOf(game(), cell), PreviewMode::Ranges);
        });
        ++index;
    }
}

void AdsGifttime::addSureReward() {
    addHeading(175, player().inLanguage("Mỗi lần chắc chắn nhận", "Every time definitely receive"));
    addLine(
        {kLeft, 150}, color::kWhite,
        player().inLanguage("Điểm danh để nhận 20 xu + 3000 bạc?", "Attend attendance to get 20 coins + 3000 silver?"));
    addLine({55, 125}, color::kWhite, formatText("%s: +1->5 %s", text(Text::Honour), text(Text::PointsUnit)));
}

void AdsGifttime::addHeading(float y, std::string_view heading) {
    addSprite({.at = {115, y}}, "mvtitle.png").setScaleX(1.7f);
    addLine({kLeft, y}, color::kOrange, heading);
}

void AdsGifttime::addLine(Vec2 left, Color color, std::string_view line) {
    // Leaves the same margin on the right as `kLeft` gives on the left: a line starting at 15 may
    // take the window's width less 30, one starting at 55 the width less 70.
    addLabel({.at = left, .z = 5, .anchor = anchor::kLeft, .color = color}, line)
        .shrinkToWidth(size().x - kLeft - left.x);
}

}  // namespace velor
