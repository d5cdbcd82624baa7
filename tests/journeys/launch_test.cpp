// From launch to the gate of play, by touch.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/game_control.h"
#include "core/figures/hero_gear.h"
#include "core/ids/texts.h"
#include "core/load_class.h"
#include "drive/setup.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/nodes/armature.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "save/file_names.h"
#include "screens/character_card.h"
#include "screens/characters/slots.h"
#include "screens/createchar.h"
#include "screens/mychar.h"
#include "support/journey.h"

namespace velor {
namespace {

class Launch : public testing::Test {
protected:
    PlayerClass& player() { return driver.control().player(); }
    ScreenType screen() { return driver.control().modelType(); }
    std::string text(Text id) { return driver.control().getText(id); }

    // Each test must end with no problem left to take, so one that arises unnoticed fails the test
    // even when its own expectations held. A test that expects a problem has to take it first.
    void TearDown() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

    // A failing script is a fatal failure, but that returns only from this helper; the calling
    // test goes on to its next line.
    void play(std::string_view script) { ASSERT_TRUE(plays(driver, script)); }

    void openList() {
        ASSERT_TRUE(reachTitle(driver));
        play("tap @btplaygo.png\nwait 0.5");
    }

    /// Starts again with a character in each of these slots, and opens the list.
    void openListOf(const std::map<int, std::string>& namesBySlot) {
        // Slots count from one and the character list from zero, so slot 3 is characters[2]. The
        // heroes are made by direct calls instead of touches, and the launch afterwards makes the
        // list show what was saved.
        ASSERT_TRUE(reachTitle(driver));
        for (const auto& [slot, name] : namesBySlot) {
            player().currentChar = &player().characters.at(static_cast<std::size_t>(slot - 1));
            ASSERT_TRUE(createHero(driver.control(), player(), HeroClass::Knight, name));
        }
        driver.launch();
        openList();
    }

    void press(Text caption) {
        // The caption is looked up at the moment of the press, so it follows the language then in
        // use. The half second lets the screen respond before the caller looks at it.
        ASSERT_TRUE(driver.tap(text(caption)));
        driver.wait(0.5f);
    }

    /// From the title, opens the creation screen and presses the class's button.
    void chooseOnCreation(HeroClass heroClass) {
        openList();
        press(Text::Create);
        ASSERT_TRUE(driver.tap(player().heroOpens.find(heroClass)->name));
    }

    /// Types a name on the creation screen, and presses its button.
    void submitName(const std::string& name) { play("tap 400 30\ntype " + name + "\ntap 550 30"); }

