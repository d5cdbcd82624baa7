/*
 * Puts the game's requests straight to the server's service object, with no socket between them,
 * and checks the parsed replies. The fixture's helpers build a request from a CaseProcess method
 * and its arguments, hand its name and body to service.answer, and parse what comes back; an
 * optional address says where the player connects from. Accounts, uploaded copies, leaderboards,
 * gift codes and counts of wrong passwords live in the fixture's server, so the steps of a test
 * build on one another. An account has to be enrolled before its copy can be uploaded, and
 * characters have to be uploaded before they can be ranked, attend or redeem a limited code. Time
 * limits are crossed by advancing the fixture's clock, not by waiting.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/log.h"
#include "net/reply_parser.h"
#include "support/local_server.h"
#include "support/sample_requests.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "hunter22";
// Part of a character's identity: a gift request names this time as well as the character's id,
// and both must match the uploaded copy.
constexpr std::uint32_t kCreated = 1'700'000'000;

// GoogleTest makes a new fixture for each test, and with it a new LocalServer, so no account or
// count carries over from one test to the next.
class Server : public testing::Test, protected LocalServer {
protected:
    // A request that gets no answer is parsed as an empty text. Tests that depend on counting by
    // address pass `from`; the others leave it empty.
    ReceiveObject post(const std::string& name, const std::string& body, std::string_view from = {}) {
        return parseReply(service.answer(name, body, from).value_or(""));
    }
    template <class... Arguments>
    ReceiveObject ask(const Arguments&... arguments) {
        const SampleRequest request(arguments...);
        return post(request.name, request.body);
    }
    // The 0 asks createAccount to sign in, where enrol passes 1 to register. Signing in leaves the
    // repeated password empty.
    ReceiveObject logInFrom(std::string_view from, const std::string& user, const std::string& password = kPassword) {
        const SampleRequest request(&CaseProcess::createAccount, 0, user, password, "");
        return post(request.name, request.body, from);
    }

    int enrol(const std::string& user) {
        return ask(&CaseProcess::createAccount, 1, user, kPassword, kPassword).payload().integer("accid");
    }
    ReceiveObject logIn(const std::string& user, const std::string& password = kPassword) {
        return ask(&CaseProcess::createAccount, 0, user, password, "");
    }
    // The copy carries its own user name and password, so an upload needs no sign-in before it and
    // can itself be refused for a wrong password.
    ReceiveObject upload(const CloudSave& save, std::string_view from = {}) {
        const SampleRequest request(&CaseProcess::saveDataOnline, save, "263");
        return post(request.name, request.body, from);
    }

    /// With one character, in slot 2.
    static CloudSave saveOf(const std::string& user, const std::string& hero = "Hero") {
        CloudSave save;
        save.user = user;
        save.password = kPassword;
        save.charactersFile = "characters+/=";
        // Index 1 is slot 2, which is why its skill file comes back under "skill2" in the replies.
        CloudSlot& slot = save.slots[1];
        slot.name = hero;
        slot.heroClass = 2;
        slot.createTime = kCreated;
        slot.idrd = 2;
        // The hero's name goes into both files, so a later sign-in shows which upload the server
        // kept: "skills of Mine" can only come from the upload that named its hero Mine.
        slot.skillFile = "skills of " + hero;
        slot.wornFile = "worn by " + hero;
        return save;
    }
    // The names come in the order of the ranking, one page at a time, with pages counted from 1.
    std::vector<std::string> board(int type, int page = 1) {
        std::vector<std::string> names;
        for (const Payload& entry : ask(&CaseProcess::getRankByType, 0, type, page).answerData) {
            names.push_back(entry.text("na"));
        }
        return names;
    }
};

TEST_F(Server, KeepsOneAccountForANameAndNeverItsPassword) {
    std::string log;
    const LogCapture capture([&log](std::string_view line, bool) { log += line; });
    const int account = enrol("player1");
    EXPECT_GE(account, 1);
    // The name alone decides: a different password does not make it a different account.
    EXPECT_EQ(ask(&CaseProcess::createAccount, 1, "player1", "another", "another").message, "This user name is taken");
    EXPECT_EQ(logIn("player1", "another").errorCode, 1);
    EXPECT_EQ(logIn("nobody1").errorCode, 1);
    EXPECT_EQ(ask(&CaseProcess::deleteAccount, "player1", "another").errorCode, 1);

    const Payload reply = logIn("player1").payload();
    EXPECT_EQ(reply.integer("accid"), account);
    EXPECT_EQ(reply.integer("types"), 0) << "with no copy, nothing may replace the device's characters";

    const DiskFileSystem disk;
    // Everything in the server's folder joins the captured log, so one search covers both what was
    // logged and what was stored.
    for (const std::string& name : disk.list(folder.path())) log += disk.read(folder.path() + "/" + name).value_or("");
    EXPECT_THAT(log, Not(HasSubstr(kPassword)));
    // Proves that the stored hash was among the text searched; otherwise the check above could
    // pass on files that were never read.
    EXPECT_THAT(log, HasSubstr("$argon2"));

    ASSERT_EQ(upload(saveOf("player1")).errorCode, 0);
    EXPECT_THAT(board(0), ElementsAre("Hero"));
    EXPECT_EQ(ask(&CaseProcess::deleteAccount, "player1", kPassword).payload().integer("types"), 1);
    EXPECT_THAT(board(0), ElementsAre());
    // The id of a deleted account is not given out again, so a device that still holds the old id
    // cannot be taken for the new account.
    EXPECT_GT(enrol("player1"), account);
    // The new account of the same name does not inherit the deleted copy.
    EXPECT_EQ(logIn("player1").payload().integer("types"), 0);
}

TEST_F(Server, RefusesABadUploadInItsLanguageAndKeepsTheCopy) {
    const int account = enrol("player1");
    // Holds a quote and SQL as well as form separators. Pasted into a statement it would end the
    // string, and pasted into a form it would add a field of its own; the last checks expect it
    // back unchanged.
    const std::string name = "x'); DROP TABLE files;--&types=1";
    ASSERT_EQ(upload(saveOf("player1", name)).payload().integer("types"), 0);

    // Each entry spoils one thing in a copy that is otherwise sound, so the refusal can only come
    // from that. For the copy as a whole, 400,000 bytes in each chest and bag file are too many,
    // while another test has 300,000 in each accepted.
    const std::pair<const char*, std::function<void(CloudSave&)>> faults[] = {
        {"wrong password", [](CloudSave& save) { save.password = "not mine"; }},
        {"foreign slot", [&](CloudSave& save) { save.slots[1].boundAccountId = account + 1; }},
        {"huge file", [](CloudSave& save) { save.slots[0].bagFile.assign(600'000, 'A'); }},
        {"huge copy",
         [](CloudSave& save) {
             for (CloudSlot& slot : save.slots) slot.bagFile = slot.firstChestFile = std::string(400'000, 'A');
         }},
        {"long name", [](CloudSave& save) { save.slots[1].name.assign(61, 'n'); }},
        {"unknown class", [](CloudSave& save) { save.slots[1].heroClass = 8; }},
        {"no characters file", [](CloudSave& save) { save.charactersFile.clear(); }},
    };
    for (const auto& fault : faults) {
        // Built afresh each round so that faults do not pile up, and with another hero, so a copy
        // stored in spite of its fault would show in the checks at the end.
        CloudSave save = saveOf("player1", "Other");
        fault.second(save);
        EXPECT_EQ(upload(save).errorCode, 1) << fault.first;
    }
    const SampleRequest sound(&CaseProcess::saveDataOnline, saveOf("player1", "Other"), "263");
    // In turn: a field renamed from quest3 to xuest3, so one is missing and one unknown; a digit
    // added to the last value; a field given twice; and a text that is no form at all.
    for (const std::string& body : {std::string(sound.body).replace(sound.body.find("&quest3="), 2, "&x"),
                                    sound.body + "0", sound.body + "&types=1", std::string("%&&=%zz%")}) {
        // The lang=1 put in front selects Vietnamese for the message.
        EXPECT_EQ(post("SaveData", "lang=1&" + body).message, "Yêu cầu không hợp lệ");
    }

    // After all the refusals the copy and the leaderboard still hold the first upload.
    const Payload copy = logIn("player1").payload();
    EXPECT_EQ(copy.integer("types"), 1);
    EXPECT_EQ(copy.text("data"), "characters+/=");
    EXPECT_EQ(copy.text("skill2"), "skills of " + name);
    EXPECT_THAT(board(0), ElementsAre(name));
}

TEST_F(Server, TakesACopyOfSeveralTimesTheSizeOfAFullAccount) {
    enrol("player1");
    CloudSave save = saveOf("player1");
    for (CloudSlot& slot : save.slots) slot.bagFile = slot.firstChestFile = std::string(300'000, 'A');
    ASSERT_EQ(upload(save).errorCode, 0);
    // One file read back at its full length shows that the large copy was not cut short.
    EXPECT_EQ(logIn("player1").payload().text("itemin3_2").size(), 300'000U);
}

TEST_F(Server, CountsASignInWithALargeCopyBeforeItIsReadAndBeforeItIsWritten) {
    enrol("player1");
    CloudSave save = saveOf("player1");
    // Each line end is written as two characters, so the answer is larger than the copy.
    for (CloudSlot& slot : save.slots) slot.bagFile = slot.firstChestFile = std::string(300'000, '\n');
    ASSERT_EQ(upload(save).errorCode, 0);
    const SampleRequest signIn(&CaseProcess::createAccount, 0, "player1", kPassword, "");

    std::vector<std::size_t> asked;
    // The last argument is asked whether there is room for a number of bytes before the service
    // takes them up. This one agrees each time and records the sizes.
    const std::string answer = service
                                   .answer(signIn.name, signIn.body, {},
                                           [&asked](std::size_t size) {
                                               asked.push_back(size);
                                               return true;
                                           })
                                   .value_or("");
    // Three slots with two files of 300,000 line ends hold 1,800,000 bytes. Escaped as \n each
    // takes two, so the answer comes to over 3,600,000.
    EXPECT_GT(answer.size(), 3 * 600'000U);
    // The copy before it is read, and the answer before it is written.
    EXPECT_THAT(asked, ElementsAre(testing::Ge(6 * 300'000U), answer.size() + server::kRoomForHead));
    EXPECT_GE(answer.capacity(), asked.front()) << "its head would need a copy";
    EXPECT_EQ(parseReply(answer).payload().text("itemin3_2").size(), 300'000U);

    // A refusal leaves by exception and not as an error reply, so a caller that passes such a
    // function has to catch NoRoom.
    EXPECT_THROW(service.answer(signIn.name, signIn.body, {}, [](std::size_t) { return false; }), server::NoRoom);
}

TEST_F(Server, AnUploadThatFailsHalfwayChangesNothing) {
    enrol("player1");
    // This upload must come before the trigger is made: it creates the rows that the second one
    // then tries to update.
    upload(saveOf("player1"));
    ASSERT_TRUE(database->transact([](server::Database::Transaction& store) {
        // The trigger aborts any UPDATE of characters, which makes the next upload fail inside the
        // database after its checks have passed.
        store.run("CREATE TRIGGER full BEFORE UPDATE ON characters BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }));
    CloudSave save = saveOf("player1", "Other");
    save.types = 1;
    EXPECT_EQ(upload(save).errorCode, 1) << "success would clear the device";
    // The old file is still there, so nothing of the failed upload was kept.
    EXPECT_EQ(logIn("player1").payload().text("skill2"), "skills of Hero");
}

TEST_F(Server, OrdersAndPagesEachLeaderboard) {
    for (int i = 1; i <= 12; ++i) {
        const std::string user = "player" + std::to_string(i);
        enrol(user);
        CloudSave save = saveOf(user, std::to_string(i));
        // Each hero leads a different board in a different order: resets rise with i, tp falls
        // from 99 to 88, and the creation time rises up to hero 11 but starts again at kCreated
        // for hero 12.
        save.slots[1].resets = i;
        save.slots[1].masterTier = i > 2 ? 3 : 0;
        save.slots[1].tp = 100 - i;
        save.slots[1].createTime = kCreated + static_cast<std::uint32_t>(i % 12);
        upload(save);
        // The newest hero has the most resets, so it must head board 0 at once, although the same
        // page was asked for in the round before.
        EXPECT_EQ(board(0).front(), std::to_string(i)) << "a kept page has outlived an upload";
    }
    // Ten to a page. By resets the first page runs from 12 to 3, which leaves 2 and 1.
    EXPECT_THAT(board(0, 2), ElementsAre("2", "1"));
    // Board 1 lists just the heroes whose masterTier is 0, here the first two, again by resets.
    EXPECT_THAT(board(1), ElementsAre("2", "1"));
    // By tp the first page holds heroes 1 (99) to 10 (90), so 11 (89) and 12 (88) follow.
    EXPECT_THAT(board(2, 2), ElementsAre("11", "12"));
    // Newest first: heroes 11 down to 2 fill the first page, then comes 1 at one second past
    // kCreated and 12 at kCreated itself.
    EXPECT_THAT(board(3, 2), ElementsAre("1", "12"));

    const Payload entry = ask(&CaseProcess::getRankByType, 0, 0, 2).payload();
    // The rank counts on across pages: the first entry of page 2 is number 11.
    EXPECT_EQ(entry.integer("ra"), 11);
    EXPECT_EQ(entry.text("sk"), "skills of 2");
    EXPECT_EQ(entry.text("it"), "worn by 2");
    // Types run from 0 to 3 and pages start at 1; anything outside is refused, not answered with
    // an empty page.
    EXPECT_EQ(ask(&CaseProcess::getRankByType, 0, 4, 1).errorCode, 1);
    EXPECT_EQ(ask(&CaseProcess::getRankByType, 0, 0, 0).errorCode, 1);
}

TEST_F(Server, LeavesOutOfAPageTheFilesThatWouldSwellIt) {
    struct Hero {
        const char* name;
        std::string skills;
        bool isShown;
    };
    // What counts is the length once written as JSON. The 20,000 quotes are no longer than the
    // base64 file that is shown, but each needs a backslash, which makes 40,000; the 10,000
    // control bytes become 60,000.
    const Hero heroes[] = {
        {"base64", std::string(20'000, 'A') + "+/=", true},
        {"long", std::string(300'000, 'A'), false},
        {"control bytes", std::string(10'000, '\x01'), false},  // six times as long in JSON
        {"quotes", std::string(20'000, '"'), false},
    };
    for (const Hero& hero : heroes) {
        // The distance from the start of the array numbers the users from player0, so player1 is
        // the owner of the "long" files asked for at the end.
        const std::string user = formatText("player%d", &hero - heroes);
        enrol(user);
        CloudSave save = saveOf(user, hero.name);
        save.slots[1].skillFile = hero.skills;
        save.slots[1].wornFile = hero.skills;
        ASSERT_EQ(upload(save).errorCode, 0) << hero.name;
    }
    const std::string page =
        service.answer("GetRankByType", SampleRequest(&CaseProcess::getRankByType, 0, 0, 1).body).value_or("");
    // The two files that are shown take about 40,000 bytes, so one more of the others would break
    // this bound.
    EXPECT_LT(page.size(), 50'000U);
    for (const Payload& entry : parseReply(page).answerData) {
        const auto hero = std::ranges::find(heroes, entry.text("na"), &Hero::name);
        // A name that is not in the table would leave hero at the end of the array, where the
        // lines below must not read.
        ASSERT_NE(hero, std::end(heroes));
        // EXPECT_TRUE on a comparison keeps a failure from printing files of many thousands of
        // characters.
        EXPECT_TRUE(entry.text("sk") == (hero->isShown ? hero->skills : "")) << hero->name;
        EXPECT_TRUE(entry.text("it") == entry.text("sk")) << hero->name;
    }
    EXPECT_EQ(logIn("player1").payload().text("skill2").size(), 300'000U) << "the copy keeps it whole";
}

TEST_F(Server, RedeemsACodeOnceForACharacterAndOnceForAnAccountWithinItsLimit) {
    // Tab-separated: the second column is the number of uses, with 0 for no limit; the fourth
    // comes back as "mo" and the sixth as "it". BROKEN has too few columns and cannot be redeemed.
    addGift("TWICE2\t2\t0\t50\t3\t650\t0\t0");
    addGift("ANYONE\t0\t0\t20\t0\t0\t0\t0");
    addGift("BROKEN\t0\t1");
    const int account = enrol("player1");
    const int stranger = enrol("player2");
    const int third = enrol("player3");
    CloudSave save = saveOf("player1");
    // Fills the three slots from the one that saveOf made, giving them the ids 1, 2 and 3 and the
    // same creation time.
    for (int hero = 1; hero <= 3; ++hero) {
        save.slots[hero - 1] = save.slots[1];
        save.slots[hero - 1].idrd = hero;
    }
    ASSERT_EQ(upload(save).errorCode, 0);
    const auto redeem = [this](int id, const char* code, int hero, std::uint32_t created = kCreated) {
        // The character is named by its creation time and its id in one text. An account id of 0
        // stands for no account.
        return ask(&CaseProcess::checkGift, id, code, formatText("%d  |  %d  |  0", created, hero));
    };

    // Heroes that no copy of the account holds use up nothing of a code of a few uses.
    const std::pair<const char*, std::string> madeUp[] = {
        {"no account", formatText("%d  |  1  |  0", kCreated)},
        {"bare", "0|0"},
        {"another bare", "1|1"},
        {"not a number", formatText("%d  |  one  |  0", kCreated)},
    };
    // TWICE2 has two uses in all. Had any two of these refused attempts been counted, the sound
    // ones below would find none left.
    for (const auto& [why, hero] : madeUp)
        EXPECT_EQ(ask(&CaseProcess::checkGift, 0, "TWICE2", hero).errorCode, 1) << why;
    EXPECT_EQ(redeem(account, "TWICE2", 4).message, "Save this character to your account first") << "unknown id";
    EXPECT_EQ(redeem(account, "TWICE2", 1, kCreated + 1).errorCode, 1) << "another creation time";
    EXPECT_EQ(redeem(stranger, "TWICE2", 1).errorCode, 1) << "the hero of another account";

    EXPECT_EQ(redeem(account, "TWICE2", 1).payload().integer("mo"), 50);
    EXPECT_EQ(redeem(account, "TWICE2", 1).message, "This gift code has been used");
    EXPECT_EQ(redeem(account, "TWICE2", 2).message, "This gift code has been used") << "another hero of the account";
    // The heroes become 11, 12 and 13, new to the server, yet the code stays used: a limited code
    // is counted for the account, not just for the hero.
    for (CloudSlot& slot : save.slots) slot.idrd += 10;
    ASSERT_EQ(upload(save).errorCode, 0);
    EXPECT_EQ(redeem(account, "TWICE2", 11).message, "This gift code has been used") << "a hero uploaded for it";

    CloudSave theirs = saveOf("player2");
    theirs.slots[1].idrd = 21;
    ASSERT_EQ(upload(theirs).errorCode, 0);
    // The second and last use goes to another account, which also shows that the refusals in
    // between cost nothing.
    EXPECT_EQ(redeem(stranger, "TWICE2", 21).payload().integer("it"), 650);
    theirs = saveOf("player3");
    theirs.slots[1].idrd = 31;
    ASSERT_EQ(upload(theirs).errorCode, 0);
    EXPECT_EQ(redeem(third, "TWICE2", 31).message, "This gift code has been used") << "both uses are gone";

    EXPECT_EQ(redeem(0, "ANYONE", 7).payload().integer("mo"), 20) << "a code for everyone needs no copy";
    EXPECT_EQ(redeem(account, "ANYONE", 12).payload().integer("mo"), 20);
    EXPECT_EQ(redeem(account, "ANYONE", 13).payload().integer("mo"), 20) << "it goes to each hero of an account";
    // Without a limit the code goes by hero: 12 and 13 each got it, but 13 does not get it twice.
    EXPECT_EQ(redeem(account, "ANYONE", 13).message, "This gift code has been used");
    // Codes are matched by exact case, so "twice2" is not TWICE2.
    for (const char* code : {"BROKEN", "twice2", ""}) EXPECT_EQ(redeem(account, code, 13).errorCode, 1) << code;
}

TEST_F(Server, ShutsSignInForAWhileAfterTenWrongPasswordsInARowButNotToThePlayerWhoSignedInLately) {
    constexpr const char* kOwner = "10.0.9.9";
    enrol("player1");
    enrol("player2");
    // This upload makes the address one from which the account's name and password have matched,
    // which the checks further down rely on.
    upload(saveOf("player1"), kOwner);
    constexpr const char* kShut = "Too many wrong passwords: try again in 15 minutes";
    // Each from an address of its own, so that only the account's count can shut it.
    for (int i = 1; i <= 30; ++i) {
        // The attempt that reaches the limit is still answered as a wrong password; the shutting
        // shows from the next one on.
        EXPECT_EQ(logInFrom(formatText("10.0.0.%d", i), "player1", "wrong1").message,
                  i <= server::kFailuresInARow ? "Wrong user name or password" : kShut)
            << i;
    }
    EXPECT_EQ(logInFrom("10.0.1.1", "player1").message, kShut) << "the right password too";
    EXPECT_EQ(upload(saveOf("player1", "Other"), "10.0.1.1").message, kShut);
    const SampleRequest signIn(&CaseProcess::createAccount, 0, "player1", kPassword, "");
    EXPECT_EQ(post("CreateAccount", "lang=1&" + signIn.body, "10.0.1.1").message,
              "Sai mật khẩu quá nhiều lần, hãy thử lại sau 15 phút");
    EXPECT_EQ(logInFrom("10.0.1.1", "player2").errorCode, 0) << "another account";

    // Where it played from, the pair that matched lately is still taken, and takes nothing off the count.
    EXPECT_EQ(upload(saveOf("player1", "Mine"), kOwner).errorCode, 0);
    EXPECT_EQ(logInFrom(kOwner, "player1").payload().text("skill2"), "skills of Mine");
    // The owner's success did not reopen the account for others.
    EXPECT_EQ(logInFrom("10.0.1.1", "player1").message, kShut);
    clock.advance(server::kRememberedSeconds);
    EXPECT_EQ(logInFrom(kOwner, "player1").message, kShut) << "it matched too long ago";

    // The two advances add up to kShutSeconds. Sign-in is open again then, so the attempts refused
    // in the meantime did not prolong it.
    clock.advance(server::kShutSeconds - server::kRememberedSeconds);
    EXPECT_EQ(logInFrom("10.0.1.1", "player1").payload().text("skill2"), "skills of Mine");
}

TEST_F(Server, APairThatMatchedLatelyLeavesTheCountOfWrongPasswordsAsItWas) {
    enrol("player1");
    ASSERT_EQ(upload(saveOf("player1")).errorCode, 0);
    int wrong = 0;
    int saved = 0;
    // Guesses from five addresses, between which the owner uploads again and again.
    for (int address = 1; address <= 5; ++address) {
        // One guess fewer than the limit from each address, so no address is shut and only the
        // account's count grows.
        for (int i = 1; i < server::kFailuresInARow; ++i) {
            wrong += logInFrom(formatText("10.0.0.%d", address), "player1", "wrong1").message ==
                     "Wrong user name or password";
        }
        saved += upload(saveOf("player1")).errorCode == 0;
    }
    // With a limit of ten, the five addresses make 45 guesses but only ten are weighed: nine from
    // the first and one from the second. If each upload cleared the count, all 45 would be.
    EXPECT_EQ(wrong, server::kFailuresInARow);
    // The owner's uploads go through even after the account is shut, because the pair matched
    // lately.
    EXPECT_EQ(saved, 5);
}

TEST_F(Server, ShutsAnAddressThatGuessesAtManyAccounts) {
    enrol("player1");
    enrol("player2");
    constexpr const char* kWrong = "Wrong user name or password";
    // A different account each time, so no account comes near its limit and only the address's
    // count can shut anything.
    const auto guess = [this](const char* from, int i) {
        return logInFrom(from, formatText("victim%d", i), "wrong1").message;
    };
    // A sign-in that works on another account leaves the run as it was.
    for (int i = 1; i < server::kFailuresInARow; ++i) guess("10.0.0.1", i);
    EXPECT_EQ(logInFrom("10.0.0.1", "player1").errorCode, 0);
    // The tenth failure, still answered as a wrong password. Had the sign-in before it cleared the
    // run, player2 would get in on the next line.
    EXPECT_EQ(guess("10.0.0.1", server::kFailuresInARow), kWrong);
    EXPECT_EQ(logInFrom("10.0.0.1", "player2").errorCode, 1);
    EXPECT_EQ(logInFrom("10.0.0.1", "player1").errorCode, 0) << "it signed in from there lately";
    EXPECT_EQ(logInFrom("10.0.0.2", "player2").errorCode, 0);

    // A new match on an account that the address failed at takes back only the failures spent on that account.
    clock.advance(server::kRememberedSeconds);
    for (int i = 1; i <= 5; ++i) guess("10.0.0.3", i);
    for (int i = 1; i <= 4; ++i) logInFrom("10.0.0.3", "player1", "wrong1");
    // Five failures on other accounts and four on this one make nine; the match takes back the
    // four and leaves five.
    EXPECT_EQ(logInFrom("10.0.0.3", "player1").errorCode, 0);
    // Five more bring the count to ten. With nothing taken back, the second of them would already
    // be shut out; with everything taken back, player2 would still get in afterwards.
    for (int i = 6; i <= server::kFailuresInARow; ++i) EXPECT_EQ(guess("10.0.0.3", i), kWrong) << i;
    EXPECT_EQ(logInFrom("10.0.0.3", "player2").errorCode, 1);
}

TEST_F(Server, RefusesATakenNameWithoutHashingThePassword) {
    // Works on the fixture's database, but with hashes at their full cost, so that a hash can be
    // told apart from a lookup by time alone.
    server::GameService slow({.database = *database, .clock = clock, .cheapHashes = false});
    const auto registerAs = [&slow](const std::string& user) {
        const SampleRequest request(&CaseProcess::createAccount, 1, user, kPassword, kPassword);
        const auto start = std::chrono::steady_clock::now();
        const ReceiveObject reply = parseReply(slow.answer(request.name, request.body).value_or(""));
        return std::pair{reply.message, std::chrono::steady_clock::now() - start};
    };
    const auto [made, oneHash] = registerAs("player1");
    ASSERT_EQ(made, "The account has been created");
    constexpr int kTries = 20;
    std::chrono::steady_clock::duration refusing{};
    for (int i = 0; i < kTries; ++i) {
        const auto [refused, took] = registerAs("player1");
        EXPECT_EQ(refused, "This user name is taken");
        refusing += took;
    }
    // Each hash would take about as long as the first.
    EXPECT_LT(refusing, oneHash * kTries / 4);
}

TEST_F(Server, ARememberedPasswordIsNotTakenForAnAccountMadeAgain) {
    enrol("player1");
    // This match is what the server remembers; the account is then deleted and made again under
    // the same name with another password.
    ASSERT_EQ(logIn("player1").errorCode, 0);
    ASSERT_EQ(ask(&CaseProcess::deleteAccount, "player1", kPassword).payload().integer("types"), 1);
    ASSERT_GE(ask(&CaseProcess::createAccount, 1, "player1", "another", "another").payload().integer("accid"), 1);
    EXPECT_EQ(logIn("player1").message, "Wrong user name or password");
    EXPECT_EQ(logIn("player1", "another").errorCode, 0);
}

TEST_F(Server, CountsAttendancesByItsOwnClock) {
    const int account = enrol("player1");
    const auto attend = [&] {
        const Payload reply = ask(&CaseProcess::getGifttime, account, 2, kCreated).payload();
        // The reply carries the remaining wait in "s" with 28 times "m" added, so that is taken
        // off again here.
        return std::array{reply.integer("ok"), reply.integer("ca"), reply.integer("c"),
                          reply.integer("s") - 28 * reply.integer("m")};
    };
    EXPECT_EQ(ask(&CaseProcess::getGifttime, account, 2, kCreated).errorCode, 1) << "it has not been uploaded";
    upload(saveOf("player1"));

    constexpr int kWait = server::kSecondsBetweenAttendances;
    EXPECT_THAT(attend(), ElementsAre(1, 1, 1, kWait));
    clock.advance(kWait - 1);
    // Uploading the character again neither restarts the wait nor loses the count: one second is
    // still to go.
    upload(saveOf("player1"));
    EXPECT_THAT(attend(), ElementsAre(0, 1, 1, 1));
    clock.advance(1);
    EXPECT_THAT(attend(), ElementsAre(1, 2, 2, kWait));
    clock.advance(24 * 60 * 60);
    // A day later the total "ca" goes on to 3, while "c" starts again at 1.
    EXPECT_THAT(attend(), ElementsAre(1, 3, 1, kWait));
}

}  // namespace
}  // namespace velor
