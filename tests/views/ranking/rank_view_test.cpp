/*
 * Plays the rankings window against a scripted server whose replies the tests write by hand. The
 * tests follow a page from request to reply, to the screen and to the cache file, and cover
 * paging, late or broken replies and the opening of a ranked hero. A list can be sent only after a
 * request was made, since send() answers the latest one.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/save_form.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "save/character_files.h"
#include "save/item_records.h"
#include "scene/windows/net_windows.h"
#include "support/hero_journey.h"
#include "support/scripted_server.h"
#include "views/misc/ranking/rank_cache.h"

namespace velor {
namespace {

using testing::HasSubstr;

constexpr Vec2 kCloseButton{780, 460};
constexpr Vec2 kFirstRowButton{740, 372};
constexpr Vec2 kCloseHeroButton{656, 465};
constexpr Vec2 kRankedWeapon{184, 355};
constexpr const char* kSpinner = "@mvloading.png";
constexpr const char* kFirstPageFile = "\\rankdata/\\key_velorrank_0_1.bin";
constexpr int kKnightSkill = 42;

// The server must stay the first base: bases are built in the order listed, and HeroJourney's
// constructor already takes what serving() returns.
class Leaderboard : public ScriptedServer, public HeroJourney {
protected:
    Leaderboard() : HeroJourney(serving()) {}
    void SetUp() override { ASSERT_TRUE(start(HeroClass::Mage, 50)); }

    void open() {
        menuRankCallback(scene());
        driver.step();
    }
    void send(std::string_view list) {
        answerLast(reply(40, list));
        driver.step();
    }
    // The name goes into the JSON as it stands, so it must not hold quotes or backslashes that are
    // not escaped.
    static std::string pageOf(std::string_view name) { return formatText(R"([{"id":1,"ra":1,"na":"%s"}])", name); }

    /// Opens the hero of a page that holds only this one.
    void openHero(HeroClass heroClass, const std::vector<SkillObject>& skills, const std::vector<ItemObject>& items) {
        SaveForm skillFile;
        SaveForm itemFile;
        for (const SkillObject& skill : skills) getSkillNode(skillFile.root(), skill);
        for (const ItemObject& item : items) getItemNode(itemFile.root(), item);
        open();
        // The class travels as `mp`. Skills and items are encoded with the player's own saveKey,
        // the key that the window has at hand to decode them.
        send(formatText(R"([{"id":7,"ra":12,"na":"Rival","lv":200,"mp":%d,"sk":"%s","it":"%s"}])", heroClass,
                        skillFile.encode(player().saveKey), itemFile.encode(player().saveKey)));
        driver.tap(kFirstRowButton);
    }
    ItemObject knightsWeapon() const {
        return {.itemId = itemFor(HeroClass::Knight, ItemKind::Weapon), .itemLocation = Location::WornByHero};
    }
};

TEST_F(Leaderboard, TurnsThroughTenPagesOfEachKindAndGivesTheInputBack) {
    open();
    send(pageOf("First"));
    ASSERT_TRUE(play("expect \"First\"\ntap \"<<\""));
    // Turning back from the first page must ask for nothing, so the count stays at one.
    EXPECT_EQ(requests().size(), 1u);

    // Nine more pages after the first make ten requests. A further turn, after the loop, must
    // leave the count at ten.
    for (int page = 2; page <= 10; ++page) {
        ASSERT_TRUE(play("tap \">>\""));
        ASSERT_THAT(requests().back().form, HasSubstr(formatText("&type=0&page=%d&", page)));
        send("[]");
    }
    EXPECT_FALSE(driver.sees("First"));
    ASSERT_TRUE(play("tap \">>\""));
    EXPECT_EQ(requests().size(), 10u);

    ASSERT_TRUE(play("tap \"New...\""));
    EXPECT_THAT(requests().back().form, HasSubstr("&type=3&page=1&"));
    send("[]");
    driver.tap(kCloseButton);
    EXPECT_FALSE(isOpen(WindowTag::Rankings));
    EXPECT_TRUE(worldAnswers());
}

// The first two tabs number the rebirth's word, the last reads New... in either language.
TEST_F(Leaderboard, NamesItsTabsFromTheTextsAndNewInEitherLanguage) {
    for (const int language : {PlayerClass::kEnglish, PlayerClass::kVietnamese}) {
        player().languageCode = language;
        game().saveConfig();
        // The restart makes the game come up with the language that was just saved.
        ASSERT_TRUE(restart());
        open();
        const std::string& rebirth = game().getText(Text::Reset);
        for (const std::string& tab :
             {rebirth + " 1", rebirth + " 2", game().getText(Text::Item), std::string("New...")}) {
            EXPECT_TRUE(driver.sees(tab)) << tab;
        }
        send("[]");
        driver.tap(kCloseButton);
    }
}

TEST_F(Leaderboard, KeepsPagesForAnHourEvenOverARestart) {
    open();
    send(pageOf("Early"));
    // Killing the game drops what it held in memory, so the page can come back only from its file.
    ASSERT_TRUE(play("kill\nlaunch\nresume"));

    open();
    // A cached page shows the spinner too, and appears about a second later. The request count
    // below proves that the server was not asked again.
    EXPECT_TRUE(driver.sees(kSpinner));
    ASSERT_TRUE(play("wait 1.1\nexpect \"Early\""));
    EXPECT_FALSE(driver.sees(kSpinner));
    EXPECT_EQ(requests().size(), 1u);

    // One past rankCacheTime the cache has run out. The next turn of a page then removes the first
    // page's file as well.
    driver.clock().set(player().rankCacheTime + 1);
    ASSERT_TRUE(play("tap \">>\""));
    EXPECT_FALSE(driver.files().exists(kFirstPageFile));
    send("[]");
    ASSERT_TRUE(restart()) << "the wipe must spare the saved game";
}

TEST_F(Leaderboard, HidesTheSpinnerWhenItGoesDuringACacheRead) {
    open();
    send("[]");
    // The empty page was cached, so this opening reads the file, and the window is removed while
    // that read still runs.
    open();
    ASSERT_TRUE(driver.sees(kSpinner));
    scene().windows().removeHeroForm(CloseMode::All);
    EXPECT_FALSE(driver.sees(kSpinner));
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Leaderboard, DropsTheLateReplyToAPageThatWasGivenUp) {
    open();
    // After 7.5 seconds the request is still awaited and the tap is ignored. At 8.1 seconds it has
    // been given up, and the same tap sends the second request.
    ASSERT_TRUE(play("wait 7.5\ntap \">>\""));
    EXPECT_EQ(requests().size(), 1u);
    ASSERT_TRUE(play("wait 0.6\ntap \">>\""));
    ASSERT_EQ(requests().size(), 2u);

    // Answers the first request while the second is pending. The late page must reach neither the
    // screen nor the cache.
    answer(0, reply(40, pageOf("Late")));
    EXPECT_FALSE(driver.sees("Late"));
    EXPECT_THAT(driver.files().list("\\rankdata/"), testing::IsEmpty());
    send(pageOf("Awaited"));
    EXPECT_TRUE(driver.sees("Awaited"));
}

TEST_F(Leaderboard, CanBeClosedAfterAFailedRequestAndCachesNothing) {
    // In turn an empty body, one that is not JSON, a reply cut short and a well-formed refusal. As
    // none of them is cached, each round has a new request to answer.
    for (const char* body : {"", "<html>", R"({"t":40,"ct":)", R"({"t":40,"e":1,"m":"Busy"})"}) {
        open();
        answerLast(body);
        // Outlasts the wait after which a request is given up.
        driver.wait(8.1f);
        driver.tap(kCloseButton);
        EXPECT_TRUE(!isOpen(WindowTag::Rankings) && worldAnswers()) << body;
        EXPECT_FALSE(driver.files().exists(kFirstPageFile)) << body;
    }
}

TEST_F(Leaderboard, ShowsAndCachesWhatIsSoundOfAnOddReply) {
    // Written as JSON: the escaped quote becomes one character, so the parsed name has 5 + 53 = 58
    // bytes before the ệ. That letter takes three bytes in UTF-8, and the expected name drops it
    // whole instead of keeping a part.
    const std::string kept = "%s<&\\\"" + std::string(53, 'x');
    open();
    // The bare 5 is skipped. In the first entry the level given as text, the `rs` of 2^32, which
    // is too large for an int, and the `sk` given as a number all keep their defaults. The odd but
    // valid numbers -4, 99 and 7 are kept.
    send(R"([5, {"id":1,"na":")" + kept + R"(ệ","ra":-4,"lv":"9","rs":4294967296,"mp":99,"ql":7,"sk":3},
             {"id":2,"na":"B","lv":3,"mp":4,"tp":5,"vl1":6,"sk":"s","it":"i","ra":7,"rs":8,"rsm":9,"ql":1}])");
    EXPECT_TRUE(driver.sees("@mvrank0.png"));

    const RankEntries expected{
        {.id = 1, .name = "%s<&\"" + std::string(53, 'x'), .masterTier = 7, .heroClass = 99, .rank = -4},
        {2, "B", 3, 8, 9, 1, 4, 5, 6, "s", "i", 7}};
    // A second cache object reads the page back from the file, so this covers writing and reading
    // together.
    EXPECT_EQ(RankCache(driver.files(), player()).read({0, 1}), expected);
    driver.tap(kFirstRowButton - Vec2{0, 13});
    EXPECT_TRUE(play("expect \"Level: 0\""));
}

TEST_F(Leaderboard, OpensAHeroWhoseCardsOfferNothingToPress) {
    ItemObject weapon = knightsWeapon();
    // A line code of 1000 plus a skill's id adds to that skill's level. Here 1042 adds 3 to level
    // 14, hence the 17 expected below.
    weapon.line(1) = {1000 + kKnightSkill, 3};
    openHero(HeroClass::Knight, {{.skillId = kKnightSkill, .level = 14}}, {weapon});
    ASSERT_TRUE(play("expect \"17\"\ntap @skillicon42.png"));
    EXPECT_TRUE(isOpen(WindowTag::Info));
    EXPECT_FALSE(driver.sees("Upgrade"));

    ASSERT_TRUE(play("tap \"Master\"\nexpect \"No master skills yet\""));
    driver.tap({350, 290});
    EXPECT_FALSE(isOpen(WindowTag::Info)) << "an empty slot";
    driver.tap(kRankedWeapon);
    EXPECT_TRUE(play(formatText("expect \"%s\"", player().itemOpens.find(weapon.itemId)->name)));

    driver.tap(kCloseButton);
    ASSERT_TRUE(isOpen(WindowTag::Rankings)) << "its cross is off, and so is the HUD's button beneath";
    driver.tap(kCloseHeroButton);
    driver.tap(kCloseButton);
    EXPECT_FALSE(isOpen(WindowTag::Rankings));
}

TEST_F(Leaderboard, RefusesTheSkillsOfAnotherClass) {
    // The skill belongs to the Knight, so an Archer's page must show the notice in place of its
    // icon.
    openHero(HeroClass::Archer, {{.skillId = kKnightSkill, .level = 1}}, {});
    EXPECT_TRUE(play("expect \"[SKILL NOT SUPPORT]\""));
    EXPECT_FALSE(driver.sees("@skillicon42.png"));
}

TEST_F(Leaderboard, ShowsAForgedHeroWithoutMissingAPicture) {
    constexpr int kMost = std::numeric_limits<int>::max();
    ItemObject weapon = knightsWeapon();
    weapon.upgradeLevel = weapon.roll1 = kMost;
    weapon.lines.fill({1000 + kKnightSkill, kMost});
    // Uses -kMost and not the lowest int, which has no positive counterpart. It overwrites one of
    // the lines just filled.
    weapon.line(2) = {-kMost, -kMost};
    std::vector<ItemObject> items{weapon};
    // Adds one item for each known definition, so the window has to cope with all of them at once.
    for (const ItemObjectOpen& definition : player().itemOpens) {
        items.push_back(weapon);
        items.back().itemId = definition.id;
        // Cells run from -1 to 13: id 30 gives -1 and id 44 gives 13.
        items.back().cell = definition.id % 15 - 1;
    }
    openHero(HeroClass::Knight, {{.skillId = kKnightSkill, .level = kMost}}, items);
    driver.tap(kRankedWeapon);
    EXPECT_TRUE(isOpen(WindowTag::Info));
    // The item's information is closed first, so that the next tap can reach the skill icon.
    scene().actionDelegate(Action::CloseInfo);
    EXPECT_TRUE(play("tap @skillicon42.png"));
}

}  // namespace
}  // namespace velor