    Driver driver;
};

TEST_F(Launch, EveryClassIsCreatedAndPlaysAfterARestart) {
    for (const HeroClass heroClass : kHeroClasses) {
        SCOPED_TRACE(static_cast<int>(heroClass));
        chooseOnCreation(heroClass);
        // Letters outside ASCII, a space, a format specifier and markup signs must all come
        // through saving and display unchanged. The name has 9 characters, or 12 bytes in UTF-8,
        // so it lies within 5-20 by either count.
        submitName("Đức <%s&>");
        ASSERT_EQ(screen(), ScreenType::CharacterList);

        // Nothing is asked to save before the kill, so the card and the hero seen next must come
        // from what creation itself had stored.
        driver.kill();
        driver.launch();
        openList();
        EXPECT_TRUE(driver.sees("Đức <%s&>"));
        press(Text::Play);
        ASSERT_EQ(screen(), ScreenType::World);
        EXPECT_EQ(player().hero().heroClass, heroClass);

        // Deletes the hero again so that the next class finds no character. The last launch leads
        // back to the title, where chooseOnCreation begins.
        driver.launch();
        openList();
        press(Text::Delete);
        press(Text::Ok);
        driver.launch();
    }
}

/// The pictures that a class's figure holds in its two weapon hands; empty for a hand that shows the rig's own drawing.
std::array<std::string, 2> heldWeapons(const Node* figure, HeroClass heroClass) {
    std::array<std::string, 2> held;
    // The cast gives null for a null figure as well as for another kind of node, so a missing
    // figure comes back as two empty names.
    const auto* armature = dynamic_cast<const Armature*>(figure);
    if (!armature) return held;
    const auto bones = weaponBones(heroClass);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone* bone = armature->bone(bones[i]);
        const Node* holder = bone ? bone->display() : nullptr;
        // A bone without a display, or whose display has no children, leaves its entry empty.
        // Otherwise only the first child counts, and only if it is a sprite.
        if (!holder || holder->children().empty()) continue;
        if (const auto* picture = dynamic_cast<const Sprite*>(holder->children().front().get())) {
            held[i] = picture->frameName();
        }
    }
    return held;
}

TEST_F(Launch, EachClassHoldsOnTheCreationScreenTheWeaponItsCardShowsOnceMade) {
    for (const HeroClass heroClass : kHeroClasses) {
        SCOPED_TRACE(static_cast<int>(heroClass));
        chooseOnCreation(heroClass);
        // The frame names are copied out now, because submitting the name replaces the creation
        // screen and its figure.
        const auto chosen = heldWeapons(driver.control().screen()->child(createchar::kPreviewTag), heroClass);
        submitName("Weaponcheck");
        ASSERT_EQ(screen(), ScreenType::CharacterList);

        const ItemObjectOpen* worn = player().itemOpens.find(player().currentChar->wornWeaponCode);
        ASSERT_NE(worn, nullptr);
        const Node* cards = driver.control().screen()->child(mychar::kCardMenuTag);
        ASSERT_NE(cards, nullptr);
        const auto* card = cards->child<CharacterCard>(0);
        ASSERT_NE(card, nullptr);
        const auto listed = heldWeapons(card->child(CharacterCard::Part::Figure), heroClass);
        // Ties the figure to the weapon that the character really wears. Comparing only the two
        // screens would also pass if both figures were missing, since both would then give empty
        // names.
        EXPECT_EQ(listed[0], heldWeaponFrame(worn->icon));
        EXPECT_EQ(chosen, listed);

        // The next class must again land in the first slot, whose card is the one read above.
        onDelete(driver.control(), player().characters[0]);
        driver.launch();
    }
}

TEST_F(Launch, ARefusedNameLeavesTheScreenUsable) {
    openList();
    // With no character to play, this press leads to the creation screen.
    press(Text::Play);
    // Four characters are one too few and 5000 are far too many, while "abcde" below has exactly
    // the least length allowed. All three are entered on the same screen, so a refusal must leave
    // its field and button working.
    for (const std::string& name : {std::string("abcd"), std::string(5000, 'x')}) {
        submitName(name);
        EXPECT_TRUE(driver.sees("5-20"));
        ASSERT_EQ(screen(), ScreenType::CharacterCreation);
    }
    submitName("abcde");
    EXPECT_EQ(player().characters[0].name, "abcde");
}

TEST_F(Launch, CardsSkipAnEmptySlotAndDeletionAsksFirst) {
    openListOf({{1, "First"}, {3, "Third"}});
    // Cards fill the rows without gaps: slot 2 is empty, so the third slot's card stands in the
    // second row, at y 180.
    driver.tap(Vec2{400, 180});
    EXPECT_EQ(player().currentChar->name, "Third");

    press(Text::Delete);
    driver.tap(Vec2{150, 180});  // Behind the question, the cards are off.
    press(Text::Close);
    EXPECT_EQ(player().currentChar->name, "Third");

    // With this flag set, deletion goes through three numbered notices before the question. The
    // second press in each round must not count: if it did, [1/3] would already have turned into
    // [2/3]. Only the fourth counted press of Delete brings the question that Ok confirms.
    player().currentChar->isfake2 = true;
    for (const char* warning : {"[1/3]", "[2/3]", "[3/3]"}) {
        press(Text::Delete);
        EXPECT_TRUE(driver.sees(warning));
        press(Text::Delete);  // The notice takes every touch until it is closed.
        EXPECT_TRUE(driver.sees(warning));
        press(Text::Close);
    }
    press(Text::Delete);
    press(Text::Ok);
    EXPECT_FALSE(driver.sees("Third"));
    // Once the chosen character is gone, the choice falls back to one that remains.
    EXPECT_EQ(player().currentChar->name, "First");
}

TEST_F(Launch, ACardIsTaggedWithItsCharactersPlaceInTheListAndShowsTheMasterTierApart) {
    ASSERT_TRUE(reachTitle(driver));
    for (const auto& [slot, name, tier] : {std::tuple(1, "First", 0), std::tuple(3, "Thirdwithalongname", 2)}) {
        player().currentChar = &player().characters.at(static_cast<std::size_t>(slot - 1));
        ASSERT_TRUE(createHero(driver.control(), player(), HeroClass::Knight, name));
        // The tier is written straight into the hero, past the game's own rules, so the order
        // matters: change, reseal, then save.
        player().currentChar->hero.masterTier = tier;
        driver.control().resealCharacter();
        driver.control().saveData();
    }
    driver.launch();
    openList();

    const Node* cards = driver.control().screen()->child(mychar::kCardMenuTag);
    ASSERT_NE(cards, nullptr);
    const auto* first = cards->child<CharacterCard>(0);
    // The tag is the index in the character list, not the row: slot 3 has tag 2 although its card
    // is drawn second, and tag 1 stays unused for the empty slot.
    const auto* third = cards->child<CharacterCard>(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(cards->child(1), nullptr);
    EXPECT_EQ(third->position(), Vec2(400, 180));

    using Part = CharacterCard::Part;
    const auto label = [](const CharacterCard& card, Part part) { return card.child<Label>(part); };
    for (const Part part : {Part::Name, Part::MasterTier, Part::HeroClass, Part::Level}) {
        ASSERT_NE(label(*first, part), nullptr);
        ASSERT_NE(label(*third, part), nullptr);
    }
    // Without a master tier the label still exists but holds no text.
    EXPECT_EQ(label(*first, Part::MasterTier)->text(), "");
    const Label& name = *label(*third, Part::Name);
    const Label& tier = *label(*third, Part::MasterTier);
    EXPECT_EQ(name.text(), "Thirdwithalongname");
    EXPECT_EQ(tier.text(), "(" + text(Text::Tier2) + ")");
    // The tier begins 5 units after the name ends and must stay 10 units inside the card's right
    // edge. The 18-letter name, close to the limit of 20, puts that to the test; 0.01 allows for
    // rounding.
    EXPECT_NEAR(tier.boundingBox().left(), name.boundingBox().right() + 5, 0.01f);
    EXPECT_LE(tier.boundingBox().right(), third->size().x - 10 + 0.01f);
    // Only the chosen card is lit.
    EXPECT_EQ(tier.color(), Color(115, 115, 115));
    // The label references taken before the tap are read again after it, so choosing a card has to
    // recolour its labels in place.
    driver.tap(Vec2{400, 180});
    EXPECT_EQ(tier.color(), Color(255, 255, 0));
    EXPECT_EQ(label(*third, Part::HeroClass)->color(), Color(100, 255, 168));
}

TEST_F(Launch, OnlyTheCharacterThatWasAskedAboutIsDeleted) {
    openListOf({{1, "First"}, {2, "Second"}});
    press(Text::Delete);
    // Neither the failed request nor the tap that follows may change whom the open question is
    // about: Ok still deletes the first character and leaves the second.
    driver.control().removeLoading(true);  // A request from an earlier screen fails.
    driver.tap(Vec2{400, 100});
    press(Text::Ok);
    EXPECT_TRUE(player().characters[0].isEmpty());
    EXPECT_EQ(player().characters[1].name, "Second");
}

TEST_F(Launch, ADamagedCharacterIsRefusedAndNothingIsWritten) {
    openListOf({{1, "First"}, {2, "Second"}});
    // Only the first slot's skills are spoilt, so the second character must remain playable at the
    // end.
    driver.files().write(save_file::skills(1), "damaged");
    const auto readAll = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& name : driver.files().list()) files[name] = *driver.files().read(name);
        return files;
    };
    // Taken after the damage, so the later comparison covers the spoilt file too: refusing it,
    // returning to the title and relaunching may neither repair, remove nor add a file.
    const auto before = readAll();

