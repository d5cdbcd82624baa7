// An account's whole life, by touch and against the real server.
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "engine/files.h"
#include "net/cloud_copy.h"
#include "rules/belongings.h"
#include "save/file_names.h"
#include "support/online_journey.h"

namespace velor {
namespace {

class Account : public OnlineJourney {
protected:
    // A new device is an empty save folder with the same server behind it. The folder of the old
    // one is left as it was.
    testing::AssertionResult moveToNewDevice() {
        driver.options().saves = newDevice_.path();
        driver.launch();
        return reachList();
    }
    testing::AssertionResult redeem(std::string_view code) {
        return play(formatText("service %d\nwait 0.5\ntap 390 215\ntype %s\ntap \"OK\"\nwait 0.1",
                               serviceid::kOnlineGiftCode, code));
    }
    // Expects the window that asks for the password to be open already, so it can be called again
    // after a refusal.
    testing::AssertionResult deleteAccount(std::string_view password) {
        return play(formatText("tap 400 215\ntype %s\ntap 340 175\nwait 0.1", password));
    }

    TemporaryFolder newDevice_;
};

TEST_F(Account, CarriesACharacterToAnotherDeviceUntilItIsDeleted) {
    addGift("AUTUMN\t0\t0\t100\t0\t679\t0\t0");
    ASSERT_TRUE(start(HeroClass::Archer, 77));
    give(item::kSureStone);
    // The count and the bow's name are copied now, because the launches below replace the player
    // they are read from.
    const int stones = countInBag(player(), item::kSureStone);
    const std::string bow = player().itemOpens.find(item::kStarterBow)->name;
    ASSERT_TRUE(reachList());
    ASSERT_TRUE(registerAccount());
    ASSERT_TRUE(upload());
    EXPECT_EQ(character().boundAccountId, 1);

    ASSERT_TRUE(moveToNewDevice());
    // The assertion holds when the taps could be made, not when the password was right. The
    // refusal is read from the screen.
    ASSERT_TRUE(logIn("not mine"));
    EXPECT_TRUE(driver.sees("Wrong user name or password"));
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(enterWorld());
    ASSERT_TRUE(inWorld());
    EXPECT_EQ(character().hero.level, 77);
    EXPECT_EQ(countInBag(player(), item::kSureStone), stones);

    // Finds the uploaded hero through the windows, checks the level and the bow it wears, and then
    // launches and resumes to be back in the world.
    ASSERT_TRUE(play(formatText(R"(tap @btitemepand.png
        tap @mvbuttondesicon3.png
        wait 0.1
        tap "Info"
        expect "Level: 77"
        tap 184 355
        expect "%s"
        launch
        resume)",
                                bow)));

    ASSERT_TRUE(redeem("AUTUMN"));
    // The second try must be refused, and the single drill counted below shows that it gave
    // nothing.
    ASSERT_TRUE(redeem("AUTUMN"));
    EXPECT_TRUE(driver.sees("This gift code has been used"));
    EXPECT_EQ(countInBag(player(), item::kDrill), 1);
    ASSERT_TRUE(play(formatText("service %d\ntap 434 105\nwait 0.1", serviceid::kAttendance)));
    EXPECT_EQ(character().money, 200 + 100 + 20);
    EXPECT_TRUE(worldAnswers());

    ASSERT_TRUE(reachList());
    ASSERT_TRUE(play("tap \"Account\"\nwait 0.5\ntap \"Delete account\"\nwait 0.5"));
    // A wrong password comes first and must leave the account alone, or the right one would have
    // nothing to delete.
    ASSERT_TRUE(deleteAccount(std::string(kPassword) + "x"));
    EXPECT_TRUE(driver.sees("The password entered is not valid"));
    ASSERT_TRUE(deleteAccount(kPassword));
    EXPECT_FALSE(driver.sees("Tester"));
    EXPECT_FALSE(driver.files().exists(save_file::bag(1)));

    // After a fresh launch the slot must still be empty, and logging in with the deleted account
    // must not succeed.
    driver.launch();
    ASSERT_TRUE(reachList());
    EXPECT_TRUE(player().characters[0].isEmpty());
    ASSERT_TRUE(logIn());
    EXPECT_FALSE(player().accountSaved);
}

TEST_F(Account, AHeroThatTheGameRefusesNeverReachesAnotherDevice) {
    ASSERT_TRUE(start(HeroClass::Archer, 30));
    ASSERT_TRUE(reachList());
    ASSERT_TRUE(registerAccount());
    const std::string quests = driver.files().read(save_file::quests(1)).value();
    // Half a quest file cannot be read as a whole one, so the upload has to be refused on the
    // device.
    driver.files().write(save_file::quests(1), quests.substr(0, quests.size() / 2));
    ASSERT_TRUE(upload());
    EXPECT_TRUE(driver.sees("Not saved: the data of Tester is not valid"));
    // As an older game would have sent it
    game().saveDataOnline(collectCloudSave(game(), player(), 0));
    ASSERT_TRUE(play("wait 1"));

    driver.options().saves = newDevice_.path();
    driver.launch();
    // The second device gets a hero of its own, so there is something to lose if the broken copy
    // were let in.
    ASSERT_TRUE(start(HeroClass::Mage, 12));
    ASSERT_TRUE(reachList());
    // Taken just before logging in, and compared in full afterwards. A file that does not exist is
    // kept as an empty optional, so one that newly appears is noticed too.
    const std::map<std::string, std::optional<std::string>> kept = {
        {save_file::kCharacters, driver.files().read(save_file::kCharacters)},
        {save_file::quests(1), driver.files().read(save_file::quests(1))}};
    ASSERT_TRUE(logIn());
    EXPECT_TRUE(driver.sees("[DATASV001]"));
    for (const auto& [name, text] : kept) EXPECT_EQ(driver.files().read(name), text) << name;
    // Starting again shows that the hero kept on disk can still be played, beyond its files being
    // unchanged.
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().hero.heroClass, HeroClass::Mage);
    EXPECT_EQ(character().hero.level, 12);
}

TEST_F(Account, LoggingOutClearsTheDeviceAndLoggingInBringsAllBack) {
    ASSERT_TRUE(start(HeroClass::Mage, 30));
    // Saves an empty chest, so that its file exists and goes along with the upload.
    game().saves().saveChest(Location::SharedChest, {});
    ASSERT_TRUE(reachList());
    ASSERT_TRUE(registerAccount());
    const std::string sharedChest = save_file::chest(1, Location::SharedChest);
    const std::string stored = game().saves().readFile(sharedChest);
    ASSERT_TRUE(upload("Log out"));
    EXPECT_TRUE(player().characters[0].isEmpty());
    EXPECT_EQ(player().password, "");

    // Blanks the file, so that finding the stored text again can only be the work of the login.
    game().saves().writeFile(sharedChest, "");
    ASSERT_TRUE(logIn());
    EXPECT_EQ(game().saves().readFile(sharedChest), stored);
    // Launching reads the hero back from its files, so the binding checked next is the saved one
    // and not what the login left in memory.
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    EXPECT_EQ(character().boundAccountId, player().accountId) << "it was uploaded before it was bound";
    EXPECT_EQ(player().userName, kUser);
}

}  // namespace
}  // namespace velor
