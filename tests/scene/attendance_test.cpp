/*
 * Drives the attendance window and its request through a running game while a scripted server
 * gives the answers. A test opens the window or sends the request directly, answers it with a list
 * of counts and times, and then looks at the hero's purse, bag and seal or at the drops on the
 * ground. Restarting the game in between shows what was really saved. Setting a character's field
 * by hand can break its seal, which is why several tests reseal before they go on.
 */
#include "rules/attendance.h"

#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/random.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "save/check_values.h"
#include "scene/windows/net_windows.h"
#include "support/inventory_journey.h"
#include "support/scripted_server.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kAccount = 12;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr Vec2 kAttendButton{434, 105};
constexpr Vec2 kCloseButton{490, 465};

// ScriptedServer comes first among the bases because serving() is called on it to build
// InventoryJourney, and bases are built in the order listed.
class Attendance : public ScriptedServer, public InventoryJourney {
protected:
    Attendance() : InventoryJourney(serving()) {}
    void SetUp() override {
        ASSERT_TRUE(startEmpty(HeroClass::Knight, 60));
        // The window opens only for the account that the character is bound to, so both get the
        // same number, and it is saved so that a restart keeps it.
        player().accountId = character().boundAccountId = kAccount;
        sealAfresh(character());
        game().saveIni();
        game().saveConfig();
    }

    void open() {
        viewAdsGifttime(scene());
        driver.step();
    }
    /// Asks, whatever the wait, and has the server answer with this list.
    void attend(std::string_view list) {
        // Goes past the window and its button, which would send nothing while the wait lasts.
        scene().actionDelegate(Action::Attendance, 1);
        answerLast(reply(300, list));
    }
    void emptyBag() {
        player().bagItems.clear();
        player().bagCells.fill(false);
    }
};

TEST_F(Attendance, PaysSavesAndThenMakesThePlayerWait) {
    const CharObject before = character();
    // Starts from a count other than zero, so that the zero after the answer shows a real reset.
    character().eventDrawCount = 50;
    game().resealCharacter();
    player().autoPlayMinutes = 300;
    open();
    driver.tap(kAttendButton);
    ASSERT_EQ(requests().size(), 1u);
    answerLast(reply(300, R"([{"ok":1,"ca":80,"c":4,"m":8190,"s":229445}])"));

    EXPECT_TRUE(worldAnswers());
    EXPECT_EQ(player().autoPlayMinutes, 0);
    EXPECT_EQ(character().merchantTime, 8190);
    EXPECT_EQ(character().nextAttendanceTime, driver.clock().now() + 125);

    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(character().money, before.money + 20);
    EXPECT_EQ(character().gold, before.gold + 3000);
    EXPECT_GT(character().honour, before.honour);
    EXPECT_EQ(character().eventDrawCount, 0);
    EXPECT_TRUE(player().archiOpens.find(20)->isDone);
    EXPECT_FALSE(player().archiOpens.find(21)->isDone);

    // Puts the clock at exactly 125 seconds before the next turn, however long the restart took,
    // and the window shows that as 2 minutes 5 seconds.
    driver.clock().set(character().nextAttendanceTime - 125);
    open();
    ASSERT_TRUE(
        play("expect \"Attendance: 80\"\nexpect \"Attendance (day): 4\"\nexpect \"Next to: 2 minutes 5 seconds\""));
    driver.tap(kAttendButton);
    // The count is still 1: the tap during the wait sent nothing. At the very second the wait
    // ends, the next tap brings it to 2.
    EXPECT_EQ(requests().size(), 1u);
    driver.tap(kCloseButton);
    driver.clock().set(character().nextAttendanceTime);
    open();
    driver.tap(kAttendButton);
    EXPECT_EQ(requests().size(), 2u);
}

// The honour that the two offers promise is what the grant pays: one point to five.
TEST_F(Attendance, BothOffersPromiseTheHonourThatTheyPay) {
    open();
    ASSERT_TRUE(play("expect \"Honour: +1->5 points\""));
    driver.tap(kCloseButton);

    character().merchantMap = 1;
    game().resealCharacter();
    cityVideoCallback(scene());
    driver.step();
    ASSERT_TRUE(isOpen(WindowTag::VideoOffer));
    EXPECT_TRUE(driver.sees("Honour: +1->5 points"));

    const int before = character().honour;
    attend(R"([{"ok":1,"ca":3,"c":1,"m":0,"s":600}])");
    EXPECT_TRUE(worldAnswers());
    EXPECT_THAT(character().honour - before, testing::AllOf(testing::Ge(1), testing::Le(5)));
}

