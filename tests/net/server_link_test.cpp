/*
 * Plays the character list against a server whose answers the tests write, checking the form of
 * each request and what an answer may change. A test makes the game send something, looks at the
 * last entry of requests(), then passes a body and a status to answerLast() and inspects the
 * screen, the player and the saved files. Files are compared as whole snapshots taken before and
 * after, so a partial write shows too. Requests pile up over a test, which lets their number prove
 * that nothing more was asked.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/ids/texts.h"
#include "core/ids/windows.h"
#include "crashes/doomed_disk.h"
#include "engine/codec.h"
#include "engine/files.h"
#include "net/cloud_copy.h"
#include "net/cloud_files.h"
#include "save/characters_file.h"
#include "save/check_values.h"
#include "save/date_window.h"
#include "screens/characters/slots.h"
#include "screens/mychar.h"
#include "support/scripted_server.h"
#include "support/world_journey.h"

namespace velor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Holds the disk in a base class of its own, because bases are constructed in the order they are
// listed and before members. As a plain member of Link, the disk would not exist yet when
// WorldJourney starts.
struct FailingDisk {
    DoomedDisk disk;
};

/// The character list with one saved character, a server whose every word the test chooses, and a disk of which any
/// call can be made to fail.
class Link : protected FailingDisk, protected ScriptedServer, public WorldJourney {
protected:
    // The order of the base list matters here: the disk and the scripted server must both be alive
    // before serving() runs and its result reaches WorldJourney.
    Link() : WorldJourney(serving({.disk = &disk})) {}
    void SetUp() override {
        ASSERT_TRUE(start(HeroClass::Mage, 20));
        // The journey starts in the world, so the city is closed and one frame is run to bring up
        // the character list that list() needs.
        scene().cityCloseCallback();
        driver.step();
    }

    mychar& list() const { return *game().screen<mychar>(); }
    void logIn() {
        // createAccount() is called directly, without the popup, so the list is disabled by hand
        // first. The tests can then see through backKeyEnabled() that the answer gave the screen
        // back.
        list().setEnable(false);
        game().createAccount(0, "player1", "secret1", "");
    }
    std::map<std::string, std::string> savedFiles() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : driver.files().list()) {
            // Other files are left out of the snapshot. One that cannot be read counts as empty
            // text instead of ending the test, so it still differs from its earlier content.
            if (name.starts_with("\\key_")) files[name] = driver.files().read(name).value_or("");
        }
        return files;
    }
    /// The members of the files that a character in slot 2 cannot be played without.
    static constexpr const char* kSecondSlotFiles =
        R"("item2":"bag","skill2":"skills","archi2":"feats","quest2":"quests","itemin2_222":"worn")";

    /// Answers a login with these characters and these file members.
    void restore(const std::string& charactersFile, std::string_view files = kSecondSlotFiles) {
        logIn();
        // The file members go in as ready JSON text ahead of the characters, so the caller must
        // supply them comma-separated and without a trailing comma. The account id 57 is what a
        // restored hero is later expected to be bound to.
        answerLast(reply(100, formatText(R"([{"types":1,"accid":57,%s,"data":"%s"}])", files, charactersFile)));
        driver.wait(0.5f);
    }
    void replaceCharacter() {
        // Deleting comes first, so that the new hero lands in the freed slot: afterwards the first
        // character is "Another", with the same slot but another identity.
        onDelete(game(), character());
        createHero(game(), player(), HeroClass::Archer, "Another");
    }
    std::string encode(const std::vector<CharObject>& characters) const {
        return writeCharactersFile(characters).encode(player().saveKey);
    }
    /// Answers a login with this copy, as the server would keep it.
    void restore(const CloudSave& copy) {
        // The shared chest opens the list without a comma, so each slot file added below can bring
        // its own in front.
        std::string members = formatText(R"("%s":"%s")", kSharedChestMember, copy.sharedChestFile);
        for (int slotId = 1; slotId <= PlayerClass::kCharacterSlots; ++slotId) {
            for (const CloudFile& file : cloudFilesOf(slotId)) {
                // Slots count from 1 in the member names but from 0 in the copy. The file's text
                // is picked through a pointer to member, so one table of files serves each slot.
                const CloudSlot& slot = copy.slots[static_cast<std::size_t>(slotId - 1)];
                members += formatText(R"(,"%s":"%s")", file.member, slot.*file.text);
            }
        }
        restore(copy.charactersFile, members);
    }
};

TEST_F(Link, RequestsHaveTheirWireForm) {
    player().gaId = -5;
    // In the code, the ampersand, plus, percent sign and line break are escaped while the equals
    // sign stays, and the last argument goes out raw. The key is the MD5 of the id and the
    // unescaped code joined together, so it must be built before escaping.
    game().checkGift(7, "x&b+=%\n", "1  |  é");
    EXPECT_EQ(requests().back().url, "https://server.test/QZ/KORVAX/CheckGift.php");
    EXPECT_EQ(
        requests().back().form,
        "vs=69&svid=0&ga=-5&lang=0&ff=4817&id=7&code=x%26b%2B=%25%0A&parabonus=1  |  é&key=" + md5Hex("7x&b+=%\n"));
    // The key covers the arguments in order without separators: 12, 3 and 0 give "1230".
    game().getRankByType(12, 3, 0);
    EXPECT_THAT(requests().back().form, EndsWith("&accid=12&type=3&page=0&key=" + md5Hex("1230")));

    CloudSave save = collectCloudSave(game(), player(), 1);
    // Characters of Base64 that mean something in a form, and a line break, must be escaped in
    // file texts. Unlike in the gift code above, the slash and the equals sign are escaped here
    // too.
    save.slots[0].thirdChestFile = "a+/=\n";
    game().saveDataOnline(save);
    const std::string& form = requests().back().form;
    // Five fields, vs to ff, open the form and one key closes it; the 90 between belong to the
    // upload. Empty slots send their fields as well, as the bare item2= below shows, so the number
    // does not depend on how many heroes exist.
    EXPECT_EQ(split(form, '&').size(), 5u + 90u + 1u);
    EXPECT_THAT(form, HasSubstr("&types=1&accid1=0&accid2=0&accid3=0&name1=Tester&lv1=20&vl1_1=1&"));
    EXPECT_THAT(form, HasSubstr("&dv1_2=200&dv1_3=0&"));
    EXPECT_THAT(form, HasSubstr("&itemin1_22222=a%2B%2F%3D%0A&pass3=263&item2=&"));
}

TEST_F(Link, ABadAnswerChangesNothingAndGivesTheScreenBack) {
    const std::string lost = game().getText(Text::NoConnection);
    const std::string odd = game().getText(Text::UnexpectedAnswer);
    // Each row is a status, a body and the expected toast; an empty toast means that the earlier
    // message stays. A status other than 200 counts as no connection even with a usable body. The
    // dates fail on month 13, on 29 February 2099, which is no leap year, and on year 0 for the
    // first day alone. 4294967297 is 2^32 + 1 and would read as 1 if cut to 32 bits. The message
    // with %s must be shown as it stands, not used as a format.
    const std::tuple<int, std::string, std::string> answers[] = {
        {0, "", lost},
        {200, "", lost},
        {302, reply(177, R"([{"types":1}])"), lost},
        {200, "<html>", odd},
        {200, " <!doctype html>", odd},
        {200, R"({"t":177,"e":0,"ct":{"a":[{"types":1})", odd},
        {200, std::string(500'000, '['), odd},
        {200, "[177]", odd},
        {200, reply(55, "[{}]"), odd},
        {200, reply(100, "[]"), odd},
        {200, reply(100, R"([1,{"accid":3}])"), odd},
        {200, reply(110, R"({"y":1})"), odd},
        // Objects without what their handlers need
        {200, reply(100, "[{}]"), odd},
        {200, reply(100, R"([{"accid":"57","svid":"5","user":"a","pass":"b"}])"), odd},
        {200, reply(100, R"([{"accid":0,"svid":5,"user":"a","pass":"b","types":1}])"), odd},
        {200, reply(100, R"([{"accid":-57}])"), odd},
        {200, reply(1, "[{}]"), odd},
        {200, reply(1, R"([{"types":0,"accid":[57]}])"), odd},
        {200, reply(2, R"([{"svid":5}])"), odd},
        {200, reply(110, "[{}]"), odd},
        {200, reply(110, R"([{"y":"2099","m":"12","d":"31","y2":"2020","m2":"1","d2":"1"}])"), odd},
        // A window around today that is no window would let the hero play
        {200, reply(110, R"([{"y":2099,"m":12,"d":31}])"), odd},
        {200, reply(110, R"([{"y":2099,"m":13,"d":1,"y2":2020,"m2":1,"d2":1}])"), odd},
        {200, reply(110, R"([{"y":2099,"m":2,"d":29,"y2":2020,"m2":1,"d2":1}])"), odd},
        {200, reply(110, R"([{"y":2099,"m":12,"d":31,"y2":0,"m2":1,"d2":1}])"), odd},
        // Answers that are used, as deletions that delete nothing
        {200, reply(177, R"([{"types":"1"}])"), ""},
        {200, reply(177, R"([{"types":4294967297}])"), ""},
        {200, R"({"t":177,"e":-1,"ct":{"a":[{"types":1}]}})", odd},
        {200, R"({"t":177,"e":3,"m":"100%s no","ct":{"a":[{"types":1}]}})", "100%s no"},
    };
    const Day first = firstDay(player());
    const Day last = lastDay(player());
    // Taken once before the loop, so a change made by an earlier row would also fail the later
    // ones.
    const auto files = savedFiles();
    for (const auto& [status, body, toast] : answers) {
        // Cut to 60 characters because one of the bodies is half a million brackets long.
        SCOPED_TRACE(body.substr(0, 60));
        // As it was, so that each answer shows on its own what it changes
        player().accountSaved = false;
        player().serverId = 5;
        setLastDay(player(), last);
        setFirstDay(player(), first);
        // Puts a known message up before the login, so the toast of the row before cannot pass for
        // the one expected now.
        game().openMessage("nothing new");
        logIn();
        EXPECT_TRUE(driver.sees("@mvloading.png"));
        answerLast(body, status);
        ASSERT_FALSE(inWorld());
        EXPECT_FALSE(driver.sees("@mvloading.png"));
        EXPECT_TRUE(driver.sees(toast.empty() ? "nothing new" : toast));
        EXPECT_TRUE(list().backKeyEnabled());
        EXPECT_FALSE(player().accountSaved);
        EXPECT_EQ(player().serverId, 5);
        EXPECT_EQ(lastDay(player()), last);
        EXPECT_EQ(firstDay(player()), first);
        EXPECT_EQ(savedFiles(), files);
    }
    // Each login above passed this password along, and none of them may leave it in the log.
    for (const std::string& line : driver.log()) EXPECT_THAT(line, testing::Not(HasSubstr("secret1")));
}

TEST_F(Link, AFailedLoginIsToldOverTheAccountPopupWhichStaysToTryAgain) {
    const std::string logIn = "tap 400 270\ntype player1\ntap 400 230\ntype secret1\ntap 400 135\nwait 0.1";
    ASSERT_TRUE(play("tap \"Account\"\nwait 0.5"));
    const std::pair<std::string, std::string> failures[] = {
        {"", game().getText(Text::NoConnection)},
        {R"({"t":100,"e":1,"m":"Wrong user name or password"})", "Wrong user name or password"},
        {R"({"t":100,"e":0,"ct":{"a":[{}]}})", game().getText(Text::UnexpectedAnswer)},
    };
    // The popup's own log-in text is the sign that it is still open, so each round can type into
    // the same fields again without reopening it.
    for (const auto& [answer, toast] : failures) {
        SCOPED_TRACE(toast);
        ASSERT_TRUE(play(logIn));
        answerLast(answer, answer.empty() ? 0 : 200);
        driver.step();
        EXPECT_TRUE(driver.sees(toast));
        EXPECT_TRUE(driver.sees(game().getText(Text::LogIn))) << "the popup has gone";
        EXPECT_FALSE(player().accountSaved);
    }
    ASSERT_TRUE(play(logIn));
    answerLast(reply(100, R"([{"types":0,"accid":57,"svid":1,"user":"player1","pass":"secret1"}])"));
    driver.step();
    EXPECT_TRUE(player().accountSaved);
    EXPECT_FALSE(driver.sees(game().getText(Text::LogIn)));
    EXPECT_TRUE(list().backKeyEnabled());
    // Three refused tries and the accepted one: no try was sent twice or swallowed.
    EXPECT_EQ(requests().size(), 4u);
}

TEST_F(Link, AReplyForAScreenThatHasGoneDoesNothing) {
    game().deleteAccount("player1", "secret1");
    // The hero enters the world while the deletion is still unanswered, so the reply finds no
    // list. The restart at the end shows that the save can still be played.
    list().mycharHeroPlayCallback();
    answerLast(reply(177, R"([{"types":1}])"));
    EXPECT_TRUE(worldAnswers());
    EXPECT_TRUE(restart());
}

TEST_F(Link, ALateRewardReachesOnlyTheCharacterThatAskedForIt) {
    const std::string rewards[] = {reply(300, R"([{"ok":1,"ca":1,"c":1}])"), reply(10, R"([{"mo":20}])")};
    for (const std::string& reward : rewards) {
        for (const bool isReplaced : {false, true}) {
            list().mycharHeroPlayCallback();
            // The request names the slot and the creation time. A new hero in the same slot
            // differs only in the second, so the slot alone could not tell them apart.
            game().getGifttime(0, character().slotId, character().createTime);
            scene().cityCloseCallback();
            driver.step();
            if (isReplaced) replaceCharacter();
            list().mycharHeroPlayCallback();

            // Money is read after entering the world and just before the answer, so the difference
            // is the reward alone. Both replies are worth 20.
            const int money = character().money;
            answerLast(reward);
            EXPECT_EQ(character().money - money, isReplaced ? 0 : 20) << reward;
            EXPECT_TRUE(worldAnswers());
            scene().cityCloseCallback();
            driver.step();
        }
    }
}

TEST_F(Link, PlayOutsideTheDateWindowAsksTheServerInSilence) {
    // A window that ended on 1 January 2021 makes play ask the server for a new one, with neither
    // a loading picture nor a toast when that fails.
    setLastDay(player(), {2021, 1, 1});
    setFirstDay(player(), {2020, 1, 1});
    list().mycharHeroPlayCallback();
    EXPECT_FALSE(driver.sees("@mvloading.png"));
    answerLast("", 0);
    EXPECT_FALSE(driver.sees(game().getText(Text::NoConnection)));

    list().mycharHeroPlayCallback();
    // The reply gives the last day in y, m, d and the first day in y2, m2, d2. Both may be the
    // same date, a window of one day, and the hero still enters.
    answerLast(reply(110, R"([{"y":2027,"m":1,"d":15,"y2":2027,"m2":1,"d2":15}])"));
    EXPECT_TRUE(inWorld());
    EXPECT_TRUE(restart());
    // One request failed and one was answered. A third after the restart would mean that the
    // window was known only in memory.
    EXPECT_EQ(requests().size(), 2u) << "the window was not saved";
}

TEST_F(Link, AWindowThatEndsInYearZeroAsksForAnUpdate) {
    setLastDay(player(), {2021, 1, 1});
    setFirstDay(player(), {2020, 1, 1});
    list().mycharHeroPlayCallback();
    // With all six numbers zero the answer is accepted and stored, unlike a zero year in the first
    // day alone. From then on play shows the update message without asking again.
    answerLast(reply(110, R"([{"y":0,"m":0,"d":0,"y2":0,"m2":0,"d2":0}])"));
    EXPECT_EQ(player().dateY, 0);
    EXPECT_FALSE(inWorld());

    list().mycharHeroPlayCallback();
    driver.wait(1);
    EXPECT_TRUE(driver.sees(player().inLanguage("Cần cập nhật phiên bản mới nhất", "Update to the latest version")));
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(requests().size(), 1u) << "the answer was asked for again";
}

TEST_F(Link, AnUnreadableCopyTouchesNothing) {
    const auto files = savedFiles();
    restore("bm90IGEgc2F2ZQ==");
    EXPECT_TRUE(driver.sees("[DATASV001]"));
    EXPECT_EQ(savedFiles(), files);
}

TEST_F(Link, ACopyIsTakenOnlyWhenEveryFileOfEveryHeroWouldBeAccepted) {
    list().mycharHeroPlayCallback();
    // Saves an empty first chest, so that the copy holds a file for it and leaving that file out
    // can be told from a chest that was never saved.
    game().saves().saveChest(Location::FirstChest, {});
    scene().cityCloseCallback();
    driver.step();
    const CloudSave sound = collectCloudSave(game(), player(), 0);
    // Copied before the hero is replaced, since the damaged copies must describe the old one. The
    // record is later encoded like a genuine one, so only its content can give it away.
    CharObject edited = player().characters[0];
    edited.gold += 1;
    replaceCharacter();
    const auto files = savedFiles();

    const auto cut = [](std::string& file) { file.resize(file.size() / 2); };
    const std::pair<const char*, std::function<void(CloudSave&)>> damages[] = {
        {"a quest file cut in half", [&](CloudSave& copy) { cut(copy.slots[0].questFile); }},
        {"a flipped letter", [](CloudSave& copy) { copy.slots[0].skillFile[30] ^= 1; }},
        {"bag and worn swapped", [](CloudSave& copy) { std::swap(copy.slots[0].bagFile, copy.slots[0].wornFile); }},
        {"no achievements", [](CloudSave& copy) { copy.slots[0].achievementFile.clear(); }},
        {"a chest cut in half", [&](CloudSave& copy) { cut(copy.slots[0].secondChestFile); }},
        {"no chest that was saved", [](CloudSave& copy) { copy.slots[0].firstChestFile.clear(); }},
        {"an edited record", [&](CloudSave& copy) { copy.charactersFile = encode({edited}); }},
        {"a record in another slot",
         [&](CloudSave& copy) {
             // The record moves to slot 2 while its files stay under slot 1, so the two no longer
             // belong together.
             CharObject moved = player().characters[0];
             moved.slotId = 2;
             copy.charactersFile = encode({moved});
         }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        CloudSave copy = sound;
        change(copy);
        restore(copy);
        EXPECT_TRUE(driver.sees("[DATASV001]"));
        EXPECT_EQ(player().characters[0].name, "Another");
        EXPECT_EQ(savedFiles(), files);
        // Closes the dialog, or its text would satisfy the check of the next row even if that copy
        // were accepted.
        list().removeChild(WindowTag::Dialog);
    }

    // The undamaged copy goes last, proving that the refusals came from the damage and not from
    // the way the copies are built.
    restore(sound);
    EXPECT_FALSE(driver.sees("[DATASV001]"));
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().name, "Tester");
    EXPECT_EQ(character().boundAccountId, 57);
}

TEST_F(Link, AnUploadSendsNoHeroThatTheGameWouldRefuse) {
    player().accountSaved = true;
    const std::string quests = game().saves().readFile(save_file::quests(1));
    const auto upload = [this] {
        return play("tap \"Account\"\nwait 0.5\ntap \"Save\"\nwait 0.5\ntap \"OK\"\nwait 0.1");
    };

    // Cuts the file on disk, not in memory: the upload has to check what it reads before it sends
    // anything, and names the hero it refuses.
    driver.files().write(save_file::quests(1), quests.substr(0, quests.size() / 2));
    ASSERT_TRUE(upload());
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(driver.sees("Not saved: the data of Tester is not valid"));
    EXPECT_TRUE(list().backKeyEnabled());

    driver.files().write(save_file::quests(1), quests);
    ASSERT_TRUE(upload());
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_THAT(requests().back().form, HasSubstr("&name1=Tester&"));
}

TEST_F(Link, ARestoreThatCannotBeStoredIsTakenBack) {
    const auto files = savedFiles();
    // A folder with the name of the temporary file for the bag of slot 2 makes that one write fail
    // in the middle of the restore.
    const std::string obstacle = save_file::bag(2) + ".new";
    ASSERT_TRUE(driver.files().makeFolder(obstacle));
    restore(defaultCharactersFile().encode(player().saveKey));
    EXPECT_TRUE(driver.sees("[DATASV001]"));

    std::filesystem::remove(driver.files().writablePath() + obstacle);
    // Saving once more shows that memory was taken back too; a leftover of the restored heroes
    // would now reach the files.
    game().saveData();
    EXPECT_EQ(savedFiles(), files);
    EXPECT_TRUE(restart());
}

TEST_F(Link, TheAccountPopupSendsOnlyWhatKeepsTheRules) {
    // Names of 5 and 16 characters are refused, while one of 6 gets as far as the password check.
    // The accented name has three letters in six UTF-8 bytes and is not refused for its length;
    // there the password is the complaint.
    const std::tuple<const char*, const char*, const char*, const char*> attempts[] = {
        {"short", "secret1", "secret1", "User name: "},       {"sixteen-letters!", "secret1", "secret1", "User name: "},
        {"123456", "sec=ret", "sec=ret", "Password: "},       {"ăâê", "123456", "123456", "too easy"},
        {"player1", "secret1", "secret12", "does not match"},
    };
    ASSERT_TRUE(play("tap \"Account\"\nwait 0.5\ntap 302 175"));
    for (const auto& [user, password, again, toast] : attempts) {
        EXPECT_TRUE(play(
            formatText("tap 400 300\ntype %s\ntap 400 260\ntype %s\ntap 400 220\ntype %s\ntap 400 135\nexpect \"%s\"",
                       user, password, again, toast)));
    }
    EXPECT_TRUE(requests().empty());

    // Only the repeated password is corrected, as the fields still hold the last attempt.
    ASSERT_TRUE(play("tap 400 220\ntype secret1\ntap 400 135"));
    answerLast(R"({"t":100,"e":1,"m":"Taken"})");
    // The first tap lands where the list has a control under the popup. It must do nothing there,
    // and the second tap must send again.
    ASSERT_TRUE(play("tap 60 28\ntap 400 135"));
    EXPECT_EQ(requests().size(), 2u) << "the popup must take another try";
    EXPECT_FALSE(driver.sees(game().getText(Text::ConfirmDelete))) << "the list answers under the popup";
}

TEST_F(Link, AnUploadSendsEachFileAsTheGameAcceptedItOrNothingWhicheverReadFails) {
    player().accountSaved = true;
    /// Confirms an upload while `doom` rules the disk; the form that it sent, if any.
    const auto upload = [this](const std::function<bool()>& doom) -> std::optional<std::string> {
        const std::size_t sent = requests().size();
        EXPECT_TRUE(play("tap \"Account\"\nwait 0.5\ntap \"Save\"\nwait 0.5"));
        // Set only once the confirmation is open, so the calls counted and failed are those that
        // follow the OK. Returning false makes the call fail; the disk is put right straight
        // afterwards for the next round.
        disk.beforeEachCall = doom;
        EXPECT_TRUE(play("tap \"OK\""));
        disk.beforeEachCall = [] { return true; };
        if (requests().size() == sent) return std::nullopt;
        answerLast("", 503);  // The list takes no other until it is answered.
        EXPECT_TRUE(play("wait 3"));
        return requests().back().form;
    };

    int calls = 0;
    // A first run in which no call fails counts the disk calls and keeps the form that the others
    // are compared with.
    const std::optional<std::string> sound = upload([&calls] { return ++calls > 0; });
    ASSERT_TRUE(sound);
    std::map<std::string, int> outcomes;
    for (int call = 0; call < calls; ++call) {
        // Fails exactly one call. With call at 2 the lambda sees 2, 1, 0 and then negative
        // numbers, so only the third disk call returns false.
        const std::optional<std::string> sent = upload([call]() mutable { return call-- != 0; });
        if (sent) {
            EXPECT_EQ(*sent, *sound) << "failing call " << call << " of " << calls;
        }
        // Either outcome, a whole form or none, is allowed for a failing call; the tally goes into
        // the test report to show how often each occurred.
        ++outcomes[!sent ? "not sent" : *sent == *sound ? "sent whole" : "sent damaged"];
    }
    RecordProperty("calls", calls);
    for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
}

}  // namespace
}  // namespace velor