    press(Text::Play);
    EXPECT_TRUE(driver.sees("[DATASK013]"));
    press(Text::Close);
    EXPECT_EQ(screen(), ScreenType::Title);
    driver.launch();
    openList();
    EXPECT_EQ(readAll(), before);

    driver.tap(Vec2{400, 180});
    press(Text::Play);
    EXPECT_EQ(screen(), ScreenType::World);
}

TEST_F(Launch, ASaveFileThatIsAPipeOrFarTooLargeIsRefusedAsDamagedWithoutWaiting) {
    const auto pipeInPlace = [](const std::string& path) {
        // The old file has to go first, since mkfifo fails on a path that exists. Opening a pipe
        // for plain reading blocks until someone writes to it, so a loader that simply opened this
        // one would hang.
        std::filesystem::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
    };
    // What a real bag file holds, and a gibibyte of nothing after it.
    const auto swollen = [](const std::string& path) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + (std::uintmax_t{1} << 30));
    };
    openListOf({{1, "First"}});
    const std::string bag = driver.files().writablePath() + save_file::bag(1);
    const std::string intact = driver.files().read(save_file::bag(1)).value();
    // Each lambda has its own type; wrapping both in std::function gives the list a single element
    // type.
    for (const auto& spoil : {std::function<void(const std::string&)>(pipeInPlace), std::function(swollen)}) {
        spoil(bag);
        press(Text::Play);
        EXPECT_EQ(screen(), ScreenType::CharacterList);
        EXPECT_TRUE(driver.sees(text(Text::InvalidData)));
        press(Text::Close);
        // Removing comes before writing, because a write to the path would otherwise go into the
        // pipe and could block for want of a reader. The restored bag and the relaunch give the
        // next round a sound start.
        std::filesystem::remove(bag);
        ASSERT_TRUE(driver.files().write(save_file::bag(1), intact));
        driver.launch();
        openList();
    }
}

