/*
 * Puts characters through the gate that decides whether they may be played, and compares its
 * verdicts. SetUp() creates a hero whose files and check values are in order; a test then alters
 * its fields, the player's dates or the files, and pass() turns the outcome of passGate() into a
 * word. Which check values are renewed after a change decides which rule is met: with all of them
 * fresh, the limits of play must refuse; with some left stale, the marks of an edit must. The
 * visit keeps what was answered from one pass to the next.
 */
#include "screens/characters/play_gate.h"

#include <gtest/gtest.h>

#include "app/game_control.h"
#include "core/ids/texts.h"
#include "drive/setup.h"
#include "engine/files.h"
#include "rules/belongings.h"
#include "save/check_values.h"
#include "save/date_window.h"
#include "save/file_names.h"
#include "screens/characters/slots.h"
#include "support/journey.h"

namespace velor {
namespace {

/// A new mage in slot 1, about to be played.
class PlayGate : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(reachTitle(driver));
        // createHero() is given no slot and fills the one currentChar points to, so this comes
        // first.
        player.currentChar = &player.characters[0];
        ASSERT_TRUE(createHero(game, player, HeroClass::Mage, "Arwen"));
    }

    CharObject& character() { return *player.currentChar; }

    /// The verdict in a word, or the text of any other dialog.
    std::string pass() {
        // Cleared beforehand, so that a true value afterwards can only come from this pass.
        player.playerLoaded = false;
        const GateVerdict verdict = passGate(game, player, visit);
        // The player must be loaded exactly when the character is admitted. A refusal or a
        // question to the server may not leave the flag set.
        EXPECT_EQ(std::exchange(player.playerLoaded, false), std::holds_alternative<Admitted>(verdict));
        const auto* dialog = std::get_if<DialogRequest>(&verdict);
        if (!dialog) return std::holds_alternative<Admitted>(verdict) ? "admitted" : "asks the server";

        // Only the prompt to sign in offers a choice; other dialogs just inform.
        EXPECT_EQ(dialog->confirm, dialog->type == DialogType::AccountPrompt);
        if (dialog->text == game.getText(Text::InvalidData)) return "invalid";
        if (dialog->text == game.getText(Text::CannotPlayNow)) return "barred";
        return dialog->text == game.getText(Text::SignInToPlay) ? "prompt" : dialog->text;
    }

    // The change is a plain function pointer, so the lambdas in the tables cannot capture
    // anything.
    struct Case {
        const char* name;
        void (*change)(CharObject&);
        const char* verdict;
    };

    /// Each case starts from the same character; `seal` then runs on the changed one.
    void expectVerdicts(void (*seal)(CharObject&), std::initializer_list<Case> cases) {
        // A copy by value, put back before each row and once more at the end, so that a second
        // call in the same test starts from the unaltered hero too.
        const CharObject fresh = character();
        for (const Case& row : cases) {
            character() = fresh;
            row.change(character());
            // Sealing has to follow the change. The other way round, each row would be refused as
            // an edit, whatever its values.
            seal(character());
            EXPECT_EQ(pass(), row.verdict) << row.name;
        }
        character() = fresh;
    }

    // The two references below are bound through the driver, so it has to be declared before them.
    Driver driver;
    GameControl& game = driver.control();
    PlayerClass& player = game.player();
    ListVisit visit;
};

void rise(CharObject& c, int level, int resets, int tier) {
    c.hero.level = level;
    c.hero.resets = resets;
    c.hero.masterTier = tier;
}

