/*
 * Hands the running game gifts in the form of server replies and checks what each one leaves
 * behind. A Gift is turned into a payload with short keys, passed to receiveData and given one
 * step; its gold field often serves as a command number, with money, level or item as the
 * argument. Many checks then send the character through the gate or kill and relaunch the game, so
 * an effect counts only if the character still loads with it. A character changed directly has to
 * be sealed afresh before a gift, because an edited one gets nothing.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/receive_object.h"
#include "engine/files.h"
#include "engine/numbers.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/skill_points.h"
#include "save/check_values.h"
#include "save/file_names.h"
#include "scene/gifts/gift_commands.h"
#include "scene/windows/net_windows.h"
#include "screens/mychar.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

using testing::ElementsAre;

class Gifts : public WorldJourney {
protected:
    void receive(ReplyType type, Payload payload) {
        game().receiveData({.answerType = type, .answerData = {std::move(payload)}, .hasPayload = true});
        driver.step();
    }
    // Sends every one of these keys each time; a field that the caller leaves out goes with the
    // value Gift gives it.
    void receive(const Gift& gift) {
        receive(ReplyType::Gift, {{{"lv", gift.level},
                                   {"mo", gift.money},
                                   {"si", gift.gold},
                                   {"it", gift.item},
                                   {"mon", gift.roll},
                                   {"idlock", gift.lockId}}});
    }
    // Removal goes through the world rather than through the list. The loop ends because each call
    // shortens bagItems.
    void emptyBag() {
        while (!player().bagItems.empty()) scene().world().removeFromBag(player().bagItems.back());
    }
    // Counts on each stone taking up a cell. A bag that already has no more than freeCells is left
    // as it is.
    void fillBag(int freeCells) {
        while (freeBagCells(player()) > freeCells) give(item::kForgeStone);
    }
    // Leaves for the character screen and asks to play again; true only if the character is let
    // in. Works from outside the world too, where just the second half is needed.
    bool passesTheGate() {
        if (inWorld()) scene().cityCloseCallback();
        game().screen<mychar>()->mycharHeroPlayCallback();
        driver.step();
        return inWorld();
    }
    testing::AssertionResult enterLocalCode(std::string_view code) {
        // The window may still be open after a refused code, and the next one is then typed into
        // it.
        if (!isOpen(WindowTag::LocalGiftCode)) cityGiftcodeCallback(scene());
        return play(formatText("wait 0.5\ntap 390 215\ntype %s\ntap \"OK\"\nwait 0.5", code));
    }
};

TEST_F(Gifts, EachItemCommandMakesItsItemsAndTheySurviveTheGate) {
    struct Case {
        // Sent as the gift's gold.
        int command;
        // Ids of the whole bag afterwards, in bag order; empty where the command must make
        // nothing.
        std::vector<int> items;
        int line = 1;  ///< Of the last item.
        std::optional<OptionLine> expected{};
        // Sent as the gift's money, which some commands read: 55555 makes item 118 for 118 and
        // nothing for 987654, and 3435 gives another option for 5 than for 2.
        int money = 2;
    };
    const Case cases[] = {
        {21, {10}, 6, {{181, 10}}},
        {22, {10, 30}, 2, {{3147, 100}}},
        {23, {231}, 1, {{90, 0}}},
        {27, {181}, 1, {{1410, 6}}},
        {41, {181}, 1, {{1412, 6}}},
        {28, {182, 233, 238}, 6, {{1302, 3}}},
        {29, {182}, 5, {{1211, 1}}},
        {31, {551}, 1, {{1, 302}}},
        {120, {551}, 1, {{1, 302}}},
        {34, {232}, 2, {{522, 20}}},
        {35, {958, 958, 958, 234, 234}, 2, {{417, 10}}},
        {37, {182}},
        {5540, {1}},
        {39, {239}, 5, {{1410, 2}}},
        {40, {239}, 5, {{1412, 2}}},
        {42, {235, 235, 235, 235}, 1, {{361, 114}}},
        {173, {173}, 12, {{72, 2}}},
        {215, {215}, 5, {{1315, 3}}},
        {240, {240}, 7, {{0, 0}}},
        {241, {241}},
        {552, {552}},
        {931, {931}},
        {667, {667}, 1, {{667, 2}}},
        {2121, {35}, 3, {{189, 200}}},
        {3435, {235}, 4, {{1322, 3}}},
        {3435, {235}, 4, {{1319, 3}}, 5},
        {55555, {118}, 1, {}, 118},
        {55555, {}, 1, {}, 987654},
        {36, {}, 1, {}, 0},
        {150959, {959, 959, 959, 959, 959}},
    };
    ASSERT_TRUE(start(HeroClass::Knight, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The whole bag is compared below, so nothing may be left from the case before.
        emptyBag();
        receive({.money = c.money, .gold = c.command});
        ASSERT_TRUE(passesTheGate());
        std::vector<int> made;
        for (const ItemPtr& item : player().bagItems) made.push_back(item->itemId);
        // Stops the test on a mismatch, so back() below has an item: each case that expects a line
        // also expects an item.
        ASSERT_EQ(made, c.items);
        if (c.expected) {
            EXPECT_EQ(player().bagItems.back()->line(c.line), *c.expected);
        }
    }
}

TEST_F(Gifts, EachOtherCommandHasItsEffectAndLeavesTheCharacterPlayable) {
    const auto has = [this](auto test) { return std::ranges::any_of(player().bagItems, test); };
    // Goes by the class code in the skill table, as a learned skill brings only its id and level.
    const auto masterSkills = [this] {
        return std::ranges::count_if(player().learnedSkills, [this](const SkillPtr& skill) {
            return class_code::isMaster(player().skillOpens.find(skill->skillId)->classCode);
        });
    };
    ASSERT_TRUE(start(HeroClass::Knight, 50));
    // The conditions read the character through this one reference after each trip through the
    // gate, so they count on the object staying in place.
    const CharObject& c = character();
    // Taken from the table, so the number expected for master tier 3 follows the data.
    const auto allMasterSkills =
        std::ranges::count(player().skillOpens, class_code::kMaster, &SkillObjectOpen::classCode);
    // Order matters, for the cases share one character: command 4 undoes the lock set by 10, 25
    // works on the pet given before it, and 14143 leads out of the prison that 14142 leads into.
    // Tier 3 is sent twice to show that no skill is learned double. Level 301 is refused and
    // leaves 50, while 300 is taken.
    const std::pair<Gift, std::function<bool()>> cases[] = {
        {{.gold = 3}, [&] { return c.gold == 5003; }},
        {{.money = 9000}, [&] { return c.money == 9200 && c.cc50 == 10; }},
        {{.level = 301}, [&] { return c.hero.level == 50; }},
        {{.level = 300}, [&] { return c.hero.level == 300; }},
        {{.gold = 10, .lockId = 77}, [&] { return c.lockId == 77; }},
        {{.gold = 4}, [&] { return c.lockId == -1; }},
        {{.gold = 12}, [&] { return c.isfake2; }},
        {{.gold = 13}, [&] { return c.isar2; }},
        {{.gold = 15}, [&] { return c.honour == 2000; }},
        {{.gold = 20}, [&] { return c.hero.meridians[11] == 1000; }},
        {{.gold = 38}, [&] { return c.adsWatched == 3000; }},
        {{.gold = 147}, [&] { return c.campaignRound == 1; }},
        {{.gold = 102}, [&] { return player().chestCounter22 == kChestRepairValue; }},
        {{.money = 102, .gold = 104},
         [&] {
             // The third chest's file is looked at too, to show that only the second one's goes.
             return !driver.files().exists(save_file::chest(1, Location::SecondChest)) &&
                    driver.files().exists(save_file::chest(1, Location::ThirdChest));
         }},
        {{.item = item::kPet}, [&] { return countInBag(player(), item::kPet) == 1; }},
        {{.gold = 25}, [&] { return findInBag(player(), item::kPet)->lineCode(1) == 30; }},
        {{.item = 90851}, [&] { return countInBag(player(), item::kRecipe) == 1; }},
        {{.money = item_set::kBrand, .gold = 36},
         [&] {
             // Any piece of the set will do; the set is known from the item table, not from the
             // item.
             return has(
                 [&](const ItemPtr& i) { return player().itemOpens.find(i->itemId)->setId == item_set::kBrand; });
         }},
        {{.gold = 150}, [&] { return countInBag(player(), item::kSkillBook) > 1; }},
        {{.gold = 33}, [&] { return std::ranges::count(player().learnedSkills, 10, &SkillObject::level) > 0; }},
        {{.gold = 24}, [&] { return std::ranges::count(player().learnedSkills, 20, &SkillObject::level) > 0; }},
        {{.money = 4, .gold = 99994}, [&] { return c.hero.masterTier == 0; }},
        {{.money = 3, .gold = 99994}, [&] { return masterSkills() == allMasterSkills; }},
        {{.money = 3, .gold = 99994}, [&] { return masterSkills() == allMasterSkills; }},
        {{.money = 301, .gold = 99995}, [&] { return c.hero.resets == 0; }},
        {{.money = 2, .gold = 99995}, [&] { return c.hero.resets == 2; }},
        {{.gold = 99992}, [&] { return c.dataVersion == 36063; }},
        {{.gold = 99993}, [&] { return c.dataVersion == 36029; }},
        {{.gold = 14142}, [&] { return c.mapId == mapid::kPrison; }},
        {{.gold = 14143, .item = item::kDrill},
         [&] { return c.mapId == mapid::kMainTown && c.hero.bc == 0 && !findInBag(player(), item::kDrill); }},
    };
    for (const auto& [gift, holds] : cases) {
        SCOPED_TRACE(gift.gold);
        receive(gift);
        // The world has to answer before the gate is tried, and the effect is read last, so it
        // must still hold after the character has been let in again.
        ASSERT_TRUE(worldAnswers());
        ASSERT_TRUE(passesTheGate());
        EXPECT_TRUE(holds());
    }
}

TEST_F(Gifts, EachRepairUndoesWhatItIsForAndOutlivesACrash) {
    struct Case {
        int command;
        // Brings about the state to be repaired. Some cases use the player, the scene or the
        // config instead of the character passed in, and some need no change at all.
        std::function<void(CharObject&)> spoil;
        // Also tells whether neighbouring fields were left alone: command 5 clears cc20 and cc50
        // but keeps ccnm at 3, while 6 clears ccnm and keeps cc20.
        std::function<bool(const CharObject&)> isRepaired;
    };
    // Looks the charm up at each call, because the game is relaunched between spoiling and
    // checking and an older reference would not last.
    const auto charmLines = [this]() -> auto& {
        return findInBag(player(), item::kLifeCharm)->lines;
    };
    // clang-format off
    const Case cases[] = {
        {5, [](auto& c) { c.cc20 = c.cc50 = c.ccnm = 3; }, [](auto& c) { return c.cc20 + c.cc50 == 0 && c.ccnm == 3; }},
        {6, [](auto& c) { c.cc20 = 3; }, [](auto& c) { return c.ccnm == 0 && c.cc20 == 3; }},
        {7, [](auto& c) { c.isgr2 = false; }, [](auto& c) { return c.isgr2; }},
        {8, [](auto& c) { c.cc50 = c.ccnm = 3, c.isgr2 = false, c.serverChecked = true; },
            [](auto& c) { return c.cc20 + c.cc50 + c.ccnm == 0 && c.isgr2 && !c.serverChecked; }},
        {9, [](auto& c) { c.serverChecked = true; }, [](auto& c) { return !c.serverChecked; }},
        {11, [](auto& c) { c.isfake2 = true; }, [](auto& c) { return !c.isfake2; }},
        {14, [](auto& c) { c.isar2 = true; }, [](auto& c) { return !c.isar2; }},
        {78, [](auto& c) { c.nextAttendanceTime = 9, c.t306 = 9; },
             [](auto& c) { return c.nextAttendanceTime == 0 && c.t306 == 0; }},
        {101, [](auto&) {}, [&](auto&) { return player().chestCounter2 == kChestRepairValue; }},
        {103, [](auto&) {}, [&](auto&) { return player().chestCounter22222 == kChestRepairValue; }},
        {111, [&](auto&) { player().fix54 = 15, game().saveConfig(); }, [&](auto&) { return player().fix54 == 0; }},
        {9999211, [](auto& c) { c.hig = 500; }, [](auto& c) { return c.hig == 0; }},
        {99992111, [](auto&) {}, [&](auto&) { return player().archiOpens.find(4)->isDone; }},
        {1414, [&](auto& c) { c.hero.bc = 2, scene().world().goTo(mapid::kPrison); },
               [](auto& c) { return c.mapId == mapid::kMainTown && c.hero.bc == 2; }},
        {26, [&](auto&) { give(item::kLifeCharm)->lines = {{{1010, 1}, {184, 1}, {3158, 1}}}; },
             [&](auto&) { return charmLines()[0].value == 3 && charmLines()[1].value == 5 && charmLines()[2].value == 1; }},
    };
    // clang-format on
    ASSERT_TRUE(start(HeroClass::Knight, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.spoil(character());
        // The fields were written directly, and without a fresh seal the gift would be turned
        // away.
        sealAfresh(character());
        // If the condition held already, the case would prove nothing about the command.
        ASSERT_FALSE(c.isRepaired(character()));
        receive({.gold = c.command});
        // The kill follows straight after the gift, so the repair has to be stored by then.
        ASSERT_TRUE(play("kill\nlaunch\nresume"));
        EXPECT_TRUE(c.isRepaired(character()));
    }
}

TEST_F(Gifts, TheOperatorCanNameACharacterAndLiftAnothersVoidMark) {
    ASSERT_TRUE(start());
    receive({.gold = raw(GiftCommand::ShowIdentity)});
    EXPECT_TRUE(driver.sees(formatText("0-%d-%d", character().dataVersion, character().createTime)));

    // Both are copies of the hero, edited after copying so that the old seal no longer fits. They
    // differ in slot and in dataCk2, and only the one with -80 there may be sealed again.
    CharObject& marked = player().characters[1] = character();
    CharObject& edited = player().characters[2] = character();
    // Slot numbers run one ahead of the index: characters[1] has slot 2.
    marked.slotId = 2;
    marked.dataCk2 = static_cast<CheckValue>(-80);
    edited.slotId = 3;
    receive({.gold = raw(GiftCommand::LiftVoidMarks)});
    EXPECT_TRUE(isSealed(marked) && isLdscValid(marked));
    EXPECT_FALSE(isSealed(edited));
}

TEST_F(Gifts, ABookThatDoesNotFitFallsAndStillLeavesTheGoldSaved) {
    ASSERT_TRUE(start());
    // Leaves no free cell, so the book can only fall to the ground.
    fillBag(0);
    receive({.gold = raw(GiftCommand::ClassBook)});
    EXPECT_EQ(scene().world().drops.all().size(), 1u);
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    // That is 31 more than the 5000 a new game starts with, and it must be kept although the item
    // found no room.
    EXPECT_EQ(character().gold, 5031);
}

TEST_F(Gifts, WhatFindsNoRoomAmongCellsApartFallsAtTheHerosFeetAndCanBePickedUp) {
    ASSERT_TRUE(start(HeroClass::Knight, 50));
    emptyBag();
    // The cells of a chessboard: half the bag, and no two side by side.
    fillBagFreeing([](int row, int column) { return (row + column) % 2 == 0; });
    // Compared after the gift to show that neither armour slipped into the bag.
    const std::size_t items = player().bagItems.size();
    receive({.money = 2, .gold = raw(GiftCommand::TwoArmours)});
    EXPECT_EQ(player().bagItems.size(), items);
    // A copy, since the loop below picks these drops up from the world's own list.
    const std::vector<Drops::Drop> fallen = scene().world().drops.all();
    std::vector<int> fallenIds;
    for (const Drops::Drop& drop : fallen) fallenIds.push_back(drop.item->itemId);
    ASSERT_THAT(fallenIds, ElementsAre(10, 30));
    // An item that falls keeps its options: this is the line that items 10 and 30 have in the
    // table of cases above.
    EXPECT_EQ(fallen.back().item->line(2), (OptionLine{3147, 100}));

    // Three whole rows are free now, which gives cells side by side for both armours.
    fillBagFreeing([](int row, int) { return row < 3; });
    for (const Drops::Drop& drop : fallen) EXPECT_TRUE(scene().world().drops.checkGetItem(drop.spot));
    EXPECT_EQ(countInBag(player(), 10) + countInBag(player(), 30), 2);
    ASSERT_TRUE(passesTheGate());
}

TEST_F(Gifts, ALoweredHeroIsSavedWithoutThePointsItHasLost) {
    // Sends the gift and relaunches after a kill, so each step below goes on from what was saved.
    const auto survives = [this](const Gift& gift) {
        receive(gift);
        return play("kill\nlaunch\nresume");
    };
    ASSERT_TRUE(start(HeroClass::Knight, 300));
    ASSERT_TRUE(survives({.money = 90, .gold = raw(GiftCommand::SetResets)}));
    EXPECT_EQ(character().hero.resets, 0) << "that many take the last tier";
    // With tier 3 in place the 90 resets can be set. From then on tier 2 is refused, and the hero
    // stays at 3.
    ASSERT_TRUE(survives({.money = 3, .gold = raw(GiftCommand::SetMasterTier)}));
    ASSERT_TRUE(survives({.money = 90, .gold = raw(GiftCommand::SetResets)}));
    ASSERT_TRUE(survives({.money = 2, .gold = raw(GiftCommand::SetMasterTier)}));
    EXPECT_EQ(character().hero.masterTier, 3);

    character().hero.spentPoints[0] = 400;
    // The points were written directly, so the character is sealed again before the next gift.
    game().resealCharacter();
    // Takes the first master skill of the table, at level 5, so that master points are spent as
    // well.
    learn(std::ranges::find(player().skillOpens, class_code::kMaster, &SkillObjectOpen::classCode)->id, 5);
    ASSERT_TRUE(survives({.gold = raw(GiftCommand::MaxHighSkills)}));
    // Points must really be spent before the hero is lowered, or the sums at the end would show
    // nothing.
    ASSERT_LT(freeSkillPoints(player()), 280);
    ASSERT_LT(freeMasterPoints(player()), 89);

    // Level 10 and one reset arrive in a single gift. All 10 skill points and the one master point
    // have to be free afterwards, so nothing may still count as spent.
    ASSERT_TRUE(survives({.level = 10, .money = 1, .gold = raw(GiftCommand::SetResets)}));
    EXPECT_EQ(freeSkillPoints(player()), 10);
    EXPECT_EQ(freeMasterPoints(player()), 1);
}

TEST_F(Gifts, AnEditedCharacterGetsNothing) {
    ASSERT_TRUE(start());
    // A single point without a new seal is enough to make the character an edited one.
    character().hero.exp += 1;
    // Passed in directly, without the step that receive adds, so the state is read right after the
    // reply.
    game().receiveData({.answerType = ReplyType::Gift, .answerData = {Payload{{{"si", 3}}}}, .hasPayload = true});
    // Not 5003: the 3 in the payload is not paid out.
    EXPECT_EQ(character().gold, 5000);
    EXPECT_FALSE(game().isCharacterSealed());
}

TEST_F(Gifts, TheDeviceClockMayGainFiveSecondsOnTheServers) {
    ASSERT_TRUE(start());
    const UnixTime base = driver.clock().now();
    // Both arguments are seconds since the start of the test. The 1000 only gives the server's
    // clock a zero of its own, as gains are compared and not the times themselves.
    const auto isTrustedAt = [&](int server, int device) {
        driver.clock().set(base + device);
        receive(ReplyType::ServerClock, {{{"tsv", 1000 + server}}});
        return player().timeTrusted;
    };
    EXPECT_TRUE(isTrustedAt(0, 0));
    EXPECT_TRUE(isTrustedAt(600, 605));
    EXPECT_TRUE(isTrustedAt(700, 710)) << "the base moves after ten minutes";
    // At 600 the base moved to (600, 605). From there (700, 710) is a gain of 5 and passes, and
    // (800, 811) is a gain of 6 and fails. Had the base moved at 700 as well, the last gain would
    // be just 1.
    EXPECT_FALSE(isTrustedAt(800, 811)) << "and not before";
    EXPECT_EQ(character().clockFaultCount, 1);
}

TEST_F(Gifts, TheLocalCodePaysOnceAndOnlyIntoABagWithRoom) {
    ASSERT_TRUE(start());
    // With 14 free cells the code is known but not paid; one stone fewer makes room.
    fillBag(14);
    ASSERT_TRUE(enterLocalCode("ZK417"));
    EXPECT_TRUE(driver.sees(game().getText(Text::BagFull)));
    scene().world().removeFromBag(player().bagItems.back());
    // Letter case counts: this spelling is refused as invalid, although there is room by now.
    ASSERT_TRUE(enterLocalCode("zK417"));
    EXPECT_TRUE(driver.sees(game().getText(Text::GiftCodeInvalid)));

    const std::size_t items = player().bagItems.size();
    ASSERT_TRUE(enterLocalCode("Zk417"));
    EXPECT_TRUE(driver.sees(game().getText(Text::GiftReceived)));
    ASSERT_TRUE(play("kill\nlaunch\nresume"));
    // Tried again after a relaunch, so the game has to remember across a kill that it has paid.
    ASSERT_TRUE(enterLocalCode("zk417"));
    EXPECT_TRUE(worldAnswers());
    // The gold is the 5000 of the start and one payment of 500,000; a second would show here.
    EXPECT_THAT((std::array{character().money, character().gold}), ElementsAre(700, 505'000));
    // Twelve more entries are one payment's worth, where two would make 24.
    EXPECT_EQ(player().bagItems.size(), items + 12);
    EXPECT_EQ(countInBag(player(), item::kExpBooster), 10);
}

TEST_F(Gifts, WithNoServerAnOnlineCodeFailsAndTheWorldAnswersAgain) {
    ASSERT_TRUE(start());
    openGiftcode(scene());
    // This code is turned down as not valid; only the next one gets as far as asking for the
    // server.
    ASSERT_TRUE(play("wait 0.5\ntap 390 215\ntype SEVEN77\ntap \"OK\"\nexpect \"not valid\""));
    ASSERT_TRUE(play("tap 390 215\ntype SIX666\ntap \"OK\"\nwait 0.1\nexpect \"Cannot reach the server\""));
    // A failed request must not leave the world waiting for a reply.
    EXPECT_TRUE(worldAnswers());
}

}  // namespace
}  // namespace velor
