// A new player's first session, by touch alone. The player state is read for names and results, and never changed.
#include <gmock/gmock.h>

#include "app/game_control.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "journeys/novice.h"
#include "rules/belongings.h"
#include "rules/quest_gate.h"
#include "rules/stats/potential.h"
#include "support/world_maps.h"

namespace velor {
namespace {

constexpr int kHerbalist = 39;
// A bound on the loop in hunt(), so that a hero who finds nothing fails the test instead of
// running on.
constexpr int kMostHuntingMoves = 1500;
// Names that begin with @ stand for a picture on the screen, others for words.
constexpr std::string_view kHeroButton = "@btoption1.png";
constexpr std::string_view kBagButton = "@btoption2.png";
constexpr std::string_view kSkillsButton = "@btoption3.png";
constexpr std::string_view kAttackButton = "@btskillcontrol02.png";
constexpr std::string_view kPlusButton = "@btadd.png";
// The picture tells the present state: this one shows while auto-play is off, and tapping it
// starts the fight.
constexpr std::string_view kAutoPlayOff = "@btautoquick_dis.png";
constexpr std::string_view kAutoPlayOn = "@btautoquick.png";
constexpr int kSecondQuest = 2;
constexpr int kSecondQuestLevel = 5;
constexpr float kHalfAnHour = 30 * 60;
constexpr float kMostMinutesToLevelTen = 20;

struct Newcomer {
    HeroClass heroClass;
    int language;
};

// Holds one player's session as a chain of steps, each starting where the last one left the hero.
// They return nothing because GoogleTest allows its fatal assertions only in such functions. A
// fatal failure leaves just the function it occurs in, so callers wrap each step in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class FirstSteps : public testing::TestWithParam<Newcomer> {
protected:
    void createHero();
    void learnAnAttack();
    void takeTheQuest();
    void hunt();
    void wearTheFind();
    void spendAPoint();
    void handTheQuestIn();
    void buyAPotion();
    void upgradeTheWeapon();
    void playTheFirstSteps();

    void wearTheWeapon();
    void goTo(int mapId);
    void autoPlayUntil(const std::function<bool()>& goal, float seconds);
    void goHome();
    void takeTheSecondQuest();
    void keepTheBagClear();
    /// Hunts on auto-play and reports to the quest giver in turn, until the quest is done.
    void playOut(const QuestObjectOpen& quest);

    // Measured on the driver's clock from the making of the fixture, so creating the hero counts
    // too.
    float minutesPlayed() const { return static_cast<float>(driver.clock().now() - start_) / 60; }

    const PlayerClass& player() const { return driver.control().player(); }
    const CharObject& character() const { return *player().currentChar; }
    // The first quest of the table, while playOut() and takeTheSecondQuest() deal with the second.
    const QuestObjectOpen& quest() const { return *player().questOpens.begin(); }
    std::string text(Text id) const { return std::string(player().getText(id)); }
    std::string_view npc(int id) const { return nameIn(player().npcOpens, id); }
    std::string iconOf(int itemId) const {
        return formatText("@itemicon%d.png", player().itemOpens.find(itemId)->icon);
    }

    // Walks to the character until its list of services, known by the Close row, is open, and then
    // taps the wanted row. If the walk fails, its own result is handed back, so the message tells
    // where it went wrong.
    Novice::Result chooseService(int npcId, const std::string& row) {
        const Novice::Result met = novice.visit(npc(npcId), [&] { return driver.sees(text(Text::Close)); });
        return met ? novice.tap({row}) : met;
    }

    /// Armour for a slot that a new hero has empty.
    static bool isWorthFinding(const ItemObjectOpen& gear) {
        using enum ItemKind;
        return gear.requiredLevel == 1 && isOneOf(gear.kind, Helmet, Armour, Gloves, Trousers);
    }
    // The first piece in the bag that isWorthFinding() accepts, or null if there is none yet,
    // which hunt() takes as a reason to go on looking.
    ItemPtr find() const {
        for (const ItemPtr& item : player().bagItems) {
            if (isWorthFinding(*player().itemOpens.find(item->itemId))) return item;
        }
        return nullptr;
    }
    /// False if none lies in sight.
    bool goForArmour();