TEST_F(PlayGate, HoldsASealedCharacterToWhatPlayCanReach) {
    using C = CharObject&;
    // All check values are renewed here, so the value itself must bring the refusal. Pairs of rows
    // mark a limit from both sides: 80 resets pass with tier 0 but 81 fail with tier 2, and 3100
    // money passes where 3101 fails. Holding 4095 in cno, dataVersion or cact gives a different
    // answer, "barred".
    expectVerdicts(sealAfresh,
                   {{"at every limit", [](C c) { rise(c, 300, 300, 3); }, "admitted"},
                    {"level", [](C c) { rise(c, 301, 0, 0); }, "invalid"},
                    {"resets", [](C c) { rise(c, 1, 301, 3); }, "invalid"},
                    {"tier", [](C c) { rise(c, 1, 0, 4); }, "invalid"},
                    {"80 resets need no tier", [](C c) { rise(c, 1, 80, 0); }, "admitted"},
                    {"81 need the last", [](C c) { rise(c, 1, 81, 2); }, "invalid"},
                    {"every point spent",
                     [](C c) {
                         // These add up to 12250, all that level 100 with 80 resets allows. The
                         // next case has 12251.
                         rise(c, 100, 80, 0), c.hero.spentPoints = {12000, 200, 0, 50};
                     },
                     "admitted"},
                    {"one point more",
                     [](C c) {
                         rise(c, 100, 80, 0), c.hero.spentPoints = {12000, 200, 1, 50};
                     },
                     "invalid"},
                    {"points hidden by a negative",
                     [](C c) {
                         // The sum is 0, so the total alone would let this through; each entry has
                         // to be checked for its sign.
                         c.hero.spentPoints = {900, -900, 0, 0};
                     },
                     "invalid"},
                    {"points hidden by overflow",
                     [](C c) {
                         // INT_MAX twice plus 2 is 4294967296, which wraps to 0 in 32 bits. The
                         // sum must be taken in a wider type or checked as it grows.
                         c.hero.spentPoints = {INT_MAX, INT_MAX, 2, 0};
                     },
                     "invalid"},
                    {"money as granted", [](C c) { c.cc50 = 2, c.adsWatched = 5, c.money = 3100; }, "admitted"},
                    {"more money", [](C c) { c.cc50 = 2, c.adsWatched = 5, c.money = 3101; }, "invalid"},
                    {"attendance has a ceiling", [](C c) { c.adsWatched = 1000, c.money = 8001; }, "invalid"},
                    {"an older version's money", [](C c) { c.dataVersion = 36029, c.money = 8000; }, "admitted"},
                    {"an account's money", [](C c) { c.boundAccountId = 7, c.money = 1'000'000; }, "admitted"},
                    {"honour", [](C c) { c.cc20 = 1, c.honour = 1006; }, "invalid"},
                    {"energy", [](C c) { c.cc30 = 1, c.hero.innerEnergy = 111; }, "invalid"},
                    {"banned by cno", [](C c) { c.cno = 4095; }, "barred"},
                    {"another cno is mended", [](C c) { c.cno = 3; }, "admitted"},
                    {"banned by version", [](C c) { c.dataVersion = 4095; }, "barred"},
                    {"banned by the host", [](C c) { c.cact = 4095; }, "barred"},
                    {"favoured by a gift code", [](C c) { c.isfake2 = true; }, "admitted"}});
}

TEST_F(PlayGate, NoticesEditsAndMendsOnlyWhatOldVersionsLacked) {
    using C = CharObject&;
    expectVerdicts([](C) {}, {{"unsealed gold", [](C c) { ++c.gold; }, "invalid"}});
    // Here the seal is right but the guards are not renewed, so money raised by one no longer
    // agrees with them. An empty guardSumB is forgiven in version 36028 and no longer in 36029.
    expectVerdicts(resealCheckValues,
                   {{"money past its guard", [](C c) { ++c.money; }, "invalid"},
                    {"a guard in its trap", [](C c) { c.guardSumA = 9999; }, "invalid"},
                    {"favour without proof", [](C c) { c.isfake2 = true; }, "invalid"},
                    {"before the guard", [](C c) { c.dataVersion = 36028, c.guardSumB = 0; }, "admitted"},
                    {"since the guard", [](C c) { c.dataVersion = 36029, c.guardSumB = 0; }, "invalid"}});
    // dataCk4 is emptied after sealing. Both conditions must hold for that to be mended: version
    // 36057 at the latest and account 3 at the highest. Going one past either is refused.
    expectVerdicts([](C c) { sealAfresh(c), c.dataCk4 = 0; },
                   {{"an early account", [](C c) { c.dataVersion = 36057, c.boundAccountId = 3; }, "admitted"},
                    {"a later version", [](C c) { c.dataVersion = 36058, c.boundAccountId = 3; }, "invalid"},
                    {"a later account", [](C c) { c.dataVersion = 36057, c.boundAccountId = 4; }, "invalid"}});
}

TEST_F(PlayGate, CountsDownToABan) {
    character().cin = 3;
    reseal(character());
    EXPECT_EQ(pass(), "admitted");
    // The first pass changes the character and leaves it sealed, so the second refusal comes from
    // the count and not from a broken seal.
    EXPECT_TRUE(isSealed(character()));
    EXPECT_EQ(pass(), "invalid");
}

