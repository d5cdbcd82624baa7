/*
 * Plays quests in a running scene from the offer to the reward, and checks the step, the bag, the
 * gold and the hero's tier on the way. Some tests go through the map by touch, while others call
 * updateQuest() and countQuestKill() directly. Both ways work on the player's live quest records,
 * which the tests may also write to. A record changed by hand needs reseal() before the quest code
 * will pay for it. Where a result must have been saved, restart() comes before the check.
 */
#include "scene/services/quests.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/game_layer.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/quest_gate.h"
#include "support/inventory_journey.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace quest_step;

class Quests : public InventoryJourney {
protected:
    World& world() const { return scene().world(); }
    // Looks the record up afresh at each call, so no reference is carried across a restart(). The
    // result of find() is not checked, so the id must exist.
    QuestObjectOpen& quest(int id) const { return *player().questOpens.find(id); }

    /// Steps up to something on the map, and touches it.
    void touch(const MapObject& object) {
        // The hero is put 70 points below the middle of the object, and the camera must be centred
        // before the tap: toMap({0, 0}) gives the map point at the window's origin, which moves
        // with the camera. If that point is {300, 100}, a target at {500, 200} is tapped at {200,
        // 100}.
        MapClass& map = world().map;
        const Vec2 target = object.boundingBox().origin + object.boundingBox().size / 2.0f;
        map.heroActor->teleport(target - Vec2{0, 70});
        map.centreCamera();
        driver.tap(target - map.toMap({0, 0}));
        driver.wait(0.2f);
    }

    /// Goes to the first town where the quest's NPC stands, and taps it.
    void talk(const QuestObjectOpen& quest) {
        // The NPC's bValue is taken as a map id, but never one below the main town.
        world().goTo(std::max(player().npcOpens.find(quest.npcId)->bValue, mapid::kMainTown));
        ASSERT_NE(world().map.findNpc(quest.npcId), nullptr);
        // The mark shows that the NPC has something to say about a quest, so a talk now should
        // move it on.
        ASSERT_TRUE(world().map.findNpc(quest.npcId)->questMark);
        scene().openNpc(NpcChoice::Tap, quest.npcId);
    }

    /// Whether the quest's map brings forth that monster.
    bool meets(const QuestObjectOpen& quest, int monster) {
        // Calls the quest spawner 200 times in a row instead of letting game time pass, then looks
        // for at least one enemy of the kind.
        world().goTo(quest.mapId);
        for (int second = 0; second < 200; ++second) world().spawners.spawnForQuest();
        return std::ranges::count(world().map.enemies, monster, &MonterObject::kind) > 0;
    }

    // Brings the quest one step further by whatever its present step asks for: kills, a boss, or a
    // talk with the NPC. Its assertions end this helper alone, so the caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void doNextStep(QuestObjectOpen& quest) {
        if (quest.step == kHunting) {
            ASSERT_TRUE(meets(quest, quest.monsterId));
            // Every kill saves, so only the last ones are played.
            quest.killCount = quest.killsNeeded - 2;
            // killCount was written directly, so the record is sealed again before the kills are
            // counted. With 6 kills needed it stands at 4, and the two kills below complete it.
            reseal(quest);
            for (int kill = 0; kill < 2; ++kill) countQuestKill(scene(), quest.monsterId);
        } else if (quest.step == kHuntingBoss) {
            ASSERT_TRUE(meets(quest, quest.bossId));
            countQuestKill(scene(), quest.bossId);
        } else {
            if (quest.step == kFetching) {
                world().goTo(quest.mapId);
                // Far more kills than needed, yet exactly one item is expected: it must drop, and
                // must not drop again once it is in the bag.
                for (int kill = 0; kill < 1000; ++kill) countQuestKill(scene(), quest.monsterId);
                ASSERT_EQ(countInBag(player(), quest.itemToBring), 1);
            }
            talk(quest);
        }
    }
};

TEST_F(Quests, TheFirstIsPlayedByTouchFromTheElderToItsReward) {
    ASSERT_TRUE(start());
    const int elder = quest(1).npcId;
    touch(*world().map.findNpc(elder));
    EXPECT_FALSE(world().map.findNpc(elder)->questMark);
    EXPECT_TRUE(driver.sees(formatText("Received Quest [%s]", quest(1).name)));
    ASSERT_TRUE(play("expect \"Defeat 0/6\"\ntap @close.png\nwait 5"));

    touch(*world().map.portals.front());
    ASSERT_EQ(world().map.id(), quest(1).mapId);
    ASSERT_TRUE(play("auto on"));
    // Auto play does the hunting; the wait ends as soon as the reward is due, or fails at its
    // limit of 300.
    ASSERT_TRUE(driver.waitUntil([&] { return quest(1).step == kRewardDue; }, 300));
    ASSERT_TRUE(play("auto off"));

    world().goTo(mapid::kMainTown);
    // Read after the hunt and just before the hand-in, so that the differences below measure the
    // reward alone.
    const int gold = character().gold;
    const int books = countInBag(player(), item::kSkillBook);
    touch(*world().map.findNpc(elder));
    EXPECT_TRUE(driver.sees(formatText("Completed Quest [%s]", quest(1).name)));

    // The checks come after a restart, so they hold only if the reward and the step were saved.
    ASSERT_TRUE(restart());
    EXPECT_EQ(quest(1).step, kCompleted);
    EXPECT_EQ(character().gold, gold + quest(1).goldReward);
    EXPECT_EQ(countInBag(player(), item::kSkillBook), books + 2);
}

