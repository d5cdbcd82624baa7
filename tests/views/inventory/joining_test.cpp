/*
 * Checks what happens when a material is joined to an item: stones that upgrade it, stones and
 * gems that add lines, and soul gems that fill its holes. Each test aims at a definition, prepares
 * the target and the gold, and then calls join, which fixes the random draw and keeps the accepted
 * result as the new target. Successive joins in a test therefore work on the same item until aimAt
 * replaces it.
 */
#include "views/inventory/joining.h"

#include "rules/rules_fixture.h"

namespace velor {
namespace {

class Joining : public RulesFixture {
protected:
    Joining() {
        character.gold = 1'000'000;
        aimAt({.kind = ItemKind::Weapon});
    }

    void aimAt(ItemObjectOpen definition) {
        // A definition without an id gets 50, so that the target never points at item 0.
        if (definition.id == 0) definition.id = 50;
        // The target is a new item each time: upgrades, lines and holes from an earlier case are
        // gone.
        target = {.itemId = define(definition).id};
    }

    /// Applies the material to `target`; false when it is refused.
    bool join(ItemObject material, float draw = 0) {
        random.fallback = draw;
        // True means that the material was accepted, not that it worked: a risky stone that fails
        // still yields a joined item. After a refusal the target stays as it was, while the
        // outcome keeps the message.
        outcome = joinMaterial(player, random, material, target);
        if (outcome.joined) target = *outcome.joined;
        return outcome.joined.has_value();
    }

    static ItemObject lineGem(int offerLine, int targetLine, int targetKind) {
        ItemObject gem{.itemId = item::kLineGem};
        gem.line(offerLine) = kOffered;
        gem.line(offerLine + 10) = {targetLine, targetKind};
        return gem;
    }

