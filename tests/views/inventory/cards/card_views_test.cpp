// The cards on the screen: that they show, fit, scroll and go, and what their buttons do.
#include <climits>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/widgets/list_app.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "rules/skill_points.h"
#include "support/inventory_journey.h"
#include "views/inventory/cards/card_view.h"

namespace velor {
namespace {

// The centre of the 800 x 480 screen, where a card of moderate size need not be moved to fit.
constexpr Vec2 kMiddle{400, 240};

class Cards : public InventoryJourney {
protected:
    using InventoryJourney::InventoryJourney;

    // Null when no card is open, which the tests use to check that one has closed.
    CardView* card() const { return scene().windows().find<CardView>(); }
    // For cards whose rows lie in a list. There must be an open card, and the cast to a reference
    // throws if its first child is something else.
    ListApp& rows() const { return dynamic_cast<ListApp&>(*card()->children().front()); }
    /// The rows of the card, whether they lie in a list or straight on the card.
    std::vector<const Node*> rowNodes() const {
        std::vector<const Node*> found;
        // The first child decides: if it is a list its rows count, otherwise every child of the
        // card is taken for a row.
        if (const auto* list = dynamic_cast<const ListApp*>(card()->children().front().get())) {
            for (const auto& row : list->rows()) found.push_back(row.get());
        } else {
            for (const auto& row : card()->children()) found.push_back(row.get());
        }
        return found;
    }

    /// That a card is open, lies on the screen, and holds all its rows within its frame.
    testing::AssertionResult fits() const {
        if (!card()) return testing::AssertionFailure() << "no card is open";
        const Rect frame = card()->boundingBox();
        // Cards keep 10 points from each edge of the screen; the 0.1 allows for rounding.
        if (frame.left() < 9.9f || frame.right() > 790.1f || frame.bottom() < 9.9f || frame.top() > 470.1f) {
            return testing::AssertionFailure() << "the card leaves the screen";
        }
        for (const Node* row : rowNodes()) {
            for (const auto& part : row->children()) {
                const Rect box = part->boundingBox();
                // A row's parts are placed around its middle, so x = 0 is the centre of the card.
                // The farther side is compared with half the width.
                if (std::max(-box.left(), box.right()) > frame.size.x / 2 + 0.1f) {
                    return testing::AssertionFailure() << "a row is wider than the card";
                }
            }
        }
        return testing::AssertionSuccess();
    }

    /// That it fits, and that no label or name is missing from it.
    testing::AssertionResult isWhole() const {
        if (testing::AssertionResult result = fits(); !result) return result;
        for (const Node* row : rowNodes()) {
            for (const auto& part : row->children()) {
                const auto* label = dynamic_cast<const Label*>(part.get());
                // A decree's last row has dots of its own.
                if (!label || label->text().starts_with("Có thể đến")) continue;
                // Dots in a label are taken as a sign of a name or text that was not found.
                if (label->text().find("...") != std::string::npos) return testing::AssertionFailure() << label->text();
            }
        }
        return testing::AssertionSuccess();
    }

