/*
 * Follows a kill from settleDeath through experience, rolled drops and the floor to the bag, the
 * auto-play picker and the progress records. Items and the character carry a seal over their
 * values: a test that edits one legitimately reseals it, and one that skips this expects the game
 * to refuse the item or leave the world. Rolls are steered through dice.fixed, and pacing rules
 * are read against the driver's clock. Many tests clear the floor or fill the bag first, because
 * where an item ends up depends on both.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/widgets/rune_class.h"
#include "engine/nodes/label.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "support/sample_player.h"
#include "world/combat/arena.h"
#include "world/combat/deaths.h"
#include "world/loot/kill_drops.h"
#include "world/loot/pick_up.h"
#include "world/loot/progress.h"
#include "world/loot/rare_drops.h"

namespace velor {
namespace {

using namespace item;

// Adds helpers to the arena for making items, dropping them, offering them to auto-play and
// counting what the bag holds.
class Loot : public Arena {
protected:
    // Searches depth first and knows an orb only by its maximum, so the first one with that
    // maximum wins. Returns null if there is none.
    static RuneClass* findOrb(const Node& node, int max) {
        for (const auto& child : node.children()) {
            auto* orb = dynamic_cast<RuneClass*>(child.get());
            if (orb && orb->maxValue() == max) return orb;
            if (RuneClass* found = findOrb(*child, max)) return found;
        }
        return nullptr;
    }

    // noBag keeps the new item out of the bag, so the test decides where it goes.
    ItemPtr loose(int itemId, int count = 1) { return world().game.newItem(itemId, {.count = count, .noBag = true}); }

    /// Drops the item on an empty floor and taps it.
    bool pickUp(const ItemPtr& item) {
        // The floor has to be empty, because the tap aims at the first drop in the list.
        world().drops.clear();
        world().drops.addItemToMap(item, heroActor().position());
        return world().drops.checkGetItem(world().drops.all().at(0).spot);
    }

    // Dereferences the definition it looks up, so the item id must be a defined one.
    AutoPick offer(const ItemPtr& item) { return autoItem(world(), item, *player().itemOpens.find(item->itemId)); }

    // Uses full stacks, so no later stone can join one of them. A failed ASSERT inside a helper
    // leaves only the helper, and the calling test runs on.
    void fillBag() {
        while (freeBagCells(player()) > 0) ASSERT_TRUE(world().game.newItem(kForgeStone, kMaxStack));
    }

    // One entry for each stack, in bag order, so a test can tell a joined stack from a new one.
    std::vector<int> stacksOf(int itemId) {
        std::vector<int> counts;
        for (const ItemPtr& item : player().bagItems) {
            if (item->itemId == itemId) counts.push_back(item->count);
        }
        return counts;
    }

    // The index is read before the item is added, as the size of the list is the place that the
    // new item will take.
    ItemObject& wear(int itemId, int& index) {
        index = static_cast<int>(player().wornItems.size());
        return *addSampleItem(player(), itemId, Location::WornByHero);
    }
};

TEST_F(Loot, AKillRaisesOneLevelAtMostAndSavesIt) {
    player().autoOption4 = false;
    MonterObject& boss = spawn(monsterid::kChief, {100, 0}, Variant::Boss);
    boss.level = 5000;
    const int needed = world().game.getExp(100);
    settleDeath(world(), boss, MonterObject::kHeroUid);
    // A level 5000 boss is worth 420 * 5000, halved for the level gap. That is 1,050,000, and the
    // price of one level comes off it. The rest stays as experience even where it could pay for
    // more levels.
    EXPECT_EQ(player().hero().exp, 420 * 5000 / 2 - needed);
    EXPECT_EQ(world().drops.all().at(0).item->itemId, kGoldPouch);

    // The game is killed without a normal exit, so the level found after the restart must have
    // been saved by the kill itself.
    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(player().hero().level, 101);
    EXPECT_TRUE(player().archiOpens.find(13)->isDone);
}

TEST_F(Loot, AKillByAnEditedHeroLeavesTheWorldUnrewarded) {
    dummy({40, 0}).hp = 1;
    dummy({60, 0}).hp = 1;
    dice.fixed = kPlainDraw;
    // The stat changes without a new seal. The first kill notices it and takes the hero out of the
    // world, so the second dummy brings neither a reward nor another report.
    player().hero().damageMinB += 1000;
    beginAtk(world(), nullptr, 0, nullptr);
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(player().killsSinceLaunch, 0);
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 2")));
}

TEST_F(Loot, AKillWhoseNewLevelFailsItsCheckLeavesTheWorldWithNoLoot) {
    // Holds the scene alive after the hero has left it, so that its floor can still be looked at
    // below.
    const std::shared_ptr<city> left = share(scene());
    dice.fixed = 0;  // Every drop happens.
    MonterObject& boss = spawn(monsterid::kChief, {100, 0}, Variant::Boss);
    boss.level = 5000;
    tune([](HeroObject& hero) { hero.stat150 = hero.stat156 = hero.stat157 = 0; });  // The kill heals nothing.
    // An edited orb, which the new level's check of the HUD finds.
    RuneClass* orb = findOrb(scene(), hp().max);
    ASSERT_NE(orb, nullptr);
    orb->setMax(orb->maxValue() + 1);
    const std::size_t bag = player().bagItems.size();

    // Level 5000 makes sure that the kill brings a new level, which is what runs the check. Loot
    // comes after it, so a failed check must leave both the floor and the bag as they were.
    settleDeath(world(), boss, MonterObject::kHeroUid);
    EXPECT_FALSE(inWorld());
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre("kill 31"));
    EXPECT_TRUE(left->world().drops.all().empty());
    EXPECT_EQ(player().bagItems.size(), bag);
}

TEST_F(Loot, ADropJoinsAStackThatItFitsElseTakesACellElseStays) {
    world().game.newItem(kRiskyStone, 15);
    EXPECT_TRUE(pickUp(loose(kRiskyStone, 40)));
    EXPECT_TRUE(pickUp(loose(kRiskyStone, 35)));
    // A stack holds 50. The 40 do not fit on the 15 and take a cell of their own, then the 35 fill
    // the first stack to 50.
    EXPECT_THAT(stacksOf(kRiskyStone), testing::ElementsAre(50, 40));

    fillBag();
    EXPECT_FALSE(pickUp(loose(kCraftStone)));
    EXPECT_EQ(world().drops.all().size(), 1u);

    const int gold = world().character().gold;
    const ItemPtr pouch = loose(kGoldPouch);
    pouch->lineValue(1) = 77;
    world().game.reseal(*pouch);
    EXPECT_TRUE(pickUp(pouch));
    EXPECT_EQ(world().character().gold, gold + 77);
    EXPECT_TRUE(world().drops.all().empty());
}

TEST_F(Loot, AFixedRewardGoesToTheBagOrElseFallsWhereTheVictimDid) {
    world().goTo(mapid::kDragonTrial);
    heroActor().teleport(world().map.centre());
    for (const bool hasRoom : {true, false}) {
        SCOPED_TRACE(hasRoom);
        if (!hasRoom) fillBag();
        world().drops.clear();
        const int boosters = countInBag(player(), kExpBooster);
        // The second pass begins with the booster of the first one in the bag. The new booster
        // does not join it and falls, since no cell is free.
        settleDeath(world(), spawn(monsterid::kWorldDragon, {100, 0}, Variant::Boss), MonterObject::kHeroUid);
        EXPECT_EQ(countInBag(player(), kExpBooster), boosters + (hasRoom ? 1 : 0));
        std::vector<int> fallen;
        for (const Drops::Drop& drop : world().drops.all()) fallen.push_back(drop.item->itemId);
        EXPECT_EQ(fallen, hasRoom ? std::vector<int>{} : std::vector{kExpBooster});
    }
}

TEST_F(Loot, AFingerPicksUpASmallDropAlthoughTheHeroSetsOffUnderIt) {
    frames(1);
    dice.fixed = kPlainDraw;  // No scatter.
    world().drops.addItemToMap(loose(kRiskyStone), heroActor().position() + Vec2{100, 0});
    driver.wait(1);
    // The finger stays down long enough for the hero to start walking, so the drop may have moved
    // on the screen before the finger lifts.
    driver.hold({500, 240}, 0.15f);
    EXPECT_THAT(stacksOf(kRiskyStone), testing::ElementsAre(1));
}

TEST_F(Loot, DropsOnOneSpotShowTheirNamesApart) {
    frames(1);
    dice.fixed = kPlainDraw;  // No scatter.
    for (const int itemId : {kRiskyStone, kStarterSword, kRiskyStone})
        world().drops.addItemToMap(loose(itemId), {300, 300});
    driver.wait(1);
    std::vector<Rect> names;
    for (const Drops::Drop& drop : world().drops.all()) {
        const auto& name = dynamic_cast<const Label&>(*drop.sprite->children().at(0));
        // Both corners go through toWindow, so the size is the one on screen, with any scaling of
        // the nodes included. The name has to be the first child of the sprite: the cast to a
        // reference throws on any other kind of node.
        names.push_back({name.toWindow({0, 0}), name.toWindow(name.size()) - name.toWindow({0, 0})});
    }
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t one = 0; one < names.size(); ++one) {
        // Starting after the current name compares each pair once and never a name with itself.
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            EXPECT_FALSE(names[one].intersects(names[other])) << one << " " << other;
        }
    }
}

TEST_F(Loot, TheOldestDropGoesFirstAndAnEditedItemNeverLands) {
    const ItemPtr edited = loose(kRiskyStone);
    // The count changes but the seal does not, so the item is refused before it reaches the floor.
    edited->count = 50;
    world().drops.addItemToMap(edited, {300, 300});
    EXPECT_TRUE(world().drops.all().empty());

    // The floor holds 15 drops. The sixteenth pushes out the first, which leaves the counts 2 to
    // 16.
    for (int count = 1; count <= 16; ++count) world().drops.addItemToMap(loose(kRiskyStone, count), {300, 300});
    EXPECT_EQ(world().drops.all().front().item->count, 2);
    driver.wait(9);
    EXPECT_EQ(world().drops.all().size(), 15u);
    driver.wait(6);
    // After a wait of 15 in all, the drop of 2 has gone and the drop of 3 is still there, although
    // they fell together: old drops leave one at a time.
    EXPECT_EQ(world().drops.all().front().item->count, 3);
}

TEST_F(Loot, AutoPlayTakesOnlyWhatThePlayerAskedFor) {
    player().autoPlay = player().autoOption1 = true;
    player().autoOption5 = false;
    const ItemPtr sword = loose(kStarterSword);
    sword->lines = {};
    EXPECT_EQ(offer(sword), AutoPick::Left);
    // The same sword is taken once it has a line, so the picker goes by the item's lines and not
    // only by its kind.
    sword->line(10) = {35, 4};
    EXPECT_EQ(offer(sword), AutoPick::Taken);
    EXPECT_EQ(offer(loose(kLargeMixedPotion)), AutoPick::Left);

    // Auto-play stops at one full stack: 49 and 1 make 50, and the next stone stays on the floor.
    // A tap by hand would open a second stack.
    EXPECT_EQ(offer(loose(kRiskyStone, 49)), AutoPick::Taken);
    EXPECT_EQ(offer(loose(kRiskyStone)), AutoPick::Taken);
    EXPECT_EQ(offer(loose(kRiskyStone)), AutoPick::Left);
}

TEST_F(Loot, AFullBagSendsAutoPlayToTownInTheMiddleOfABlast) {
    world().goTo(8);
    // The scrolls have to come before fillBag, which leaves no cell for them.
    give(kReturnScroll, 2);
    scene().actionDelegate(Action::RefreshRing, RingPart::Consumables);
    fillBag();
    player().autoPlay = player().autoOption1 = player().autoOption2 = player().autoOption5 = true;
    for (const float x : {50.0f, 70.0f, 90.0f}) {
        MonterObject& champion = dummy({x, 0});
        champion.hp = 1;
        champion.isChampion = true;
    }
    dice.fixed = 0.85f;  // The champion's potion is one that the bag has no stack of.
    ASSERT_TRUE(cast(skill::kChainLightning));
    EXPECT_EQ(world().map.id(), mapid::kMainTown);
    // The trip to town happens while the blast is being dealt. The other two champions must not be
    // struck after it, nor may the loot of the old map turn up on the new one.
    EXPECT_EQ(player().killsSinceLaunch, 1);
    EXPECT_TRUE(world().drops.all().empty());
}

TEST_F(Loot, RareItemsGoByTheBossAndTheBestArePaced) {
    const auto rare = [&](ActorStats victim, float draw) {
        dice.fixed = draw;
        return rollRareItem(world(), victim);
    };
    // The two draws lie on either side of 0.1, where the bandit boss's table ends.
    EXPECT_EQ(rare({.kind = monsterid::kBandit, .isBoss = true}, 0.0995f), kPowerShard);
    EXPECT_EQ(rare({.kind = monsterid::kBandit, .isBoss = true}, 0.1005f), 0);
    EXPECT_EQ(rare({.kind = monsterid::kChief, .isBoss = true}, 0.062f), kGuardCompanion);
    EXPECT_EQ(rare({.kind = monsterid::kChief, .isBoss = true}, 0.999f), kExpBooster);

    // Puts the character's counter just past the gate that holds back the best items. The first
    // award closes the gate again, so the same draw then gives nothing.
    world().character().hig = world().rareDropGate + 1;
    world().game.resealCharacter();
    EXPECT_EQ(rare({.kind = monsterid::kBandit, .isChampion = true}, 0.06f), kRebirthMaterial1);
    EXPECT_EQ(rare({.kind = monsterid::kBandit, .isChampion = true}, 0.06f), 0);

    const ActorStats dragon{.kind = monsterid::kWorldDragon, .level = 90, .uid = 7, .isBoss = true};
    world().worldBossOn = true;
    // The kind alone is not enough to go by here: the test also names this very dragon as the
    // running world boss through its uid.
    world().worldBossUid = dragon.uid;
    EXPECT_EQ(rare(dragon, 0.1f), kSealedSetBox);
    EXPECT_EQ(rare(dragon, 0.1f), kEnergyPill);
    // The box may come again 1800 after the current time. Until then the same draw falls to
    // another item, and the roll must reseal the character that it has written to.
    EXPECT_EQ(world().character().lastBossTime, driver.clock().now() + 1800);
    EXPECT_TRUE(world().game.isCharacterSealed());
}

TEST_F(Loot, EachBossHasItsOwnTable) {
    using namespace monsterid;
    world().goTo(8);
    world().character().cpb1 = 1;
    world().game.resealCharacter();
    const struct {
        int kind;
        int throwOf1000;
        int itemId;
    } rows[]{{kSorcerer, 29, kForgeStone},
             {kSorcerer, 30, kLuckBooster},
             {kAssassin, 29, kSureStone},
             {kWorldDragon, 99, kLineStone},
             {kWorldDragon, 199, kRawOre},
             {kWorldDragon, 200, kLuckBooster},
             {kMiniBoss, 30, kForgeStone},
             {kMiniBoss, 70, kSureStone},
             {kFirstHeroFigure, 119, kRiskyStone},
             {kFirstHeroFigure, 139, kRawOre},
             {kWolf, 29, kSureStone},
             {kWolf, 59, kWings1B},
             {kCaptain, 500, 0}};
    for (const auto& row : rows) {
        // The added half puts the draw in the middle of a thousandth, so float rounding cannot tip
        // it over a band's edge. Throws 29 and 30 of the sorcerer, for example, become 0.0295 and
        // 0.0305, on either side of 0.03.
        dice.fixed = (static_cast<float>(row.throwOf1000) + 0.5f) / 1000;
        EXPECT_EQ(rollRareItem(world(), {.kind = row.kind, .isBoss = true}), row.itemId)
            << row.kind << " throws " << row.throwOf1000;
    }
    EXPECT_EQ(stacksOf(kScoreToken).size(), 1u);
}

TEST_F(Loot, AChampionLeavesEveryItemOfItsTablesButOneSoulGemInFourMinutes) {
    world().goTo(8);
    MonterObject& champion = dummy({100, 0});
    champion.isChampion = true;
    std::map<int, int> fallen;
    for (int kill = 0; kill < 1000; ++kill) {
        // Rolls the loot without killing the champion, so the same actor serves for all 1000
        // rounds. The floor is cleared in each one, so a drop is counted once and the limit on
        // drops pushes nothing out.
        dropLoot(world(), champion);
        for (const Drops::Drop& drop : world().drops.all()) ++fallen[drop.item->itemId];
        world().drops.clear();
    }
    for (const int itemId : {kForgeStone, kSureStone, kRiskyStone, kEventToken1, kEventToken2, kEventToken3}) {
        EXPECT_GT(fallen[itemId], 0) << itemId;
    }
    for (int potion = kSmallHpPotion; potion <= kLargeMixedPotion; ++potion) EXPECT_GT(fallen[potion], 150) << potion;
    // Nothing in the loop moves the driver's clock on, so all 1000 rolls fall within one waiting
    // time and just one gem of the four kinds can appear.
    EXPECT_EQ(fallen[kSoulOfLife] + fallen[kSoulOfFire] + fallen[kSoulOfMight] + fallen[kSoulOfIce], 1);
    EXPECT_EQ(fallen[kForgedRelic], 0);
    EXPECT_TRUE(world().game.isCharacterSealed());
}

TEST_F(Loot, AFullScoreTokenStartsAnotherWhichFallsWhenTheBagHasNoRoom) {
    // A token stops at 9999: 9998 + 5 fills it and the surplus is lost, and the 3 then open a new
    // one.
    for (const int amount : {9998, 5, 3}) ASSERT_TRUE(addScoreTo666(world(), mapid::kClanWar, amount, {0, 0}));
    std::vector<int> scores;
    for (const ItemPtr& item : player().bagItems) {
        if (item->itemId == kScoreToken && world().game.isSealed(*item)) scores.push_back(item->lineValue(1));
    }
    EXPECT_THAT(scores, testing::ElementsAre(9999, 3));

    // A new token that finds no room falls where it was won.
    fillBag();
    world().drops.clear();
    // Tokens belong to a map. The clan war token with 3 on it has room, but it cannot take points
    // from the hunting ground.
    ASSERT_TRUE(addScoreTo666(world(), mapid::kHuntingGround, 2, heroActor().position()));
    ASSERT_EQ(world().drops.all().size(), 1u);
    const ItemObject& fallen = *world().drops.all().front().item;
    EXPECT_EQ(fallen.itemId, kScoreToken);
    EXPECT_EQ(fallen.line(1), (OptionLine{mapid::kHuntingGround, 2}));
    EXPECT_TRUE(world().game.isSealed(fallen));
}

TEST_F(Loot, ThePetDropsItsSurplusAtANewLevelButTheManualKeepsIt) {
    ItemObject& pet = wear(kPet, player().petValue);
    pet.line(1) = {1, 0};
    world().game.reseal(pet);
    updatePetE(world(), 1000, 0);
    EXPECT_EQ(pet.line(1), (OptionLine{1, 0}));
    // Gains exactly what the level asks for, so the pet goes from level 1 to 2 with nothing left
    // over.
    updatePetE(world(), 1000, guard::petExp(1000));
    EXPECT_EQ(pet.line(1), (OptionLine{2, 0}));
    EXPECT_TRUE(world().game.isSealed(pet));

    ItemObject& manual = wear(kManual, player().growingItemIndex);
    // Starts one point short of the next level, so the first use of the right skill is enough to
    // raise it.
    manual.line(1) = {1, world().game.getExpBook(1) - 1};
    manual.line(2) = {skill::kFactionStorm, 2};
    world().game.reseal(manual);
    updateSkillMattich(world(), skill::kFactionWall);
    EXPECT_EQ(manual.lineCode(1), 1);
    updateSkillMattich(world(), skill::kFactionStorm);
    updateSkillMattich(world(), skill::kFactionStorm);
    EXPECT_EQ(manual.line(1), (OptionLine{2, 2}));
    EXPECT_TRUE(world().game.isSealed(manual));
}

TEST_F(Loot, TheThirdAssaultOnTheLastZoneStartsANewRound) {
    auto& nodes = player().worldObjects;
    // The result of the search is dereferenced at once, so the sample data must contain a node of
    // zone 33.
    WorldObject& last = *std::ranges::find(nodes, 33, &WorldObject::zone);
    player().campaignNodeId = last.id;
    world().character().campaignZone = 33;
    world().game.resealCharacter();
    // The third call closes the round: the zone returns to 0, the round goes up by one and the
    // node's own count starts afresh. The node and the character have separate seals, and both
    // have to be renewed.
    for (int assault = 0; assault < 3; ++assault) updateChiemthanh(world());

    EXPECT_EQ(world().character().campaignZone, 0);
    EXPECT_EQ(world().character().campaignRound, 1);
    EXPECT_EQ(last.campaignCount, 0);
    EXPECT_TRUE(isProgressSealed(last) && world().game.isCharacterSealed());
}

}  // namespace
}  // namespace velor