TEST_F(Launch, LanguageAndSoundChoicesApplyAtOnceAndLast) {
    ASSERT_TRUE(reachTitle(driver));
    // Read before the language changes, so that the old caption can be told from the new one,
    // which the same lookup gives afterwards.
    const std::string english = text(Text::Music);
    ASSERT_FALSE(driver.audio().music.empty());
    play("tap @btoption12.png\nwait 0.5\ntap @btlanguge1_dis.png\ntap 290 222\nback");
    EXPECT_FALSE(driver.sees(english));
    EXPECT_TRUE(driver.sees(text(Text::Music)) && driver.sees("@btplaygo1.png"));
    EXPECT_TRUE(driver.audio().music.empty());

    play("tap @close.png\nwait 0.5\nback\nwait 0.5");
    // Leaves through the game's own exit, so the relaunch shows whether both choices were stored.
    // The tap on the sound button then proves that music was switched off and not lost.
    play("tap \"" + text(Text::Exit) + '"');
    ASSERT_FALSE(driver.isRunning());
    driver.launch();
    openList();
    EXPECT_TRUE(player().isVietnamese());
    EXPECT_TRUE(driver.audio().music.empty());

    play("tap @sound0.png");
    EXPECT_TRUE(!driver.audio().music.empty() && driver.audio().musicVolume > 0);
}

TEST_F(Launch, TheBackKeyAndTheCrossAskBeforeTheGameEnds) {
    ASSERT_TRUE(reachTitle(driver));
    for (const char* leave : {"back", "tap @close.png"}) {
        play(std::string(leave) + "\nwait 0.5");
        EXPECT_TRUE(driver.sees(text(Text::LeaveGame))) << leave;
        // The title waits under the dialog.
        play("tap @btoption12.png\nback\nwait 0.5");
        EXPECT_FALSE(driver.sees(text(Text::Music)));
        EXPECT_TRUE(driver.sees(text(Text::LeaveGame)));
        press(Text::Cancel);
        EXPECT_FALSE(driver.sees(text(Text::LeaveGame)));
    }
    play("tap @btplaygo.png\nwait 0.5");
    EXPECT_EQ(screen(), ScreenType::CharacterList);

    play("back\nwait 0.5");
    // The language is changed in the player and stored directly, without the options screen. The
    // first back left the list for the title; the next one asks the question, which is matched by
    // its literal Vietnamese words and so does not rest on getText.
    player().languageCode = PlayerClass::kVietnamese;
    ASSERT_TRUE(LoadClass(driver.files(), driver.control().settings()).setPlayer(player()));
    play("back\nwait 0.5");
    ASSERT_TRUE(driver.sees("Thoát khỏi trò chơi?"));
    play("tap \"Thoát\"");
    EXPECT_FALSE(driver.isRunning());
}

TEST_F(Launch, OnlyTheAwaitedLanguageAnswerCounts) {
    // Both calls come before the title is reached, a second apart, and neither may take effect:
    // the language stays as it was and the list holds its three slots, empty ones included.
    driver.control().setLanguge(PlayerClass::kVietnamese);
    driver.wait(1);
    driver.control().setLanguge(PlayerClass::kVietnamese);
    ASSERT_TRUE(reachTitle(driver));
    EXPECT_FALSE(player().isVietnamese());
    EXPECT_EQ(player().characters.size(), 3u);
}