TEST_F(Quests, AllCanBeCompletedAndLeadToTheMasterSkills) {
    ASSERT_TRUE(startEmpty(HeroClass::Knight, kMaxHeroLevel));
    for (QuestObjectOpen& next : player().questOpens) {
        SCOPED_TRACE(next.name);
        // An NPC offers the first quest that waits, so the later ones stay untouched meanwhile.
        for (int step = 0; step < 7 && next.step != kCompleted; ++step) ASSERT_NO_FATAL_FAILURE(doNextStep(next));
        // The loop above gives up after seven steps, so a quest that gets stuck fails here instead
        // of running forever.
        ASSERT_EQ(next.step, kCompleted);
        // Whole-number division: quests 1 to 7 leave the tier at 0, quest 8 raises it to 1, quest
        // 16 to 2 and quest 24 to 3.
        EXPECT_EQ(player().hero().masterTier, next.id / 8);
        if (next.id % 8 == 0) {
            EXPECT_TRUE(driver.sees(formatText("Promotion Level %d", next.id / 8)));
        }
        // The hero began with an empty bag, so anything beyond the rewards, such as a fetched item
        // that was not handed over, would show up here.
        EXPECT_EQ(player().bagItems.size(), itemRewardsOf(next).size());
        // Runs over a copy of the list, since removeFromBag() changes the original. Emptying the
        // bag lets the next quest be counted from zero.
        for (const ItemPtr& reward : ItemList(player().bagItems)) world().removeFromBag(reward);
    }

    ASSERT_TRUE(restart());
    EXPECT_EQ(player().hero().masterTier, 3);
    EXPECT_NE(findLearnedSkill(player(), skill::kWingMastery), nullptr);
}

TEST_F(Quests, OnlyTheRightMonsterOnTheRightMapCounts) {
    ASSERT_TRUE(start());
    updateQuest(scene(), 1);
    // The right monster on the starting map, then its neighbour in number on the right map:
    // neither may count.
    countQuestKill(scene(), quest(1).monsterId);
    world().goTo(quest(1).mapId);
    countQuestKill(scene(), quest(1).monsterId + 1);
    EXPECT_EQ(quest(1).killCount, 0);

    countQuestKill(scene(), quest(1).monsterId);
    // The run is killed straight after the kill, so the count survives only if it was saved at
    // that moment.
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(quest(1).killCount, 1);
}

TEST_F(Quests, ARewardWaitsForFiveFreeCellsAndIsNotPaidOnceEdited) {
    ASSERT_TRUE(startEmpty());
    quest(1).step = kRewardDue;
    reseal(quest(1));
    while (freeBagCells(player()) > 4) give(item::kSmallHpPotion);
    updateQuest(scene(), 1);
    EXPECT_TRUE(driver.sees("Free bag cells needed: 5"));

    // There is room now, so the changed goldReward, which was not resealed, is all that can hold
    // the payment back.
    world().removeFromBag(player().bagItems.back());
    ++quest(1).goldReward;
    updateQuest(scene(), 1);
    EXPECT_EQ(quest(1).step, kRewardDue);

    // With the old value back, the record matches its seal again and needs no reseal().
    --quest(1).goldReward;
    updateQuest(scene(), 1);
    EXPECT_EQ(quest(1).step, kCompleted);
}

TEST_F(Quests, ARewardWaitsForRoomForAllItsItemsInABagWithCellsApart) {
    ASSERT_TRUE(startEmpty());
    // Its rewards are a square companion and a book.
    QuestObjectOpen& squareReward = quest(4);
    squareReward.step = kRewardDue;
    reseal(squareReward);
    while (freeBagCells(player()) > 0) give(item::kSmallHpPotion);
    // Every second cell of the top two rows is freed: enough cells, but no square of them.
    for (const ItemPtr& potion : ItemList(player().bagItems)) {
        // Frees the even cells 0 to 14. With eight columns they lie in pairs one above the other,
        // never side by side, so nothing two cells wide fits.
        if (potion->cell < 2 * bag::kColumns && potion->cell % 2 == 0) world().removeFromBag(potion);
    }
    ASSERT_EQ(freeBagCells(player()), 8);
    const std::size_t items = player().bagItems.size();
    const int gold = character().gold;

    // A refusal must leave everything as it was: no part of the reward, gold included, may be
    // handed out first.
    updateQuest(scene(), squareReward.id);
    EXPECT_TRUE(driver.sees("Not enough room in the bag"));
    EXPECT_EQ(squareReward.step, kRewardDue);
    EXPECT_EQ(player().bagItems.size(), items);
    EXPECT_EQ(character().gold, gold);

    // Two more make a square at the top left.
    for (const ItemPtr& potion : ItemList(player().bagItems)) {
        // Cells 1 and 9 join the free cells 0 and 8 to form a two by two square.
        if (isOneOf(potion->cell, 1, bag::kColumns + 1)) world().removeFromBag(potion);
    }
    updateQuest(scene(), squareReward.id);
    EXPECT_EQ(squareReward.step, kCompleted);
    EXPECT_EQ(character().gold, gold + squareReward.goldReward);
    for (const QuestReward& reward : itemRewardsOf(squareReward)) {
        EXPECT_EQ(countInBag(player(), reward.itemId), 1) << reward.itemId;
    }
}

TEST_F(Quests, APromotionCannotBeTakenBeforeTheOneBelowIt) {
    // At the highest level, the hero's level cannot be what holds quest 16 back; the promotion
    // before it has not been completed.
    ASSERT_TRUE(start(HeroClass::Knight, kMaxHeroLevel));
    scene().openNpc(NpcChoice::Quest, 16);
    EXPECT_EQ(quest(16).step, kOffered);
    EXPECT_TRUE(driver.sees("First complete Promotion [Knight Quest]"));
}

}  // namespace
}  // namespace velor
