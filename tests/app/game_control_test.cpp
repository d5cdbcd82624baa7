/*
 * Runs the real application on a sample device with a disk in memory, and checks its toasts,
 * sounds, achievements, loading screen, saves and touches. Most tests build a Launch, act through
 * its GameControl and step the stage to let time pass. What was saved is read back by a second
 * SampleSession on the same disk, so memory of the first run cannot hide a missing save. The test
 * of a refusal inside the world uses WorldJourney instead.
 */
#include "app/game_control.h"

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/loading.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/widgets/dialog_success.h"
#include "core/widgets/style.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "screens/screen_parts.h"
#include "support/memory_file_system.h"
#include "support/sample_device.h"
#include "support/world_journey.h"

namespace velor {
namespace {

/// A host that never answers, so that the loading screen waits for ever.
struct SilentHost final : Bridge {
    SilentHost() : Bridge([](const std::function<void()>&) {}) {}
    void call(const HostCall&) override {}
};

// The order of the members matters: the device uses the disk, and the application uses the stage,
// the device and the host. They are destroyed in reverse, so the application goes before what it
// refers to.
struct Launch {
    explicit Launch(Vec2 window = {800, 480}) : stage(device.files, window) { installSampleAssets(disk); }

    void startCharacter() {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(control.saves().iniPlayer());
        startSampleCharacter(control.player());
        control.saveAll();
    }

    int goldAfterRestart() {
        SampleSession next(disk);
        // Gives -1 when the save cannot be loaded or played, which no expected amount of gold
        // equals.
        return next.saves.iniPlayer() && !next.play() ? next.player.currentChar->gold : -1;
    }

    void wait(float seconds) {
        // Counts whole steps; a fraction of a step is cut off.
        for (int step = 0; step < static_cast<int>(seconds * Stage::kStepsPerSecond); ++step) stage.step();
    }

