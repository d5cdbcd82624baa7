// What comes before the world, and the windows that need an account.
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "drive/setup.h"
#include "engine/strings.h"
#include "gallery.h"
#include "scene/windows/net_windows.h"

namespace velor {
namespace {

TEST_P(Gallery, Screens) {
    // The wait is short so that the picture is taken before the title replaces the loading screen.
    shoot("screens/loading", 0.1f);
    ASSERT_TRUE(reachTitle(driver));
    shoot("screens/title", 3);
    ASSERT_TRUE(play("tap @btoption12.png"));
    shoot("screens/language");

    // Leaves the language choice by starting over from the title.
    driver.launch();
    ASSERT_TRUE(reachTitle(driver));
    ASSERT_TRUE(play("tap @btplaygo.png"));
    shoot("screens/list_empty");
    press(Text::Create);
    for (const HeroClass heroClass : kHeroClasses) {
        ASSERT_TRUE(driver.tap(player().heroOpens.find(heroClass)->name));
        shoot(formatText("screens/creation_%d", heroClass), 1.5f);
    }
    // Enters a name and confirms it, so that the list shown next has a hero to display and to
    // delete.
    ASSERT_TRUE(play("tap 400 30\ntype Aldric\ntap 550 30"));
    shoot("screens/list");
    press(Text::Delete);
    shoot("screens/list_delete");
}

TEST_P(Gallery, Account) {
    ASSERT_TRUE(startVeteran(HeroClass::Mage, 120));
    player().hero().masterTier = 2;
    // The tier was changed directly, so the character is resealed before the scene is left for the
    // hero list.
    game().resealCharacter();
    scene().cityCloseCallback();
    shoot("screens/list_veteran", 1);
    press(Text::Account);
    shoot("screens/account_log_in");
    // Switches to registering, then fills in the user name and the same password twice.
    ASSERT_TRUE(play("tap 302 175\ntap 400 300\ntype traveller\ntap 400 260\ntype s3cret\ntap 400 220\ntype s3cret"));
    shoot("screens/account_register");
    press(Text::Register);
    shoot("screens/account_signed_in");
    press(Text::Save);
    shoot("screens/account_upload");
    press(Text::Ok);

    // With the account signed in and the hero uploaded, the game goes back into the world, from
    // which the attendance and ranking windows are opened.
    ASSERT_TRUE(restart());
    ASSERT_TRUE(play(formatText("wait 6\nservice %d", serviceid::kAttendance)));
    shoot("windows/attendance");
    closeWindows();
    menuRankCallback(scene());
    shoot("windows/rankings");
    ASSERT_TRUE(driver.tap(game().getText(Text::Info)));
    shoot("windows/ranked_hero");
}

}  // namespace
}  // namespace velor