TEST_F(Launch, UnreadableCharactersStopTheLoadingAndAreKept) {
    driver.files().write(save_file::kCharacters, "damaged");
    // Ten seconds give the loading ample time to move on, so still being on its screen means that
    // it has stopped.
    driver.wait(10);
    EXPECT_EQ(screen(), ScreenType::Loading);
    EXPECT_TRUE(driver.sees(text(Text::InvalidData)));
    driver.launch();
    EXPECT_EQ(driver.files().read(save_file::kCharacters), "damaged");
}

// A disk on which one file, matched by the end of its path, reads as absent. The name is checked
// at each read, so a test can lose the file before the driver starts or in the middle of a run.
struct LossyDisk : DiskFileSystem {
    std::optional<std::string> read(const std::string& path) const override {
        return lost && path.ends_with(*lost) ? std::nullopt : DiskFileSystem::read(path);
    }
    std::optional<std::string> lost;
};

TEST(LaunchWithoutData, DataLostBeforeALanguageChangeLeaveOnlyTheWayOut) {
    LossyDisk disk;
    // The disk is declared before the driver that points to it, so it is destroyed after it.
    Driver driver({.disk = &disk});
    ASSERT_TRUE(reachTitle(driver));
    ASSERT_TRUE(plays(driver, "tap @btoption12.png\nwait 0.5"));
    // The title was reached with all data present; the loss shows only when the change of language
    // reads the data again.
    disk.lost = kDataFiles.back().path;
    ASSERT_TRUE(driver.tap("@btlanguge1_dis.png"));
    // Exactly one problem is expected, and taking it here clears the way for the scripts that
    // follow.
    EXPECT_THAT(driver.takeProblems(), testing::SizeIs(1));

    ASSERT_TRUE(plays(driver, "tap @close.png\nwait 0.5"));
    EXPECT_TRUE(driver.sees(driver.control().getText(Text::InvalidData)));
    EXPECT_FALSE(driver.sees("@btplaygo.png"));
    ASSERT_TRUE(plays(driver, "back\nwait 0.5\ntap \"" + driver.control().getText(Text::Exit) + '"'));
    EXPECT_FALSE(driver.isRunning());
}

TEST(LaunchWithoutData, AMissingDataFileStopsTheLoadingAndIsNamed) {
    for (const DataFile& file : {kDataFiles.front(), kDataFiles.back()}) {
        LossyDisk disk;
        // Set before the driver exists, so the very first loading already meets the gap.
        disk.lost = file.path;
        Driver driver({.disk = &disk});
        driver.wait(10);
        EXPECT_EQ(driver.control().modelType(), ScreenType::Loading);
        EXPECT_THAT(driver.log(), testing::Contains(testing::HasSubstr(file.path)));
        // The message is itself one of the game's texts, so it is looked for only when the missing
        // file is not a text file.
        if (file.kind != DataKind::Text) {
            EXPECT_TRUE(driver.sees(driver.control().getText(Text::InvalidData)));
        }
    }
}

/// Gives one asset as it would be had it been cut short or had a byte changed on its way.
struct DamagingDisk : DiskFileSystem {
    std::optional<std::string> read(const std::string& path) const override {
        std::optional<std::string> bytes = DiskFileSystem::read(path);
        // The damage is done to the bytes just read, never to the file on disk, and is the same at
        // each read.
        if (bytes && path.ends_with(damaged)) damage(*bytes);
        return bytes;
    }
    std::string damaged;
    std::function<void(std::string&)> damage;
};

TEST(LaunchWithDamage, AnAssetThatDiffersFromTheOneBakedIsRefusedAndNamedOnce) {
    const auto cut = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
    // Flips one bit of the middle byte, so 'A' (0x41) would become 'Q' (0x51). The length stays
    // the same, so a check of size alone would not notice.
    const auto flip = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; };
    const std::pair<std::string, std::function<void(std::string&)>> damages[] = {
        {"spine/figures.tsv", cut},
        {"fnt_char.fnt", cut},
        {"component/main.plist", flip},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        DamagingDisk disk;
        // The leading slash makes the match begin at a whole path component, so a longer file name
        // with the same ending is not hit.
        disk.damaged = "/" + name;
        disk.damage = damage;
        Driver driver({.disk = &disk});
        driver.wait(10);
        EXPECT_EQ(std::ranges::count(driver.log(), "missing or damaged asset: " + name), 1);
        // Even a script that only waits has to fail once an asset was refused.
        EXPECT_FALSE(plays(driver, "wait 1"));
    }
}

}  // namespace
}  // namespace velor