    static constexpr OptionLine kOffered{prop::kDamage, 9};
    ItemObject target;
    JoinOutcome outcome;
};

TEST_F(Joining, AStoneCostsMoreAtEachLevelAndStopsAtSix) {
    target.upgradeLevel = 5;
    // One coin short of the price for going from level 5 to 6.
    character.gold = 399'999;
    EXPECT_FALSE(join({.itemId = item::kSureStone}));
    EXPECT_THAT(outcome.message, testing::HasSubstr("(400000 "));

    character.gold = 400'000;
    EXPECT_FALSE(join({.itemId = item::kSureStone, .count = 2})) << "a stack";
    EXPECT_FALSE(join({.itemId = item::kForgeStone})) << "only the smith uses this one";
    // Even a draw just below 1 succeeds, so this stone does not depend on chance.
    ASSERT_TRUE(join({.itemId = item::kSureStone}, 0.999f));
    EXPECT_EQ(outcome.cost, 400'000);
    EXPECT_EQ(target.upgradeLevel, 6);

    // With ample gold again, the refusal can only come from the level, which is now 6.
    character.gold = 1'000'000;
    EXPECT_FALSE(join({.itemId = item::kSureStone}));
}

TEST_F(Joining, ARiskyStoneIsHelpedByLuckInTheSecondLineAndPaidForEvenWhenItFails) {
    const struct {
        int luckLine;
        float draw;
        int level;
    } cases[] = {{3, 0.49f, 1}, {3, 0.5f, 0}, {2, 0.79f, 1}, {2, 0.8f, 0}};
    for (const auto& each : cases) {
        aimAt({.kind = ItemKind::Wings});
        target.line(each.luckLine) = {prop::kUpgradeLuck, 30};
        // The join is accepted in all four cases, so the price is due whether the level rises or
        // not.
        ASSERT_TRUE(join({.itemId = item::kRiskyStone}, each.draw));
        EXPECT_EQ(outcome.cost, 150'000);
        EXPECT_EQ(target.upgradeLevel, each.level) << each.luckLine << ' ' << each.draw;
    }
}

TEST_F(Joining, ALineStoneOpensTheFourthLineByKindAndRaisesItToTwentyFour) {
    using enum ItemKind;
    const struct {
        ItemKind kind;
        int classDigits;
        // The draw matters only for a weapon without class digits: 0.4 gives physical damage and
        // 0.6 skill damage. With digits 245 or 24 the class decides, even against a draw that
        // would give the other line.
        float draw;
        int code;
    } cases[] = {
        {Boots, 0, 0, prop::kToughness},
        {Wings, 0, 0, prop::kDamage},
        {Weapon, 245, 0.9f, prop::kPhysicalDamage},
        {Weapon, 24, 0, prop::kSkillDamage},
        {Weapon, 0, 0.4f, prop::kPhysicalDamage},
        {Weapon, 0, 0.6f, prop::kSkillDamage},
        {Shield, 0, 0, 0},
        {Companion, 0, 0, 0},
    };
    for (const auto& each : cases) {
        aimAt({.kind = each.kind, .classDigits = each.classDigits});
        join({.itemId = item::kLineStone}, each.draw);
        // An opened line starts at 4. For the shield and the companion the code is 0, and the
        // whole line must stay empty.
        EXPECT_EQ(target.line(4), (OptionLine{each.code, each.code ? 4 : 0}));
    }

    aimAt({.kind = Helmet});
    target.line(4) = {prop::kDamage, 23};
    ASSERT_TRUE(join({.itemId = item::kLineStone}));
    EXPECT_EQ(target.line(4), (OptionLine{prop::kDamage, 24}));
    // At 24 the line is full and the stone is refused.
    EXPECT_FALSE(join({.itemId = item::kLineStone}));
}

TEST_F(Joining, ALineGemNeedsAnOfferForTheKindAndALineThatExists) {
    using enum ItemKind;
    const struct {
        ItemObjectOpen definition;
        ItemObject gem;
        // The digits in a gem's terms list the kinds it suits: 56789 is taken by boots, as is a
        // plain 8, but 7 is not. A target line of 0 or 11 lies outside the item's lines, and the
        // set piece and the book are refused although their kind matches.
        bool taken;
    } cases[] = {
        {{.kind = Ring}, lineGem(3, 7, 3), true},
        {{.kind = Ring}, lineGem(2, 7, 2), false},
        {{.kind = Boots}, lineGem(5, 7, 8), true},
        {{.kind = Boots}, lineGem(5, 7, 7), false},
        {{.kind = Boots}, lineGem(5, 7, 56789), true},
        {{.kind = Wings}, lineGem(5, 7, 56789), false},
        {{.kind = Ring}, lineGem(3, 0, 3), false},
        {{.kind = Ring}, lineGem(3, 11, 3), false},
        {{.kind = Ring, .setId = item_set::kTorvin}, lineGem(3, 7, 3), false},
        {{.id = item::kMageBook, .kind = Shield}, lineGem(4, 7, 4), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        aimAt(each.definition);
        // Gems need an item at +6; below that, each row would be refused for the wrong reason.
        target.upgradeLevel = 6;
        // The target has no lines yet, so even the worst draw succeeds and only the gem's terms
        // are tested.
        EXPECT_EQ(join(each.gem, 0.999f), each.taken);
        EXPECT_EQ(target.line(7) == kOffered, each.taken);
        EXPECT_FALSE(join(each.gem)) << "the same line twice";
    }
}

TEST_F(Joining, ALineGemIsRiskyFromFourLinesOnAndAFailureCostsEveryUpgrade) {
    const ItemObject gem = lineGem(1, 9, 1);
    target.upgradeLevel = 6;
    for (int line = 1; line <= 4; ++line) target.line(line) = {line, 1};
    // With four lines the gem works for draws below 0.75, so this one just fails; it is accepted
    // all the same and takes the level from 6 to 0.
    ASSERT_TRUE(join(gem, 0.75f));
    EXPECT_EQ(target.upgradeLevel, 0);
    EXPECT_EQ(target.lineCode(9), 0);
    EXPECT_FALSE(join(gem)) << "below +6";

    target.upgradeLevel = 6;
    // Only two lines are added, because the four from before survive the failure. That makes six,
    // and the gem's own line makes seven, where the next gem is refused.
    for (int line = 5; line <= 6; ++line) target.line(line) = {line, 1};
    ASSERT_TRUE(join(gem, 0.74f));
    EXPECT_EQ(target.line(9), kOffered);
    EXPECT_FALSE(join(lineGem(1, 10, 1))) << "seven lines";
}

TEST_F(Joining, SoulGemsFillTheOpenHolesInOrderForFree) {
    character.gold = 0;
    EXPECT_FALSE(join({.itemId = item::kFirstSoul})) << "no holes";
    // This code has room for three gems; each of the next joins fills one place, and a fourth gem
    // finds none left.
    target.soulCode = 696969;
    for (const int gem : {item::kFirstSoul, item::kLastSoul, item::kSoulOfHaste}) EXPECT_TRUE(join({.itemId = gem}));
    EXPECT_EQ(target.soulCode, 61501);
    EXPECT_FALSE(join({.itemId = item::kFirstSoul}));
}

}  // namespace
}  // namespace velor
