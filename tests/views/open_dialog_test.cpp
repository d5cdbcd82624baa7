/*
 * Opens dialogs on the title screen, taps their captions and checks what reaches the delegate. The
 * delegate is a strict mock, so a report that comes before its expectation is set, or once more
 * than expected, fails the test.
 */
#include "views/misc/open_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_control.h"
#include "core/game_layer.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "drive/setup.h"
#include "drive/survey.h"
#include "engine/stage.h"
#include "support/journey.h"

namespace velor {
namespace {

struct MockOwner : DialogDelegate {
    virtual ~MockOwner() = default;
    MOCK_METHOD(void, buttonDelegate, (DialogType, int, int), (override));
    MOCK_METHOD(void, closeDelegate, (DialogType), (override));
};

class Dialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(reachTitle(driver));
        game.screen<GameLayer>()->setEnablePopup(false);
    }

    void open(const DialogRequest& request) {
        OpenDialog::open(*game.screen(), game, game.player(), owner, request);
        driver.wait(0.5f);
    }

    Rect boxOf(std::string_view target) { return findSight(driver.stage().scene(), target).value().box; }

    // Declared before the driver and so destroyed after it, which keeps the delegate alive for as
    // long as the driver's screens.
    testing::StrictMock<MockOwner> owner;
    Driver driver;
    GameControl& game = driver.control();
};

TEST_F(Dialog, ReplacesTheLastOneAndAnswersOnce) {
    open({.text = "the first"});
    EXPECT_FALSE(driver.sees(game.getText(Text::Ok)));
    open({DialogType::MapTicket, kPrisonNotice, "the second", true, item::kChestKey});
    EXPECT_FALSE(driver.sees("the first"));

    EXPECT_CALL(owner, buttonDelegate(DialogType::MapTicket, 0, item::kChestKey));
    // Only the first Ok may answer. The second Ok and the Close still find their captions, but
    // must report nothing more.
    for (const Text caption : {Text::Ok, Text::Ok, Text::Close}) ASSERT_TRUE(driver.tap(game.getText(caption)));
    driver.wait(1);
}

TEST_F(Dialog, ReportsItsClosingOnlyWhenItIsOutOfSight) {
    open({.type = DialogType::Refusal, .text = "why", .confirm = true});
    for (const Text caption : {Text::Close, Text::Ok}) ASSERT_TRUE(driver.tap(game.getText(caption)));
    // No expectation is set yet, so a closing reported within this quarter second would fail.
    driver.wait(0.25f);
    EXPECT_CALL(owner, closeDelegate(DialogType::Refusal));
    driver.wait(1);
}

TEST_F(Dialog, ALongMessageStaysClearOfTheButtons) {
    std::string message;
    // Sixty words of eight characters make 480.
    for (int word = 0; word < 60; ++word) message += "lengthy ";
    open({.text = message});
    EXPECT_FALSE(boxOf("lengthy").intersects(boxOf(game.getText(Text::Close))));
}

}  // namespace
}  // namespace velor