TEST_F(PlayGate, AsksTheServerOnceBeforeRefusingADate) {
    const auto allow = [&](Day first, Day last) { setLastDay(player, last), setFirstDay(player, first); };
    // A window of one day admits, so the first and the last day both count as inside.
    allow({2027, 1, 15}, {2027, 1, 15});
    EXPECT_EQ(pass(), "admitted");
    allow({2026, 1, 1}, {2027, 1, 14});
    EXPECT_EQ(pass(), "asks the server");
    // Stands in for the server's answer. It stays set for the rest of the test, so later refusals
    // come as dialogs and no longer as questions.
    visit.dateAnswered = true;
    EXPECT_EQ(pass(), "The device's time is not valid.");
    allow({}, {});
    EXPECT_EQ(pass(), "Update to the latest version");

    // The window is now wide enough for any of these days, which leaves the clock itself to be
    // judged: noon on 30 September 2022 is too early, the midnight after it is accepted.
    allow({2020, 1, 1}, {2099, 1, 1});
    driver.clock().set(*parseDateTime("2022-09-30T12:00:00"));
    EXPECT_TRUE(pass().starts_with("The device's time is wrong"));
    driver.clock().set(*parseDateTime("2022-10-01T00:00:00"));
    EXPECT_EQ(pass(), "admitted");

    player.timeTrusted = false;
    EXPECT_EQ(pass(), "barred");
    player.timeTrusted = true;
    // One part of the stored dates is changed without the rest. dateY2 stays wrong when dateY is
    // altered next, yet the answer loses its "--", so dateY is checked first.
    --player.dateY2;
    EXPECT_EQ(pass(), "--" + game.getText(Text::InvalidData));
    ++player.dateY;
    EXPECT_EQ(pass(), "invalid");
}

TEST_F(PlayGate, UrgesAVeteranToSignInAndFinallyInsists) {
    struct Row {
        int resets, playsBefore;
        const char* verdict;
        bool continues;
        int playsAfter;
    };
    // The thresholds in the rows hold while this is true; the end of the test clears it.
    player.firstGame = true;
    // With 3 resets a pass adds one play: 20 becomes 21 and is admitted, 21 becomes 22 and
    // prompts. After 34 has become 35 the prompt can no longer be dismissed, and at 36 the count
    // stands still. Negative counts rise towards zero, with -36 as the end. With 2 resets nothing
    // is counted.
    for (const Row& row :
         {Row{2, 99, "admitted", false, 99}, Row{3, 20, "admitted", false, 21}, Row{3, 21, "prompt", true, 23},
          Row{3, 33, "prompt", true, 35}, Row{3, 34, "prompt", false, 35}, Row{3, 36, "prompt", false, 36},
          Row{3, -35, "prompt", true, -33}, Row{3, -36, "prompt", false, -36}}) {
        SCOPED_TRACE(row.playsBefore);
        visit = {};
        character().hero.resets = row.resets;
        character().playCount = row.playsBefore;
        sealAfresh(character());

        const std::string verdict = pass();
        EXPECT_EQ(verdict, row.verdict);
        // Dismissing happens only after a prompt, and the second pass only if dismissing was
        // allowed. That is why the count rises by two in the rows that continue.
        EXPECT_EQ(verdict == "prompt" && dismissPrompt(visit, character()) && pass() == "admitted", row.continues);
        EXPECT_EQ(character().playCount, row.playsAfter);
    }
    player.firstGame = false;
    EXPECT_EQ(pass(), "admitted") << "a cloud save raises the threshold";
}

TEST_F(PlayGate, GivesAHeroSavedBeforeASkillCameToItsTreeThatSkillLocked) {
    constexpr int kWheelOfStars = 370;
    std::erase_if(player.learnedSkills, [](const SkillPtr& skill) { return skill->skillId == kWheelOfStars; });
    const std::size_t known = player.learnedSkills.size();
    // The shortened list must reach the files, because the pass loads the skills from there.
    game.saveAll();

    ASSERT_EQ(pass(), "admitted");
    const SkillObject* granted = findLearnedSkill(player, kWheelOfStars);
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(granted->level, SkillObject::kLocked);
    EXPECT_TRUE(game.isSealed(*granted));
    EXPECT_EQ(player.learnedSkills.size(), known + 1) << "nothing else";

    // Saved with the skill in it, the hero must not be given it a second time.
    game.saveAll();
    ASSERT_EQ(pass(), "admitted");
    EXPECT_EQ(player.learnedSkills.size(), known + 1);
}

TEST_F(PlayGate, LoadsAfreshEachTimeAndPassesOnAFilesRefusal) {
    ASSERT_EQ(pass(), "admitted");
    ASSERT_EQ(pass(), "admitted");
    // Still the eight items a new hero starts with: the second load replaced the first instead of
    // adding to it.
    EXPECT_EQ(player.bagItems.size(), 8u);
    EXPECT_GT(player.hero().hpMax, 0);

    driver.files().remove(save_file::bag(1));
    // The text has a code in front, so pass() returns it whole and not as "invalid".
    EXPECT_EQ(pass(), "[DATAIT013] " + game.getText(Text::InvalidData));
}

}  // namespace
}  // namespace velor