// Every line of the window, waiting or not, in either language.
TEST_F(Attendance, TheWindowTellsTheCountsAndTheWaitInThePlayersLanguage) {
    struct Case {
        int language;
        std::int64_t wait;
        std::vector<std::string> lines;
    };
    const Case cases[]{
        {PlayerClass::kEnglish,
         125,
         {"Attendance: 7", "Attendance (day): 2", "Next to: 2 minutes 5 seconds",
          "(May not be exact, depends on server time )", "Attendance on the day of 5, 10...confirmation",
          "Every time definitely receive", "Attend attendance to get 20 coins + 3000 silver?", "Honour: +1->5 points"}},
        {PlayerClass::kEnglish, 0, {"Can take attendance to receive gifts", "(Depends on checking the server time)"}},
        {PlayerClass::kVietnamese,
         1,
         {"Lượt điểm danh tổng: 7", "Lượt điểm danh trong ngày: 2", "Lần kế tiếp: 0 phút 1 giây",
          "(Có thể không chính xác phụ thuộc thời gian máy chủ)", "Điểm danh trong ngày mốc 5, 10...xác xuất nhận",
          "Mỗi lần chắc chắn nhận", "Điểm danh để nhận 20 xu + 3000 bạc?", "Vinh dự: +1->5 điểm"}},
        {PlayerClass::kVietnamese, 0, {"Có thể điểm danh nhận quà", "(Còn phụ thuộc kiểm tra thời gian máy chủ)"}},
    };
    for (const Case& each : cases) {
        player().languageCode = each.language;
        game().saveConfig();
        // The language is saved first, because the restart reads it back from the settings.
        ASSERT_TRUE(restart());
        character().adsWatched = 7;
        character().attendanceCount = 2;
        // A wait of 0 puts the next turn at this very moment, which already counts as open.
        character().nextAttendanceTime = driver.clock().now() + each.wait;
        game().resealCharacter();
        open();
        for (const std::string& line : each.lines) EXPECT_TRUE(driver.sees(line)) << line;
        driver.tap(kCloseButton);
    }
}

TEST_F(Attendance, NeedsTheCharactersOwnAccountAndFiveFreeCells) {
    player().accountId = kAccount + 1;
    open();
    EXPECT_FALSE(isOpen(WindowTag::Attendance));
    player().accountId = kAccount;

    // Four comes first, because requests add up: after the request sent with five free cells the
    // count would no longer be 0.
    for (const int freeCells : {4, 5}) {
        player().bagCells.fill(true);
        std::fill_n(player().bagCells.begin(), freeCells, false);
        open();
        driver.tap(kAttendButton);
        EXPECT_EQ(requests().size(), freeCells == 5 ? 1u : 0u);
        EXPECT_TRUE(worldAnswers());
    }
}

TEST_F(Attendance, StoresTheCountsOfARefusalAndIgnoresAnAnswerWithoutThem) {
    const int money = character().money;
    // The ok here is a string and not the number 1, which makes it a refusal: the counts are
    // stored, but nothing is paid or drawn even though 5 is a fifth.
    attend(R"([{"ok":"1","ca":7,"c":5,"m":2147483647,"s":-2147483648}])");
    EXPECT_EQ(character().nextAttendanceTime, 0u);
    // None of these is a list that starts with the counts, so the stored 7 and 5 must survive
    // them.
    for (const char* list : {"[]", "{}", "3", R"([1,{"ok":1}])"}) attend(list);

    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(character().adsWatched, 7);
    EXPECT_EQ(character().attendanceCount, 5);
    EXPECT_EQ(character().money, money);
    EXPECT_TRUE(player().bagItems.empty());
}

TEST_F(Attendance, DoesNotHealABrokenSeal) {
    ++character().cpb1;
    attend(R"([{"ok":1,"ca":7,"c":1}])");
    EXPECT_FALSE(game().isCharacterSealed());
    EXPECT_EQ(character().adsWatched, 0);
}

