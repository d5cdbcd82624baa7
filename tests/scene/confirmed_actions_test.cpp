/*
 * Puts questions to a level 100 Knight, taps Ok and checks what the confirmed action took, gave or
 * refused. Where a result has to be proved as saved, the game is killed and resumed before the
 * counts are read. Fields that a test writes directly need a fresh seal, and the tests that leave
 * it out do so to see the edited character or item turned away.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/texts.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "save/check_values.h"
#include "scene/services/dialogs.h"
#include "scene/windows/smith_windows.h"
#include "support/world_journey.h"
#include "world/world.h"

namespace velor {
namespace {

class Confirming : public WorldJourney {
protected:
    void SetUp() override { ASSERT_TRUE(start(HeroClass::Knight, 100)); }

    // The half second gives the dialog time to appear. The tap is an expectation too, so a dialog
    // that did not show is reported here, though the test goes on.
    template <class Kind = int>
    void confirm(DialogType type, Kind kind = 1) {
        offer(scene(), {.type = type, .kind = static_cast<int>(kind), .text = "Really?", .confirm = true});
        driver.wait(0.5f);
        EXPECT_TRUE(driver.tap(game().getText(Text::Ok)));
    }
    int count(int itemId) const { return countInBag(player(), itemId); }
    bool says(Text text) const { return driver.sees(game().getText(text)); }
    // Writing a line after the item was given makes its seal stale, so the item is sealed again.
    // Otherwise it would be refused as an edited one, as the skill book is further down.
    void giveWithFirstLine(int itemId, OptionLine line) {
        const ItemPtr item = give(itemId);
        item->line(1) = line;
        game().reseal(*item);
    }
    /// Shows that what was done has been saved, and has left the character fit to play.
    testing::AssertionResult crashAndResume() {
        driver.kill();
        return restart();
    }
};

TEST_F(Confirming, AChestTakesItsStonesOnlyWhenAllAreThere) {
    give(item::kRiskyStone);
    give(item::kRiskyStone);
    confirm(DialogType::UnlockChest22);
    EXPECT_TRUE(says(Text::NotEnough));
    EXPECT_EQ(count(item::kRiskyStone), 2);

    give(item::kRiskyStone);
    give(item::kRiskyStone);
    // Four stones pay for just one of the two questions. Three are taken, 4 - 3 = 1, and only
    // chestTaken1 is set, so the refused question cost nothing.
    confirm(DialogType::UnlockChest222);
    confirm(DialogType::UnlockChest22);
    EXPECT_TRUE(worldAnswers());
    ASSERT_TRUE(crashAndResume());
    EXPECT_EQ(count(item::kRiskyStone), 1);
    EXPECT_TRUE(character().chestTaken1);
    EXPECT_FALSE(character().chestTaken2);
}

TEST_F(Confirming, ARelicClearsTheProgressInTheTower) {
    character().idx50 = 7;
    // Without a fresh seal the changed character would be taken out of the world at the next
    // question, and the refusal for want of a relic would not be tested.
    sealAfresh(character());
    confirm(DialogType::ResetTower);
    EXPECT_EQ(character().idx50, 7);

    give(item::kForgedRelic);
    confirm(DialogType::ResetTower);
    ASSERT_TRUE(crashAndResume());
    EXPECT_EQ(character().idx50, 0);
    EXPECT_EQ(count(item::kForgedRelic), 0);
}

TEST_F(Confirming, ATicketStartsTheTimerOfItsMap) {
    confirm(DialogType::MapTicket, mapid::kSiege);
    EXPECT_TRUE(says(Text::MissingItem));

    const std::pair<int, int> timers[]{{mapid::kAntechamber, 600}, {mapid::kArena, 2400}, {mapid::kFighterWaves, 2400},
                                       {mapid::kBetrayal, 2400},   {mapid::kSiege, 2400}, {mapid::kFortress, 3600},
                                       {mapid::kMirror, 1800}};
    for (const auto& [mapId, ticks] : timers) {
        // Each round brings one ticket, so a count of 0 at its end shows that this very journey
        // used it up.
        give(item::kInstanceTicket);
        confirm(DialogType::MapTicket, mapId);
        EXPECT_TRUE(scene().checkMap(mapId));
        EXPECT_NEAR(scene().world().mapTimer, ticks, 1) << mapId;
        EXPECT_EQ(count(item::kInstanceTicket), 0);
    }

    give(item::kForgeStone);
    confirm(DialogType::MapTicket, kPairedTickets);
    EXPECT_EQ(count(item::kForgeStone), 1);
    give(item::kSureStone);
    confirm(DialogType::MapTicket, kPairedTickets);
    EXPECT_TRUE(scene().checkMap(mapid::kTicketHunt));
    EXPECT_EQ(count(item::kForgeStone) + count(item::kSureStone), 0);
}

TEST_F(Confirming, AChestKeyIsTakenOnlyWhenTheBarRunsOut) {
    giveWithFirstLine(item::kChestKey, {1, mapid::kVault});
    confirm(DialogType::ChestKey, mapid::kTreasure);
    EXPECT_FALSE(isOpen(WindowTag::Info));

    // The consumables take the bar's place, and must not be counted down in its stead.
    confirm(DialogType::ChestKey, mapid::kVault);
    // Eight seconds pass here, more than the 5.1 after which an undisturbed bar has ended below.
    // The key is still there, so the count stopped when the bar lost its place.
    ASSERT_TRUE(play("wait 2\ntap @btitemepand2.png\nwait 6"));
    EXPECT_TRUE(isOpen(WindowTag::Info));
    EXPECT_EQ(count(item::kChestKey), 1);

    confirm(DialogType::ChestKey, mapid::kVault);
    // The two waits close in on the end of the bar: after 3.8 seconds it still runs and the key is
    // untouched, and at 5.1 seconds it is gone together with the key.
    driver.wait(3.8f);
    EXPECT_TRUE(says(Text::OpenChest));
    EXPECT_EQ(count(item::kChestKey), 1);
    driver.wait(1.3f);
    EXPECT_FALSE(isOpen(WindowTag::Info));
    EXPECT_EQ(count(item::kChestKey), 0);
}

TEST_F(Confirming, BlessingPointsAreKeptWhenTheTokenFitsNowhere) {
    character().blessingPoints = 49;
    game().resealCharacter();
    const auto cells = player().bagCells;
    player().bagCells.fill(true);
    confirm(DialogType::Blessing, BlessingChoice::Exchange);
    EXPECT_TRUE(says(Text::BagFull));
    EXPECT_EQ(character().blessingPoints, 49);

    player().bagCells = cells;
    confirm(DialogType::Blessing, BlessingChoice::Exchange);
    // 49 points pay for one token at 25 and leave 24, so the second exchange gives nothing and
    // takes nothing.
    confirm(DialogType::Blessing, BlessingChoice::Exchange);
    ASSERT_TRUE(crashAndResume());
    EXPECT_EQ(character().blessingPoints, 24);
    EXPECT_EQ(count(item::kSectToken), 1);
}

TEST_F(Confirming, AnEditedCharacterIsNotBlessedButLeavesTheWorld) {
    openBatbao(scene(), WindowTag::Blessing);
    character().blessingPoints = 30;  // as an edit of the saved game would, without a seal
    ASSERT_TRUE(play("tap @btguide.png\nwait 0.5"));
    EXPECT_TRUE(driver.tap(game().getText(Text::Ok)));
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(character().blessingPoints, 30);
    EXPECT_EQ(count(item::kSectToken), 0);
    // The seal must stay broken. Sealing the character on the way out would turn the edit into a
    // valid value.
    EXPECT_FALSE(isSealed(character()));
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 27")));
}

TEST_F(Confirming, AVideoStartsOnlyOnATrustedClockAndOneAtATime) {
    player().timeTrusted = false;
    scene().buttonDelegate(DialogType::RewardedVideo, 1, 0);
    EXPECT_EQ(player().videoRewardKind, 0);
    player().timeTrusted = true;
    // The first request marks the video as one for a blessing, and the second must not overwrite
    // that mark while it stands.
    scene().buttonDelegate(DialogType::Blessing, raw(BlessingChoice::Video), 0);
    scene().buttonDelegate(DialogType::RewardedVideo, 1, 0);
    EXPECT_EQ(player().videoRewardKind, raw(DialogType::Blessing));
}

TEST_F(Confirming, AFactionMustBeLeftBeforeAnotherIsJoined) {
    give(item::kScoreToken);
    give(item::kScoreToken);
    give(item::kRebirthMaterial3);
    // One past the last faction is no faction and costs nothing. Joining the first takes one of
    // the two tokens, and the last is refused because the hero already belongs somewhere, so 2 - 1
    // = 1 token is left.
    confirm(DialogType::Faction, mapid::kLastFaction + 1);
    confirm(DialogType::Faction, mapid::kFirstFaction);
    confirm(DialogType::Faction, mapid::kLastFaction);
    ASSERT_TRUE(crashAndResume());
    EXPECT_EQ(character().thelucChoice, mapid::kFirstFaction);
    EXPECT_EQ(count(item::kScoreToken), 1);

    // Choosing one's own faction again means leaving it, which is paid with the rebirth material
    // and not with a token.
    confirm(DialogType::Faction, mapid::kFirstFaction);
    EXPECT_EQ(character().thelucChoice, 0);
    EXPECT_EQ(count(item::kRebirthMaterial3), 0);
    EXPECT_EQ(count(item::kScoreToken), 1);
}

TEST_F(Confirming, OnlyTheClanWarsScoreBuysPrizes) {
    giveWithFirstLine(item::kScoreToken, {mapid::kHuntingGround, 5000});
    giveWithFirstLine(item::kScoreToken, {mapid::kClanWar, 1999});
    const auto cells = player().bagCells;
    player().bagCells.fill(true);
    confirm(DialogType::ScoreExchange, ScoreExchange::FixedPrize);
    EXPECT_TRUE(says(Text::BagFull));
    player().bagCells = cells;
    confirm(DialogType::ScoreExchange, ScoreExchange::RandomPrize);
    confirm(DialogType::ScoreExchange, ScoreExchange::FixedPrize);
    // The two prizes before this cost 1500 together, 1999 - 499, so the third request meets 499
    // and is refused. The 5000 points from the hunting ground are not drawn upon.
    confirm(DialogType::ScoreExchange, ScoreExchange::FixedPrize);
    EXPECT_TRUE(says(Text::NotEnough));
    ASSERT_TRUE(restart());

    const ItemPtr score = allInBag(player(), item::kScoreToken).back();
    EXPECT_EQ(score->lineValue(1), 499);
    EXPECT_TRUE(game().isSealed(*score));
    EXPECT_EQ(count(item::kOptionShard), 1);
    EXPECT_EQ(
        count(item::kSwiftCharm) + count(item::kDefenceCharm) + count(item::kResistCharm) + count(item::kLifeCharm), 1);
}

TEST_F(Confirming, ABookUnlocksASkillUnlessItWasEdited) {
    const auto locked = std::ranges::find(player().learnedSkills, SkillObject::kLocked, &SkillObject::level);
    ASSERT_NE(locked, player().learnedSkills.end());
    const int skillId = (*locked)->skillId;
    const ItemPtr book = findInBag(player(), item::kSkillBook);
    ASSERT_TRUE(book);
    ++book->ck;
    confirm(DialogType::SkillBook, skillId);
    EXPECT_TRUE(says(Text::MissingItem));

    game().reseal(*book);
    confirm(DialogType::SkillBook, skillId);
    ASSERT_TRUE(crashAndResume());
    EXPECT_EQ(findLearnedSkill(player(), skillId)->level, 0);
    EXPECT_EQ(count(item::kSkillBook), 0);
}

TEST_F(Confirming, RebirthItemsAreRefusedWithTheirReason) {
    struct Case {
        int resets;
        int tier;
        Text reason;
    };
    give(item::kRebirthToken);
    // The first entry names Case so that the type of the list can be deduced. Resets and tier
    // decide the reason: 10 resets at tier 0 call for Tier1, 50 at tier 1 for Tier2.
    for (const Case& c :
         {Case{10, 0, Text::Tier1}, {50, 1, Text::Tier2}, {80, 2, Text::Tier3}, {300, 3, Text::AtMaximum}}) {
        player().hero().resets = c.resets;
        player().hero().masterTier = c.tier;
        sealAfresh(character());
        confirm(DialogType::RebirthItem, RebirthKind::Rebirth);
        EXPECT_TRUE(says(c.reason)) << c.resets;
    }
    confirm(DialogType::RebirthItem, raw(RebirthKind::FirstSect) + 1);
    EXPECT_TRUE(says(Text::TakeOffEquipment));
    confirm(DialogType::RebirthItem, RebirthKind::Pet);
    EXPECT_TRUE(says(Text::Requires));
    EXPECT_EQ(count(item::kRebirthToken), 1);
}

TEST_F(Confirming, AnEditedCharacterLeavesTheWorldAndKeepsItsItems) {
    give(item::kForgedRelic);
    ++character().dataCk4;
    confirm(DialogType::ResetTower);
    EXPECT_FALSE(inWorld());
    EXPECT_EQ(count(item::kForgedRelic), 1);
    EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 27")));
}

}  // namespace
}  // namespace velor