    // `novice` and `start_` both use the driver, so it has to be declared before them.
    Driver driver{{.language = GetParam().language}};
    Novice novice{driver};
    UnixTime start_ = driver.clock().now();
};

void FirstSteps::createHero() {
    ASSERT_TRUE(novice.tap({"@btplaygo.png"}));
    ASSERT_TRUE(novice.tap({text(Text::Play), nameIn(player().heroOpens, GetParam().heroClass), "@mvtxt.png"}));
    ASSERT_TRUE(plays(driver, "type Newcomer"));
    ASSERT_TRUE(novice.tap({text(Text::Create), text(Text::Play)}));
    // The attack button belongs to the world screen, so seeing it means that the hero has arrived.
    ASSERT_TRUE(driver.waitUntil([&] { return driver.sees(kAttackButton); }, 10));
    ASSERT_EQ(player().hero().heroClass, GetParam().heroClass);
}

void FirstSteps::learnAnAttack() {
    ASSERT_TRUE(novice.tap({kSkillsButton}));
    const auto icon = [](const SkillObjectOpen& skill) { return formatText("@skillicon%d.png", skill.id); };
    // The table is not limited to this hero, so an attack counts only if its icon is on the open
    // skill window.
    const auto attack = std::ranges::find_if(player().skillOpens, [&](const SkillObjectOpen& skill) {
        return isAttack(skill.skillType) && driver.sees(icon(skill));
    });
    ASSERT_NE(attack, player().skillOpens.end()) << "no attack can be learned at level 1";

    // The icon is tapped twice because learning and upgrading are separate: the first visit to the
    // card learns the skill, the second puts a point into it.
    ASSERT_TRUE(novice.tap({icon(*attack), text(Text::Learn), text(Text::Ok), icon(*attack), text(Text::Upgrade)}));
    ASSERT_TRUE(novice.tap({text(Text::SkillPoints)}));  // anywhere else puts the card away
    ASSERT_TRUE(novice.closeWindow(text(Text::Skill)));
    EXPECT_EQ(findLearnedSkill(player(), attack->id)->level, 1);

    // The spot is remembered because the same button is tapped again at the end, whatever picture
    // it shows by then. The first tap opens the ring to changes and the second closes it.
    const Vec2 padlock = driver.find("@btlocksk.png").value();
    driver.tap(padlock);
    ASSERT_TRUE(novice.tap({kAttackButton}));
    // More than one plus may be on the screen, so the one next to the skill's icon is chosen.
    ASSERT_TRUE(novice.tapBeside(icon(*attack), kPlusButton));
    driver.tap(padlock);
    ASSERT_TRUE(driver.sees(icon(*attack))) << "the skill is not on the ring";
}

void FirstSteps::takeTheQuest() {
    ASSERT_TRUE(novice.spot(npc(quest().npcId))) << "the quest giver is out of sight on arrival";
    // The visit ends when the quest leaves the offered step, and not merely when words appear.
    ASSERT_TRUE(novice.visit(npc(quest().npcId), [&] { return quest().step != quest_step::kOffered; }));
    EXPECT_TRUE(driver.sees(nameIn(player().monterOpens, quest().monsterId)));
    ASSERT_TRUE(novice.closeWindow(text(Text::Quest)));
}

bool FirstSteps::goForArmour() {
    const auto gear = std::ranges::find_if(player().itemOpens, [&](const ItemObjectOpen& candidate) {
        return isWorthFinding(candidate) && novice.spot(iconOf(candidate.id));
    });
    if (gear == player().itemOpens.end()) return false;
    // Walking shifts everything on the screen, so the position is looked up again before the tap.
    if (novice.approach(iconOf(gear->id), "")) driver.tap(*novice.spot(iconOf(gear->id)));
    // Also true if the hero did not get there. Armour was in sight, and hunt() tries again on its
    // next move instead of turning to the monsters.
    return true;
}

// Walks to the quest's field and fights until three things are true at once: armour is in the bag,
// the reward is due and the hero has reached level 2. It then returns to town by scroll. The steps
// that follow rely on all three.
void FirstSteps::hunt() {
    const int field = quest().mapId;
    ASSERT_TRUE(novice.visit(nameIn(player().worldObjects, field), [&] { return character().mapId == field; }));
    const std::string_view prey = nameIn(player().monterOpens, quest().monsterId);
    for (int move = 0; !find() || quest().step != quest_step::kRewardDue || player().hero().level < 2; ++move) {
        ASSERT_LT(move, kMostHuntingMoves) << novice.lost("the quest's kills, a level and some armour").message();
        // Nothing in the loop leads off the field, so a different map means that the hero was
        // killed and sent away.
        ASSERT_EQ(character().mapId, field) << "the hero died";
        // Armour goes before monsters, but only until a piece has been found. `continue` still
        // counts the move, so armour that cannot be reached uses up the limit too.
        if (!find() && goForArmour()) continue;
        // The attack comes before the walk: with prey already in sight it is struck at once, and
        // the hero then closes in for the next blow.
        if (novice.spot(prey)) driver.tap(driver.find(kAttackButton).value());
        if (novice.approach(prey, "@mvmapsmallicon3.png")) driver.wait(0.4f);
    }
    // The ring's scroll lies above any on the ground.
    ASSERT_TRUE(novice.tap({iconOf(item::kReturnScroll)}));
    // The scroll does not act at once, so the change of map is waited for.
    ASSERT_TRUE(driver.waitUntil([&] { return character().mapId != field; }, 15));
}

void FirstSteps::wearTheFind() {
    // Needs hunt() to have succeeded, for the result is used without a test for null.
    const ItemPtr gear = find();
    ASSERT_TRUE(novice.tap({kBagButton}));
    // An empty slot is known by the picture of its kind. That is why isWorthFinding() takes only
    // kinds that a new hero has bare.
    const auto slot = driver.find(formatText("@itemtype%d.png", raw(player().itemOpens.find(gear->itemId)->kind)));
    ASSERT_TRUE(slot);
    ASSERT_TRUE(novice.drag(iconOf(gear->itemId), *slot));
    EXPECT_EQ(gear->itemLocation, Location::WornByHero);
    ASSERT_TRUE(novice.closeWindow(text(Text::Bag)));
}

void FirstSteps::spendAPoint() {
    const int unspent = unspentPotential(player().hero());
    ASSERT_TRUE(novice.tap({kHeroButton}));
    const Vec2 row = driver.find(player().getText(prop::kAgility)).value();
    // The buttons stand in one column, so any of them gives x, and the label gives the row: a
    // button at x = 300 and a label at y = 200 lead to a tap at (300, 200).
    driver.tap(Vec2{driver.find(kPlusButton).value().x, row.y});
    // With many points to spend, the button asks how many.
    if (driver.waitUntil([&] { return driver.sees("+10"); }, 1)) {
        ASSERT_TRUE(novice.tap({"+1"}));
        ASSERT_TRUE(novice.closeWindow("+1"));
    }
    // Exactly one point must go, however many there were and whichever way the button went.
    EXPECT_EQ(unspentPotential(player().hero()), unspent - 1);
    ASSERT_TRUE(novice.closeWindow(text(Text::Info)));
}

void FirstSteps::handTheQuestIn() {
    // Leaving the reward step is what proves the delivery. Closing the window alone would not.
    ASSERT_TRUE(novice.visit(npc(quest().npcId), [&] { return quest().step != quest_step::kRewardDue; }));
    ASSERT_TRUE(novice.closeWindow(text(Text::Quest)));
}

void FirstSteps::buyAPotion() {
    ASSERT_TRUE(chooseService(kHerbalist, text(Text::PotionShop)));
    // The stock is drawn anew each time.
    const std::array large{item::kLargeHpPotion, item::kLargeMpPotion, item::kLargeMixedPotion};
    // Any of the three will do, since the stock differs from visit to visit.
    const auto potion = std::ranges::find_if(large, [&](int id) { return driver.sees(iconOf(id)); });
    ASSERT_NE(potion, large.end());
    const int gold = character().gold;
    const int carried = countInBag(player(), *potion);
    // The bag is open next to the shop and may show the same potion, so the icon is looked for
    // beside the shop's title.
    ASSERT_TRUE(novice.tapBeside(text(Text::PotionShop), iconOf(*potion)));
    ASSERT_TRUE(novice.tap({text(Text::Buy)}));
    EXPECT_EQ(countInBag(player(), *potion), carried + 1);
    // Checks only that something was paid, so that a change of price does not break the test.
    EXPECT_LT(character().gold, gold);
    ASSERT_TRUE(novice.closeWindow(text(Text::PotionShop)));
    ASSERT_TRUE(novice.closeWindow(text(Text::Bag)));
}

void FirstSteps::upgradeTheWeapon() {
    const ItemPtr weapon = *std::ranges::find_if(player().wornItems, [&](const ItemPtr& item) {
        return player().itemOpens.find(item->itemId)->kind == ItemKind::Weapon;
    });
    // Id and level are copied before the work, and the result is looked for in the bag by both: a
    // weapon at level 0 must come back with the same id at level 1.
    const int weaponId = weapon->itemId;
    const int level = weapon->upgradeLevel;
    const std::string title = text(Text::Upgrade) + ' ' + text(Text::Item);
    ASSERT_TRUE(chooseService(npcid::kSmith, title));

    // The panel has no words or picture to aim at, so its places are measured from the title: the
    // weapon 160 below it, and the stone 75 to the right of the weapon.
    const Vec2 bench = driver.find(title).value() + Vec2{0, -160};
    ASSERT_TRUE(novice.drag(iconOf(weaponId), bench));
    ASSERT_TRUE(novice.drag(iconOf(item::kSureStone), bench + Vec2{75, 0}));
    // The word for the upgrade is part of the window's title too, so the button is told apart by
    // the guide button next to it.
    ASSERT_TRUE(novice.tapBeside("@btguide.png", text(Text::Upgrade)));
    const auto isUpgraded = [&] {
        return std::ranges::any_of(player().bagItems, [&](const ItemPtr& item) {
            return item->itemId == weaponId && item->upgradeLevel == level + 1;
        });
    };
    ASSERT_TRUE(driver.waitUntil(isUpgraded, 10)) << novice.lost("an upgrade").message();
}

// The order matters: the hunt needs the attack and the quest, wearing needs what the hunt found,
// and handing in needs its kills. It ends in town with the upgraded weapon in the bag and not in
// the hero's hand.
void FirstSteps::playTheFirstSteps() {
    ASSERT_NO_FATAL_FAILURE(createHero());
    ASSERT_NO_FATAL_FAILURE(learnAnAttack());
    ASSERT_NO_FATAL_FAILURE(takeTheQuest());
    ASSERT_NO_FATAL_FAILURE(hunt());
    ASSERT_NO_FATAL_FAILURE(wearTheFind());
    ASSERT_NO_FATAL_FAILURE(spendAPoint());
    ASSERT_NO_FATAL_FAILURE(handTheQuestIn());
    ASSERT_NO_FATAL_FAILURE(buyAPotion());
    ASSERT_NO_FATAL_FAILURE(upgradeTheWeapon());
}

/// The smith hands work back into the bag.
void FirstSteps::wearTheWeapon() {
    // Must follow upgradeTheWeapon(), which leaves a weapon in the bag. The iterator is used
    // without a check.
    const ItemPtr weapon = *std::ranges::find_if(player().bagItems, [&](const ItemPtr& item) {
        return player().itemOpens.find(item->itemId)->kind == ItemKind::Weapon;
    });
    ASSERT_TRUE(novice.tap({kBagButton}));
    const auto slot = driver.find(formatText("@itemtype%d.png", raw(ItemKind::Weapon)));
    ASSERT_TRUE(slot);
    ASSERT_TRUE(novice.drag(iconOf(weapon->itemId), *slot));
    EXPECT_EQ(weapon->itemLocation, Location::WornByHero);
    ASSERT_TRUE(novice.closeWindow(text(Text::Bag)));
}

/// Walks there through the portals of the fields in between, which follow one another from the town. A push astray may
/// lead back through the portal just come by, and any words that a tap on the way opens are closed.
void FirstSteps::goTo(int mapId) {
    constexpr int kMostPortals = 20;
    for (int portal = 0; character().mapId != mapId; ++portal) {
        ASSERT_LT(portal, kMostPortals) << "on the way to map " << mapId;
        const int from = character().mapId;
        // From the town the next map is the first field, and from a field it is the one numbered
        // one higher. The target must therefore lie ahead: the way back is goHome().
        const int next = from < kFirstField ? kFirstField : from + 1;
        // Asked again and again during the walk, so it also clears away words that would block the
        // next tap. Any change of map counts, and after a wrong portal the next stretch is
        // reckoned from wherever the hero stands.
        const auto hasLeft = [&] {
            if (driver.sees(text(Text::Close))) driver.tap(driver.find(text(Text::Close)).value());
            return character().mapId != from;
        };
        ASSERT_TRUE(novice.visit(nameIn(player().worldObjects, next), hasLeft));
    }
}

/// Fails if the hero is still in town when the time is up: it died, or never went.
void FirstSteps::autoPlayUntil(const std::function<bool()>& goal, float seconds) {
    ASSERT_TRUE(novice.tap({kAutoPlayOff}));
    // Running out of time is no failure here, so a caller that needs the goal has to check it
    // afterwards, as playOut() does.
    const bool reached = driver.waitUntil(goal, seconds);
    // Auto-play may have ended by itself, and tapping its button then would start it again.
    if (driver.sees(kAutoPlayOn)) {
        ASSERT_TRUE(novice.tap({kAutoPlayOn}));
    }
    ASSERT_TRUE(reached || player().worldObjects.find(character().mapId)->nodeType == maptype::kField)
        << "auto-play left the hero in town at minute " << minutesPlayed();
}

/// By a scroll if there is one left, else on foot.
void FirstSteps::goHome() {
    // Goes by the type of the map and not by its number, so the walk ends in any place that is not
    // a field.
    const auto isOnField = [&] { return player().worldObjects.find(character().mapId)->nodeType == maptype::kField; };
    if (isOnField() && countInBag(player(), item::kReturnScroll) > 0) {
        ASSERT_TRUE(novice.tap({iconOf(item::kReturnScroll)}));
        ASSERT_TRUE(driver.waitUntil([&] { return !isOnField(); }, 15));
    }
    while (isOnField()) {
        // Walks the fields in falling order: from the third to the second, then to the first, and
        // from there to the main town.
        const int next = character().mapId == kFirstField ? mapid::kMainTown : character().mapId - 1;
        ASSERT_TRUE(novice.visit(nameIn(player().worldObjects, next), [&] { return character().mapId == next; }));
    }
}

/// Gear with options would fill the bag and leave no room for a quest's rewards; ordinary gear is sold in town. The
/// settings open under the cross at the top.
void FirstSteps::keepTheBagClear() {
    constexpr Vec2 kSettingsButton{773, 435};
    constexpr float kSettle = 0.6f;
    driver.tap(kSettingsButton);
    driver.wait(kSettle);
    // The settings' button reads Auto in either language.
    ASSERT_TRUE(novice.tap({"Auto"}));
    // The window's title, which is not the word on the button that opened it. It is needed to
    // close the window in the hero's language.
    const std::string autoPlay = player().inLanguage("Tự động", "Auto");
    // These two start without a tick and get one, while picking up equipment starts with a tick
    // and loses it. Each tap looks for the box in its old state, so a changed default fails here.
    for (const Text choice : {Text::AutoGoToTown, Text::AutoSell}) {
        ASSERT_TRUE(novice.tapBeside(text(choice), "@checkbox_off.png"));
    }
    ASSERT_TRUE(novice.tapBeside(text(Text::AutoPickEquipment), "@checkbox_on.png"));
    // Reads the three settings back, for a tap on the wrong row would otherwise show only much
    // later, as a full bag.
    EXPECT_TRUE(player().autoOption2 && player().autoOption6 && !player().autoOption1);
    ASSERT_TRUE(novice.closeWindow(autoPlay));
    // The settings may still lie under the window just closed, and they would cover the buttons
    // that the next steps tap.
    if (driver.sees(text(Text::Settings))) {
        ASSERT_TRUE(novice.closeWindow(text(Text::Settings)));
    }
}

void FirstSteps::takeTheSecondQuest() {
    const QuestObjectOpen& second = *player().questOpens.find(kSecondQuest);
    ASSERT_TRUE(novice.visit(npc(second.npcId), [&] { return second.step != quest_step::kOffered; }));
    ASSERT_TRUE(novice.closeWindow(text(Text::Quest)));
}

// Takes the quest through its steps until it is completed. Steps of hunting or fetching are played
// on the quest's map by auto-play, and any other step means going home to the quest giver.
void FirstSteps::playOut(const QuestObjectOpen& quest) {
    constexpr float kMostSecondsForAStep = 10 * 60;
    while (quest.step != quest_step::kCompleted) {
        // `quest` refers to the player's own table and changes as the game goes on, so the present
        // step is copied to notice when it moves.
        const int step = quest.step;
        const auto hasMovedOn = [&] { return quest.step != step; };
        if (isOneOf(step, quest_step::kHunting, quest_step::kHuntingBoss, quest_step::kFetching)) {
            ASSERT_NO_FATAL_FAILURE(goTo(quest.mapId));
            ASSERT_NO_FATAL_FAILURE(autoPlayUntil(hasMovedOn, kMostSecondsForAStep));
            // autoPlayUntil() also returns when the time is up on the field, so progress is
            // checked here. Without this the loop could go round for ever.
            ASSERT_TRUE(hasMovedOn()) << "step " << step << " still at minute " << minutesPlayed();
        } else {
            ASSERT_NO_FATAL_FAILURE(goHome());
            ASSERT_TRUE(novice.visit(npc(quest.npcId), hasMovedOn)) << "at step " << step;
            ASSERT_TRUE(novice.closeWindow(text(Text::Quest)));
        }
    }
}

TEST_P(FirstSteps, LeadFromTheTitleToAnUpgradedWeapon) {
    ASSERT_NO_FATAL_FAILURE(playTheFirstSteps());
    // Whatever the driver noted as a problem on the way fails the test, even if each step went
    // well.
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

/// On from the first steps, as a player who lets auto-play fight: the second quest, and the hunt after it.
TEST_P(FirstSteps, PlayOnThroughTheFirstHalfHour) {
    ASSERT_NO_FATAL_FAILURE(playTheFirstSteps());
    ASSERT_NO_FATAL_FAILURE(wearTheWeapon());
    ASSERT_NO_FATAL_FAILURE(keepTheBagClear());
    ASSERT_NO_FATAL_FAILURE(goTo(kFirstField));
    // Ten minutes at most. If the level is not reached by then the hero still goes home, and the
    // lack shows when the quest is asked for.
    ASSERT_NO_FATAL_FAILURE(autoPlayUntil([&] { return player().hero().level >= kSecondQuestLevel; }, 10 * 60));
    ASSERT_NO_FATAL_FAILURE(goHome());
    ASSERT_NO_FATAL_FAILURE(takeTheSecondQuest());

    const QuestObjectOpen& second = *player().questOpens.find(kSecondQuest);
    ASSERT_NO_FATAL_FAILURE(playOut(second));
    ASSERT_NO_FATAL_FAILURE(spendAPoint());
    ASSERT_NO_FATAL_FAILURE(buyAPotion());

    ASSERT_NO_FATAL_FAILURE(goTo(second.mapId));
    float minuteOfLevelTen = 0;
    const auto isHalfAnHour = [&] {
        // Notes the time when level ten is first seen, with zero meaning not yet. It looks only
        // during this last hunt, so a hero who reached the level earlier gets the minute in which
        // the hunt began.
        if (minuteOfLevelTen == 0 && player().hero().level >= 10) minuteOfLevelTen = minutesPlayed();
        // The half hour runs from the start of the session: a hunt that begins at minute 22 lasts
        // 8 minutes more. The limit passed below is only an upper bound.
        return minutesPlayed() * 60 >= kHalfAnHour;
    };
    ASSERT_NO_FATAL_FAILURE(autoPlayUntil(isHalfAnHour, kHalfAnHour));
    EXPECT_GT(minuteOfLevelTen, 0) << "level " << player().hero().level << " after half an hour";
    EXPECT_LE(minuteOfLevelTen, kMostMinutesToLevelTen);
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

// Each class plays once, and one of them in Vietnamese, so that the steps cannot rest on English
// words.
INSTANTIATE_TEST_SUITE_P(BladeBowAndStaff, FirstSteps,
                         testing::Values(Newcomer{HeroClass::Knight, PlayerClass::kEnglish},
                                         Newcomer{HeroClass::Archer, PlayerClass::kVietnamese},
                                         Newcomer{HeroClass::Mage, PlayerClass::kEnglish}));

}  // namespace
}  // namespace velor