TEST_F(Attendance, LeavesAHeroWithAFullPurseSealed) {
    // With the gold at its limit, the 3000 that the answer pays must not leave the balance and the
    // seal at odds.
    ASSERT_TRUE(game().earn(WalletKind::Gold, kMost));
    attend(R"([{"ok":1,"ca":1,"c":1}])");
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Attendance, DrawsPrizesOnEveryFifthOfTheDayOnly) {
    for (int today = 1; today <= 30; ++today) {
        const std::size_t before = player().bagItems.size();
        attend(formatText(R"([{"ok":1,"ca":%d,"c":%d}])", today + 1, today));
        // A fifth may win nothing, so only the other days are pinned; the six fifths up to 30 must
        // win something between them.
        EXPECT_TRUE(today % 5 == 0 || player().bagItems.size() == before) << today;
    }
    const std::size_t won = player().bagItems.size();
    EXPECT_GT(won, 0u);
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(player().bagItems.size(), won);
}

TEST_F(Attendance, PrizesThatFindNoRoomByTheTimeOfTheAnswerFallAtTheHerosFeet) {
    std::vector<int> fallen;
    // One draw may come up empty, so up to ten are made, until something falls.
    for (int today = 5; today <= 50 && fallen.empty(); today += 5) {
        emptyBag();
        scene().actionDelegate(Action::Attendance, 1);
        // The bag fills while the server thinks.
        fillBagFreeing([](int, int) { return false; });
        const std::size_t items = player().bagItems.size();
        answerLast(reply(300, formatText(R"([{"ok":1,"ca":%d,"c":%d}])", today + 1, today)));
        EXPECT_EQ(player().bagItems.size(), items);
        for (const Drops::Drop& drop : scene().world().drops.all()) fallen.push_back(drop.item->itemId);
    }
    ASSERT_THAT(fallen, testing::Not(testing::IsEmpty()));
    EXPECT_LE(fallen.size(), 3u);
    EXPECT_TRUE(game().isCharacterSealed());

    emptyBag();
    // A copy, since picking a drop up may take it off the world's list while the loop runs.
    const std::vector<Drops::Drop> drops = scene().world().drops.all();
    for (const Drops::Drop& drop : drops) {
        EXPECT_TRUE(game().isSealed(*drop.item));
        EXPECT_LT(glm::distance(drop.spot, scene().world().map.heroActor->position()), 100.0f);
        EXPECT_TRUE(scene().world().drops.checkGetItem(drop.spot));
    }
    std::vector<int> picked;
    for (const ItemPtr& item : player().bagItems) picked.push_back(item->itemId);
    EXPECT_THAT(picked, testing::UnorderedElementsAreArray(fallen));
}

TEST_F(Attendance, PrizesComeAtMostThreeAtATimeAndTheRareOnesOnlyInPace) {
    SeededRandom random(3);
    character().adsWatched = 5;
    std::map<int, int> wins;
    std::set<int> keyMaps;
    std::size_t most = 0;
    for (int round = 0; round < 1000; ++round) {
        emptyBag();
        const std::vector<NewItem> prizes = attendance::drawPrizes(player(), random);
        most = std::max(most, prizes.size());
        for (const auto& [prize, inBag] : prizes) {
            ASSERT_TRUE(inBag);
            ASSERT_TRUE(game().isSealed(*prize));
            ++wins[prize->itemId];
            if (prize->itemId == item::kChestKey) keyMaps.insert(prize->lineValue(1));
        }
    }
    EXPECT_EQ(most, 3u);
    // Must come before the lookup below, since operator[] would add a missing key and could make
    // the count right by accident.
    EXPECT_EQ(wins.size(), 10u);
    EXPECT_NEAR(wins[item::kChestKey], 400, 50);
    EXPECT_THAT(keyMaps, testing::ElementsAre(111, 112, 113, 114));

    character().itp1 = 5;
    // Stops at the first draw that moves the value off 5. If none did in 1000 rounds, 5 would fail
    // the range check; 85 to 104 is a rise of 80 to 99.
    for (int round = 0; round < 1000 && character().itp1 == 5; ++round) {
        emptyBag();
        attendance::drawPrizes(player(), random);
    }
    EXPECT_THAT(character().itp1, testing::AllOf(testing::Ge(85), testing::Le(104)));
}

}  // namespace
}  // namespace velor
