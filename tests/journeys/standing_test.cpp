// A player's standing on the real server: the leaderboard and the attendances.
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "support/online_journey.h"

namespace velor {
namespace {

constexpr Vec2 kAttendButton{434, 105};

class Standing : public OnlineJourney {
protected:
    // Each step builds on the one before, so the first failure is handed back and the rest are not
    // tried.
    testing::AssertionResult saveToNewAccount() {
        if (auto reached = reachList(); !reached) return reached;
        if (auto registered = registerAccount(); !registered) return registered;
        return upload();
    }
    void attend() {
        ASSERT_TRUE(play(formatText("service %d", serviceid::kAttendance)));
        driver.tap(kAttendButton);
        // The tap has to close the window; if it is still open, the button took no tap.
        ASSERT_FALSE(isOpen(WindowTag::Attendance)) << "the button is off";
        driver.wait(0.1f);
    }
};

TEST_F(Standing, AStrangerSeesAnUploadedHeroWithItsWeaponAndSkills) {
    ASSERT_TRUE(start(HeroClass::Knight, 123));
    const ItemPtr sword = game().newItem(item::kSetSword, {.noBag = true});
    sword->itemLocation = Location::WornByHero;
    sword->cell = slot::kWeapon;
    // Location and cell were set after the item was made, so its seal is renewed before it is worn
    // and uploaded.
    game().reseal(*sword);
    player().wornItems = {sword};
    learn(42, 17);
    // A copy, because the name is still needed after the first game has quit.
    const std::string swordName = player().itemOpens.find(sword->itemId)->name;
    ASSERT_TRUE(saveToNewAccount());
    driver.quit();

    // A second game on the same server, so what it shows of the hero, level 123 and skill level 17
    // included, has to come from the upload.
    Driver stranger({.server = url()});
    ASSERT_TRUE(plays(stranger, "start 1 50 1"));
    EXPECT_TRUE(plays(stranger, formatText(R"(tap @btitemepand.png
        tap @mvbuttondesicon3.png
        wait 0.1
        expect "123"
        tap "Info"
        expect "Level: 123"
        expect "17"
        tap 184 355
        expect "%s")",
                                           swordName)));
}

TEST_F(Standing, OnlyTheServersClockBringsTheNextAttendance) {
    ASSERT_TRUE(start(HeroClass::Knight, 60));
    ASSERT_TRUE(saveToNewAccount());
    ASSERT_TRUE(restart());
    const int money = character().money;
    attend();
    EXPECT_EQ(character().money, money + 20);
    // Kept for later, when the server's clock has to cover the same wait.
    const UnixTime wait = character().nextAttendanceTime - driver.clock().now();
    ASSERT_GT(wait, 60);

    // Only the device reaches the due time here. The server's clock stays behind, so money and
    // count must not change.
    driver.clock().set(character().nextAttendanceTime);
    attend();
    EXPECT_EQ(character().money, money + 20);
    EXPECT_EQ(character().adsWatched, 1);

    driver.clock().set(character().nextAttendanceTime);
    // Now the server passes the due time too, by one second. The second 20 is looked for after a
    // kill and a new launch, so it must have been stored.
    clock.advance(static_cast<double>(wait + 1));
    attend();
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(character().money, money + 40);
    EXPECT_EQ(character().adsWatched, 2);
}

}  // namespace
}  // namespace velor