    // Swallows the log, and stands first so that it covers the building of the other members.
    LogCapture quiet{[](std::string_view, bool) {}};
    MemoryFileSystem disk;
    SampleDevice device{disk};
    Stage stage;
    SilentHost host;
    // Optional, so that a test can close the game with reset() and still look at the disk. The
    // reference below is dead after that.
    std::optional<Application> application{std::in_place, stage, device.services, host};
    GameControl& control = application->control();
};

constexpr int kToastTag = 234;
constexpr float kToastSeconds = 5;

TEST(GameControl, StretchesTheDesignSpaceOverAnyWindow) {
    // The scale follows the window's shape and not its size. At 800 x 600 it is 480 / 600 = 0.8;
    // at 800 x 800 the same sum gives 0.6, but 0.7 is expected as the floor. A window wider than
    // 5:3 stays at 1.
    for (const auto& [window, uiScale] : {std::pair{Vec2{1600, 960}, 1.0f}, std::pair{Vec2{2400, 1080}, 1.0f},
                                          std::pair{Vec2{800, 600}, 0.8f}, std::pair{Vec2{800, 800}, 0.7f}}) {
        Launch launch(window);
        EXPECT_FLOAT_EQ(launch.control.player().uiScale, uiScale);

        launch.control.openMessage("Hello");
        const Vec2 toast = launch.control.toWindow(launch.control.child(kToastTag)->position());
        // A round trip through window coordinates must end at the same design point whatever the
        // window's shape.
        EXPECT_LT(glm::distance(launch.control.getPointScale(toast), Vec2{400, 434}), 0.01f);
    }
}

TEST(GameControl, ANewToastReplacesTheOldAndStaysItsOwnFiveSeconds) {
    Launch launch;
    launch.control.openMessage("First");
    launch.wait(3);
    launch.control.openMessage("Second");
    // At 7.9 seconds the first toast's time ended long ago, at 5, while the second has until 8.
    // The 0.2 seconds further down pass that mark.
    launch.wait(4.9f);
    const Node* toast = launch.control.child(kToastTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(dynamic_cast<Label&>(*toast->children().front()).text(), "Second");
    launch.wait(0.2f);
    EXPECT_EQ(launch.control.child(kToastTag), nullptr);
}

TEST(GameControl, ARefusedSaveIsToldAfterTheToastOfWhatMadeIt) {
    Launch launch;
    launch.startCharacter();
    const auto toast = [&]() -> std::string {
        const Node* shown = launch.control.child(kToastTag);
        return shown ? dynamic_cast<const Label&>(*shown->children().front()).text() : "";
    };
    const std::string refused = launch.control.getText(Text::SaveRefused);

    // Aims the failure at the next change to the disk, so the saves up to here stand.
    launch.disk.failAt = launch.disk.changes;
    launch.disk.diesAtFailure = true;
    // Two saves are refused, yet one notice is expected: once it has run out, no other toast
    // follows.
    for (const char* name : {"Renamed", "Renamed again"}) {
        launch.control.player().currentChar->name = name;
        launch.control.saveAll();
    }
    launch.control.openMessage("Renamed");
    // The toast opened after the refusals would hide a notice shown at once. The notice must
    // therefore come later and replace it.
    launch.wait(0.1f);
    EXPECT_EQ(toast(), refused);

    launch.wait(kToastSeconds);
    launch.disk.failAt.reset();
    launch.disk.diesAtFailure = false;
    launch.control.saveAll();
    launch.wait(0.1f);
    EXPECT_EQ(toast(), "");
    SampleSession next(launch.disk);
    ASSERT_TRUE(next.saves.iniPlayer());
    // The later save carries the name that the refused ones could not store.
    EXPECT_EQ(next.player.characters[0].name, "Renamed again");
}

TEST(GameControl, PlaysEffectsOnlyWhileTheyAreOn) {
    Launch launch;
    launch.control.openSound(sound::kClick);
    // Effects are off for a new player, so the first sound must not reach the device.
    EXPECT_EQ(launch.device.audio.lastEffect, "");
    launch.control.player().effectsOn = true;
    launch.control.openSound(sound::kClick);
    EXPECT_EQ(launch.device.audio.lastEffect, sound::kClick);
}

TEST(GameControl, AnAchievementIsCelebratedOnceAndSavedOnlyWhenAsked) {
    Launch launch;
    launch.startCharacter();
    launch.control.player().effectsOn = true;
    const auto isSavedAsDone = [&](int id) {
        SampleSession next(launch.disk);
        return next.saves.iniPlayer() && !next.play() && next.player.archiOpens.find(id)->isDone;
    };
    const auto toasts = [&] {
        // A pointer cast gives null for children of another type, so only the celebrations are
        // counted.
        return std::ranges::count_if(launch.control.children(),
                                     [](const auto& child) { return dynamic_cast<DialogSuccess*>(child.get()); });
    };

    EXPECT_EQ(launch.control.checkArchi(1, true, true), 1);
    // The achievement is done in memory, but the last argument keeps it off the disk, as the check
    // of id 2 below shows.
    EXPECT_EQ(launch.control.checkArchi(2, true, false), 2);
    EXPECT_EQ(toasts(), 1);
    EXPECT_TRUE(isSavedAsDone(1));
    EXPECT_FALSE(isSavedAsDone(2));

    // Empties the record while reading it, so that the last line can tell silence from the earlier
    // sound.
    EXPECT_EQ(std::exchange(launch.device.audio.lastEffect, ""), sound::kAchievement);
    // An achievement that is already done returns 0 instead of its id.
    EXPECT_EQ(launch.control.checkArchi(1, true, true), 0);
    EXPECT_EQ(launch.device.audio.lastEffect, "");
}

TEST(GameControl, TakesTheLanguageOnlyWhileTheLoadingScreenWaitsForIt) {
    Launch launch;
    launch.wait(1);
    launch.control.setLanguge(PlayerClass::kVietnamese);
    // Comes too late: the first call has already settled the language, and the text below is still
    // Vietnamese.
    launch.control.setLanguge(PlayerClass::kEnglish);
    launch.wait(5);
    EXPECT_EQ(launch.control.modelType(), ScreenType::Title);
    EXPECT_EQ(launch.control.getText(1), "chữ 1");
    EXPECT_EQ(launch.control.player().characters.size(), 3u);
}

// The pair spans the middle from 400 - half to 400 + half, half being of the whole width in whole points.
TEST(LoadingTip, StandsAroundTheMiddleWithHalfOfItsWholeWidth) {
    // The figures follow from a label scale of 0.6 and a gap of 10. For 100 and 200 that is 60 +
    // 10 + 120 = 190, so the pair runs from 305 to 495. The name's middle is 305 + 30 = 335, and
    // the words' middle is 495 - 60 = 435. The words are measured from the right end, so they stay
    // at 435 when the name grows to 101 or 103.
    const struct {
        float nameWidth;
        float wordsWidth;
        TipPlaces places;
    } kCases[] = {
        {100, 200, {335, 435}},     // 190 wide: half 95
        {101, 200, {335.3f, 435}},  // 190.6 wide: half 95, not 95.3
        {103, 200, {335.9f, 435}},  // 191.8 wide: half 95, not 95.9
        {3, 0, {395.9f, 405}},      // a one-letter name and no words: 11.8 wide, half 5
        {0, 0, {395, 405}},         // nothing but the gap
        {1200, 300, {305, 765}},    // wider than the screen: the middle holds
    };
    for (const auto& [nameWidth, wordsWidth, places] : kCases) {
        const TipPlaces placed = placeTip(nameWidth, wordsWidth);
        // Values such as 335.3 have no exact float, hence the small tolerance.
        EXPECT_NEAR(placed.name, places.name, 1e-3f) << nameWidth << " " << wordsWidth;
        EXPECT_NEAR(placed.words, places.words, 1e-3f) << nameWidth << " " << wordsWidth;
    }
}

TEST(GameControl, TheLoadingTipNamesItsSpeakerInALabelOfItsOwn) {
    Launch launch;
    launch.wait(1);
    launch.control.setLanguge(PlayerClass::kEnglish);
    launch.stage.step();
    const Node* screen = launch.control.child(raw(ScreenType::Loading));
    ASSERT_NE(screen, nullptr);
    const auto* name = screen->child<Label>(loading::kTipNameTag);
    const auto* words = screen->child<Label>(loading::kTipWordsTag);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(words, nullptr);

    const auto& speakers = launch.control.player().npcOpens;
    // Any speaker will do, but the name and the words must belong to the same one.
    EXPECT_TRUE(std::ranges::any_of(speakers,
                                    [&](const NpcObjectOpen& speaker) {
                                        return name->text() == speaker.name + ":" && words->text() == speaker.text;
                                    }))
        << name->text() << " " << words->text();
    EXPECT_EQ(name->color(), color::kGreen);
    // Uses the measured sizes of the labels, so the check holds for whichever speaker was chosen.
    const TipPlaces places = placeTip(name->size().x, words->size().x);
    EXPECT_EQ(name->position(), Vec2(places.name, 60));
    EXPECT_EQ(words->position(), Vec2(places.words, 60));
}

TEST(GameControl, TheLoadingLogoFadesAwayBeforeTheTitleOpens) {
    Launch launch;
    launch.wait(1);
    // Finds the logo by its position, and afresh on each call, because a step may destroy the
    // screen and a kept pointer would dangle.
    const auto logo = [&]() -> const Node* {
        const Node* screen = launch.control.child(raw(ScreenType::Loading));
        if (!screen) return nullptr;
        for (const auto& child : screen->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite && sprite->position() == kLogoAt) return sprite;
        }
        return nullptr;
    };
    ASSERT_NE(logo(), nullptr);
    EXPECT_EQ(logo()->opacity(), 255);

    launch.control.setLanguge(PlayerClass::kEnglish);
    int faintest = 255;
    while (logo() && launch.control.modelType() == ScreenType::Loading) {
        faintest = std::min(faintest, logo()->opacity());
        launch.stage.step();
    }
    EXPECT_EQ(launch.control.modelType(), ScreenType::Title);
    // The opacity is read before each step, so the value after the last one is not seen. A low
    // limit is therefore asked for instead of 0.
    EXPECT_LT(faintest, 32);
}

TEST(GameControl, ClosingTheGameSavesTheCharacterInPlay) {
    Launch launch;
    launch.startCharacter();
    ASSERT_TRUE(launch.control.earn(WalletKind::Gold, 7));
    // Destroying the application is what closes the game here; the test does not call saveAll
    // after earning.
    launch.application.reset();
    EXPECT_EQ(launch.goldAfterRestart(), 5007);
}

TEST(GameControl, NothingIsSavedAfterARefusedWalletChange) {
    Launch launch;
    launch.startCharacter();
    ASSERT_TRUE(launch.control.earn(WalletKind::Gold, 7));
    EXPECT_FALSE(launch.control.earn(WalletKind::Honour, 21));
    launch.application.reset();
    // The 7 gold were accepted, but the refusal after them blocks the save on closing, so the 5000
    // of the last save remain.
    EXPECT_EQ(launch.goldAfterRestart(), 5000);
}

using Refusal = WorldJourney;

TEST_F(Refusal, OfAWalletChangeLeadsToOneTitleScreenAndKeepsTheLastSave) {
    ASSERT_TRUE(start());
    // Read before the 7 gold are earned, since the restart must bring back this amount.
    const int savedGold = character().gold;
    game().saveAll();
    ASSERT_TRUE(game().earn(WalletKind::Gold, 7));

    EXPECT_FALSE(game().earn(WalletKind::Honour, 21));
    EXPECT_FALSE(game().earn(WalletKind::Energy, 21));  // Its caller carries on.
    EXPECT_FALSE(driver.takeProblems().empty());
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(game().modelType(), ScreenType::Title);
    // Two refusals in a row must not stack two title screens.
    EXPECT_EQ(game().children().size(), 1u);

    ASSERT_TRUE(restart());
    EXPECT_EQ(character().gold, savedGold);
}

TEST(GameControl, GoingToTheBackgroundLetsGoOfEveryFinger) {
    struct Stick : Layer {
        void onTouchesBegan(Touches) override { held = true; }
        // The flag falls only through a cancelled touch, so a plain release would not pass the
        // test.
        void onTouchesCancelled(Touches) override { held = false; }
        bool held = false;
    };
    Launch launch;
    auto& stick = launch.stage.scene().add<Stick>({});
    stick.setTouchEnabled(true);
    launch.stage.input().touch(TouchPhase::Began, 0, {100, 100});
    ASSERT_TRUE(stick.held);
    // The finger is still down at this point, so the application itself has to cancel the touch.
    launch.application->enterBackground();
    EXPECT_FALSE(stick.held);
}

}  // namespace
}  // namespace velor