    const ItemObjectOpen& setPiece() const { return *player().itemOpens.find(item::kSetSword); }
    // Learns the skill first, then returns the learned object itself and not a copy, so a test can
    // watch its level change when the button is tapped.
    SkillPtr showSkill(int id, int level) {
        learn(id, level);
        const SkillPtr skill = *std::ranges::find(player().learnedSkills, id, &SkillObject::skillId);
        scene().viewSkill(skill, true, kMiddle);
        return skill;
    }
};

class EveryCard : public Cards, public testing::WithParamInterface<int> {
protected:
    // The language is fixed in the constructor, before any test body starts the game.
    EveryCard() : Cards({.language = GetParam()}) {}
};

TEST_P(EveryCard, IsWholeAndOnTheScreen) {
    ASSERT_TRUE(start(HeroClass::Mage, 200));
    const Vec2 corners[]{{0, 0}, {800, 480}, {0, 480}, {800, 0}};
    for (const ItemObjectOpen& definition : player().itemOpens) {
        SCOPED_TRACE(formatText("item %d", definition.id));
        // The id picks the corner, so neighbouring items open in different corners and the cards
        // are pushed back from every side of the screen.
        const Vec2 corner = corners[definition.id % 4];
        // The lowest and the best grade, as the lines of an item and so the size of its card can
        // differ between them.
        for (const int grade : {0, ItemRequest::kBestGrade}) {
            const ItemPtr item = game().newItem(definition.id, {.noBag = true, .grade = grade});
            scene().viewItem(item, true, corner, player().wornItems);
            EXPECT_TRUE(isWhole());
        }
        scene().viewItemOpen(definition, corner, PreviewMode::Ranges);
        EXPECT_TRUE(isWhole());
        driver.step();
    }
    for (const SkillObjectOpen& definition : player().skillOpens) {
        SCOPED_TRACE(formatText("skill %d", definition.id));
        const Vec2 corner = corners[definition.id % 4];
        // Locked and highest level are the two ends of what a skill card has to show.
        for (const int level : {SkillObject::kLocked, definition.maxLevel}) {
            scene().viewSkill(std::make_shared<SkillObject>(SkillObject{definition.id, level}), true, corner);
            EXPECT_TRUE(isWhole());
        }
        scene().viewSkillOpen(definition, corner);
        EXPECT_TRUE(isWhole());
        driver.step();
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryCard, testing::Values(PlayerClass::kEnglish, PlayerClass::kVietnamese));

TEST_F(Cards, ASkillPreviewIsAsHighAsItsRowsAndStaysOnTheScreenFromItsBottomUp) {
    ASSERT_TRUE(start(HeroClass::Mage, 200));
    // Its name, its type, its cooldown, a gap and its mana.
    SkillObjectOpen definition = *player().skillOpens.find(player().learnedSkills.front()->skillId);
    definition.cooldown = 3;
    definition.maxLevel = 0;
    definition.oValue = 12;
    scene().viewSkillOpen(definition, kMiddle);
    ASSERT_TRUE(fits());
    const std::vector<const Node*> shown = rowNodes();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_FLOAT_EQ(card()->size().y, 110);
    // The card's position is its centre, so with enough room it lies exactly on the given point.
    EXPECT_EQ(card()->position(), kMiddle);
    EXPECT_FLOAT_EQ(shown.front()->position().y, 80.4f);
    EXPECT_FLOAT_EQ(shown.back()->position().y, 0);
    EXPECT_FLOAT_EQ(shown.back()->children().front()->position().y, 15);
    for (const Node* row : shown) EXPECT_FLOAT_EQ(row->position().x, card()->size().x / 2);

    const float halfWidth = card()->size().x / 2;
    const struct {
        Vec2 point;
        Vec2 placed;
    } kCorners[] = {
        {{0, 0}, {halfWidth + 10, 65}},
        {{800, 480}, {790 - halfWidth, 415}},
        {{400, 440}, {400, 415}},
    };
    for (const auto& [point, placed] : kCorners) {
        scene().viewSkillOpen(definition, point);
        EXPECT_EQ(card()->position(), placed) << point.x << " " << point.y;
    }
}

TEST_F(Cards, WildValuesInAnotherPlayersItemAreHarmless) {
    ASSERT_TRUE(start());
    // Both ends of int, values around zero and codes at the borders of ranges, where arithmetic
    // and lookups are most likely to go wrong.
    constexpr int kExtremes[]{INT_MIN, INT_MAX, -1, 0, 1, prop::kOpenLine, 1000, 2999, 3000, 6001};
    // The fixed seed makes a failing item come back on the next run.
    SeededRandom random(8);
    const auto wild = [&] {
        // Half of the values are extremes, the others lie between 0 and 1099.
        return random.chance(50) ? kExtremes[random.below(std::ssize(kExtremes))] : random.below(1100);
    };

    for (const ItemObjectOpen& definition : player().itemOpens) {
        for (int round = 0; round < (isGear(definition.kind) ? 1 : 6); ++round) {
            const auto item = std::make_shared<ItemObject>(ItemObject{.itemId = definition.id});
            for (int* field : {&item->price, &item->upgradeLevel, &item->roll1, &item->roll2, &item->soulCode}) {
                *field = wild();
            }
            for (OptionLine& line : item->lines) {
                line.code = wild();
                line.value = wild();
            }
            // Passing false shows the item as another player's, without the check of its seal that
            // an own item has to pass. The item is also its own list of worn pieces, so wild
            // values reach that part of the card too.
            scene().viewItem(item, false, kMiddle, {item});
            ASSERT_TRUE(fits()) << "item " << definition.id;
        }
        driver.step();
    }
    // Levels at the int limit, where adding anything would overflow.
    scene().viewSkill(std::make_shared<SkillObject>(SkillObject{skill::kLunge, INT_MAX, INT_MAX}), false, kMiddle);
    EXPECT_TRUE(fits());
}

TEST_F(Cards, WhatCannotBeShownLeavesNoCard) {
    ASSERT_TRUE(start());
    // A copy, so that the item in the bag stays as it was. The changed roll no longer matches the
    // seal.
    const auto edited = std::make_shared<ItemObject>(*give(item::kStarterSword));
    ++edited->roll1;
    scene().viewItem(edited, false, kMiddle, {});
    // As someone else's item it is still shown; as an own item it is refused, and the card that
    // was open goes as well.
    EXPECT_TRUE(card());
    scene().viewItem(edited, true, kMiddle, {});
    EXPECT_FALSE(card());

    edited->itemId = -5;
    scene().viewItem(edited, false, kMiddle, {});
    EXPECT_FALSE(card());
    scene().viewSkill(std::make_shared<SkillObject>(SkillObject{-5}), false, kMiddle);
    EXPECT_FALSE(card());

    ItemObjectOpen cheapened = setPiece();
    // The marker is the price in honour. A definition that differs from the game's own must not
    // open a card from which it could be bought.
    cheapened.marker = 1;
    scene().viewItemOpen(cheapened, kMiddle, PreviewMode::Ranges);
    EXPECT_FALSE(card());
    // After all the refusals the game must still be running.
    EXPECT_TRUE(worldAnswers());
}

TEST_F(Cards, ATapInTheBagOpensOneAndTheNextTouchClosesIt) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr sword = give(item::kStarterSword);
    ASSERT_TRUE(openBag());
    driver.tap(bagCell(sword->cell));
    EXPECT_TRUE(play("expect \"Drag into a shop\""));
    // A touch on empty ground, away from the card and the item.
    driver.tap(kGround - Vec2{200, 0});
    EXPECT_FALSE(card());
}

TEST_F(Cards, ALongOneScrollsUnderADragAndClosesAtATap) {
    ASSERT_TRUE(start());
    scene().viewItemOpen(setPiece(), kMiddle, PreviewMode::Ranges);
    // A drag of 150 points has to scroll by more than 100 and must leave the card open; the tap at
    // the same place then closes it.
    driver.drag(kMiddle, kMiddle + Vec2{0, 150});
    ASSERT_TRUE(card());
    EXPECT_GT(rows().tableView().offset(), 100);
    driver.tap(kMiddle);
    EXPECT_FALSE(card());
}

TEST_F(Cards, ASetPieceIsBoughtOnlyWithEnoughHonour) {
    ASSERT_TRUE(start());
    // Opens the card anew for each try and returns the number of boxes in the bag, so the calls
    // can be compared.
    const auto buy = [&] {
        scene().viewItemOpen(setPiece(), kMiddle, PreviewMode::Ranges);
        EXPECT_TRUE(play("tap \"Buy\""));
        return countInBag(player(), item::kSetBox);
    };
    while (character().honour < setPiece().marker - 1) ASSERT_TRUE(game().earn(WalletKind::Honour, 1));
    // One point short of the price: the button is there but buys nothing.
    EXPECT_EQ(buy(), 0);
    game().earn(WalletKind::Honour, 1);
    EXPECT_EQ(buy(), 1);
    // The balance was exactly the price, so nothing is left, and the card has closed with the
    // purchase.
    EXPECT_EQ(character().honour, 0);
    EXPECT_FALSE(card());
}

TEST_F(Cards, ASetPiecesPriceAndButtonTakeNinetyTwoPointsBelowItsRows) {
    ASSERT_TRUE(start());
    const auto signet = std::ranges::find(player().itemOpens, item_set::kTorvin, &ItemObjectOpen::setId);
    ASSERT_NE(signet, player().itemOpens.end());
    scene().viewItemOpen(*signet, kMiddle, PreviewMode::Ranges);
    ASSERT_TRUE(fits());
    // 20 points for each row and 92 more: 82 below the list for price and button, and 10 above it.
    EXPECT_FLOAT_EQ(card()->size().y, 20.0f * static_cast<float>(rows().rows().size()) + 92);
    EXPECT_FLOAT_EQ(rows().position().y, 82);
    const std::optional<Vec2> button = driver.find("Buy");
    ASSERT_TRUE(button);
    EXPECT_NEAR(button->y, card()->boundingBox().bottom() + 17, 1);
}

TEST_F(Cards, TheButtonOfAnOwnSkillTakesTwentyPointsBelowItsRows) {
    ASSERT_TRUE(start(HeroClass::Knight, 3));
    const SkillPtr skill = showSkill(skill::kLunge, 0);
    const float rowsHigh = 20.0f * static_cast<float>(rows().rows().size());
    // The list starts at 30 and keeps 10 above it, which makes 40 beside the rows.
    EXPECT_FLOAT_EQ(card()->size().y, rowsHigh + 40);
    EXPECT_FLOAT_EQ(rows().position().y, 30);
    const std::optional<Vec2> button = driver.find("Upgrade");
    ASSERT_TRUE(button);
    EXPECT_NEAR(button->y, card()->boundingBox().bottom() + 16, 1);

    // The same skill as another player's has no button: the list moves down to 10 and the card is
    // 20 lower.
    scene().viewSkill(skill, false, kMiddle);
    EXPECT_FLOAT_EQ(card()->size().y, rowsHigh + 20);
    EXPECT_FLOAT_EQ(rows().position().y, 10);
}

TEST_F(Cards, AnItemKeepsFifteenPointsBesideItsWidestRowAndASkillFive) {
    ASSERT_TRUE(start(HeroClass::Knight, 3));
    const auto widestRow = [this] {
        float widest = 0;
        for (const Node* row : rowNodes()) {
            float reach = 0;
            for (const auto& part : row->children()) {
                reach = std::max({reach, -part->boundingBox().left(), part->boundingBox().right()});
            }
            // The side that reaches farther from the centre is doubled, because the card is
            // symmetrical, and cut to a whole number as the card's width is.
            widest = std::max(widest, std::floor(2 * reach));
        }
        return widest;
    };

    scene().viewItem(give(item::kStarterSword), true, kMiddle, {});
    // 15 points on either side make 30; a skill's card has 5 on either side, hence 10.
    EXPECT_FLOAT_EQ(card()->size().x, widestRow() + 30) << "item";
    scene().viewItemOpen(*player().itemOpens.find(item::kStarterSword), kMiddle, PreviewMode::Ranges);
    EXPECT_FLOAT_EQ(card()->size().x, widestRow() + 30) << "item preview";
    showSkill(skill::kLunge, 0);
    EXPECT_FLOAT_EQ(card()->size().x, widestRow() + 10) << "skill";
    scene().viewSkillOpen(*player().skillOpens.find(skill::kLunge), kMiddle);
    EXPECT_FLOAT_EQ(card()->size().x, widestRow() + 10) << "skill preview";

    // The type and its name, ten points apart.
    const auto& type = rowNodes()[1]->children();
    ASSERT_EQ(type.size(), 2u);
    EXPECT_NEAR(type[1]->boundingBox().left() - type[0]->boundingBox().right(), 10, 0.01f);
}

TEST_F(Cards, PointsGoIntoASkillUntilNoneIsLeftAndAreSaved) {
    ASSERT_TRUE(start(HeroClass::Knight, 3));
    showSkill(skill::kLunge, 0);
    const int points = freeSkillPoints(player());
    ASSERT_GE(points, 2);
    // Each tap spends one point, and the open card has to show the new level at once.
    for (int level = 1; level <= points; ++level) {
        ASSERT_TRUE(play(formatText("tap \"Upgrade\"\nexpect \"Current level: %d\"", level)));
    }
    // One tap more than there are points must change nothing. Ending the game right after it shows
    // that the levels were already saved.
    ASSERT_TRUE(play("tap \"Upgrade\"\nkill"));
    ASSERT_TRUE(restart());
    EXPECT_EQ(findLearnedSkill(player(), skill::kLunge)->level, points);
}

TEST_F(Cards, AMasterSkillTakesTheThirdTierAndARebirth) {
    ASSERT_TRUE(start(HeroClass::Knight, 200));
    // Tier 2 fails even with 90 resets, and tier 3 fails without any; the level rises when both
    // conditions are met.
    for (const auto& [tier, resets, level] : {std::tuple{2, 90, 0}, {3, 0, 0}, {3, 1, 1}}) {
        player().hero().masterTier = tier;
        player().hero().resets = resets;
        game().resealCharacter();
        const SkillPtr skill = showSkill(skill::kShieldMastery, 0);
        ASSERT_TRUE(play("tap \"Upgrade\""));
        // The pointer is the learned skill itself, so the effect of the tap is read straight from
        // it.
        EXPECT_EQ(skill->level, level);
    }
}

TEST_F(Cards, ALockedSkillLeadsToTheSkillBookFromItsLevelOn) {
    ASSERT_TRUE(start(HeroClass::Knight, 10));
    // A level 10 knight is still below this skill's level, so the button leads nowhere. The second
    // skill is within reach and opens the dialog, which takes the place of the card.
    showSkill(skill::kCleave, SkillObject::kLocked);
    ASSERT_TRUE(play("tap \"Learn\""));
    EXPECT_FALSE(isOpen(WindowTag::Dialog));

    showSkill(skill::kUppercut, SkillObject::kLocked);
    ASSERT_TRUE(play("tap \"Learn\""));
    EXPECT_TRUE(isOpen(WindowTag::Dialog));
    EXPECT_FALSE(card());
}

}  // namespace
}  // namespace velor
