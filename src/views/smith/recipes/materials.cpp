// Making what other recipes inlay: raw socket stones, socket jewels and option stones.
#include <span>

#include "core/ids/properties.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;
using namespace prop;

// Shared by the raw stone and the jewel. The option stone has a lower cost of its own.
constexpr int kSocketWorkCost = 1'000'000;

/// An option with the range of its value.
struct OptionRange {
    int code;
    int least;
    int most;
};

using OptionOddsTable = std::span<const Band<OptionRange>>;

// The first number of each row is a running total that ends at 100, so a row's share is its
// difference from the row before: 20 in each case here. A row inserted in the middle means
// shifting the totals around it.
constexpr Band<OptionRange> kMetalOptions[]{{20, {kDamagePerLevel, 20, 20}},
                                            {40, {kAttackSpeed, 1, 5}},
                                            {60, {kMaxDamage, 1, 49}},
                                            {80, {kMinDamage, 1, 49}},
                                            {100, {kDamage, 1, 99}}};
constexpr Band<OptionRange> kWoodOptions[]{{20, {kEvasion, 1, 49}},
                                           {40, {kDefence, 1, 199}},
                                           {60, {kToughness, 1, 24}},
                                           {80, {kDamageReduction, 1, 3}},
                                           {100, {kReflect, 1, 5}}};
// Equal ends fix the value, so the two options gained on a kill are worth 8 whenever they are
// drawn.
constexpr Band<OptionRange> kEarthOptions[]{
    {25, {kSkillDamage, 1, 199}}, {50, {kHitRating, 1, 49}}, {75, {kHpOnKill, 8, 8}}, {100, {kMpOnKill, 8, 8}}};
constexpr Band<OptionRange> kWaterOptions[]{
    {25, {kHpRegen, 1, 1}}, {50, {kMpRegen, 1, 1}}, {75, {kMaxHp, 1, 199}}, {100, {kMaxMp, 1, 199}}};
// Three options cannot share 100 evenly: the totals 34, 67 and 100 give shares of 34, 33 and 33.
constexpr Band<OptionRange> kFireOptions[]{
    {34, {kMaxRollChance, 1, 2}}, {67, {kPowerStrikeChance, 1, 9}}, {100, {kPowerStrikeDamage, 1, 9}}};
// A single option, which `rollOption` takes without drawing among bands. Only its value is left to
// chance.
constexpr Band<OptionRange> kWindOptions[]{{100, {kMaxStamina, 1, 199}}};
/// In the order of the stones' ids.
constexpr OptionOddsTable kRawStoneOptions[]{kMetalOptions, kWoodOptions, kEarthOptions,
                                             kWaterOptions, kFireOptions, kWindOptions};

// The shares are uneven: four damage options with 10 each, six resistances with 5 each, and the
// last three with 10 each, which makes 40 + 30 + 30 = 100.
constexpr Band<OptionRange> kOptionStoneOptions[]{
    {10, {kDamage, 1, 5}},      {20, {kMinDamage, 1, 5}},
    {30, {kMaxDamage, 1, 5}},   {40, {kPowerStrikeDamage, 1, 5}},
    {45, {kForceResist, 1, 5}}, {50, {kPoisonResist, 1, 5}},
    {55, {kEarthResist, 1, 5}}, {60, {kIceResist, 1, 5}},
    {65, {kFireResist, 1, 5}},  {70, {kOtherResist, 1, 5}},
    {80, {kEvasion, 5, 14}},    {90, {kMaxMp, 10, 49}},
    {100, {kMaxHp, 10, 49}},
};

// Draws twice at most: first the option, then its value within that option's range. A table with
// one row skips the first draw, and an empty table has no row to give, so each table needs at
// least one.
OptionLine rollOption(const Dice& dice, OptionOddsTable odds) {
    const OptionRange range = odds.size() == 1 ? odds.front().outcome : dice.choose(odds);
    return {range.code, dice.between(range.least, range.most)};
}

// Turns a set piece of +4 or more into a random raw stone. A failure keeps the piece but takes its
// upgrade level away.
class CraftRawSocketStone : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Craft, Text::RawSocketStone); }
    std::string caption() const override { return text(Text::Craft); }
    // Gear has to be good enough before it may lie down as the main item, and only one piece can.
    // Jewels are admitted by their kind, so one that the recipe does not use can join as well. The
    // rows in `check` count the exact ids.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main && isGoodEnough(piece)) || piece.kind() == ItemKind::Jewel ||
               piece.is(kOptionStone);
    }
    // Wider than what `accepts` lets in, because it looks at the kind alone. That is why `check`
    // tests the level and the set again.
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s +%d", Text::GoldenItem, Text::AtLeast, kLeastLevel));
    }

    Quote check(const Anvil& anvil) const override {
        if (!isGoodEnough(*anvil.main)) return askForMain();
        Quote quote = Quote::offer(title(), kChance, kSocketWorkCost,
                                   {need(anvil, kForgeStone), need(anvil, kCraftStone), need(anvil, kOptionStone)});
        // `fail` reads this level back from the quote, so the note and the outcome cannot drift
        // apart.
        quote.failLevel = 0;
        quote.note = QuoteRow::met(fallsTo(quote.failLevel));
        return quote;
    }

    Handiwork succeed(const Anvil&, const Quote&) const override {
        const ItemPtr stone = make(dice().between(kFirstRawSocketStone, kLastRawSocketStone));
        if (!stone) return Handiwork::abandoned(failed(title()));
        // The offset from the first stone's id picks the table: the first stone gets the metal
        // options, the second, at offset 1, the wood options. The ids must run without gaps and
        // match the tables in order and number, or the index leaves the array.
        stone->line(1) = rollOption(dice(), kRawStoneOptions[stone->itemId - kFirstRawSocketStone]);
        return Handiwork::replacedBy(stone, words(Text::Craft, nameOf(stone->itemId), Text::Succeeded));
    }

    // Works on a copy of the main item with nothing but its level changed: a +9 piece comes back
    // at +0 with its options as they were.
    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        return Handiwork::changedTo(atLevel(anvil.main->item, quote.failLevel), failed(title()));
    }

private:
    static constexpr int kChance = 86;
    // Used by both the refusal and the test, so the level that the player reads is the level that
    // is applied.
    static constexpr int kLeastLevel = 4;

    static bool isGoodEnough(const Piece& piece) { return piece.isSetPiece() && piece.upgradeLevel() >= kLeastLevel; }
};

// Casts a raw stone in a mould. The stone decides the option and the kind of jewel, the mould
// decides the socket, and nothing is drawn again on success.
class CraftSocketJewel : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Craft, Text::SocketJewel); }
    std::string caption() const override { return text(Text::Craft); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return piece.kind() == ItemKind::Jewel || (isMain(piece) && !main) || piece.is(kSocketMould);
    }
    bool isMain(const Piece& piece) const override { return piece.kind() == ItemKind::RawSocketStone; }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::RawSocketStone)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 83;
        Quote quote = Quote::offer(title(), kChance, kSocketWorkCost,
                                   {need(anvil, kForgeStone), need(anvil, kCraftStone), need(anvil, kSocketMould)});
        quote.failLevel = 0;
        // Unlike the raw stone's note, this one has no colon.
        quote.note = QuoteRow::met(say("%s %s +%d", Text::Failed, Text::Receive, quote.failLevel));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // Keeps the stone's place in its series: the third raw stone, at offset 2, becomes the
        // third jewel. Both series of ids must therefore have the same order.
        const ItemPtr jewel = make(anvil.main->id() + kFirstSocketJewel - kFirstRawSocketStone);
        if (!jewel) return Handiwork::abandoned(failed(title()));
        jewel->line(1) = anvil.main->item.line(1);
        // The socket number is copied from the last mould on the panel. The pointer is not null
        // here, because a met quote has required a mould.
        jewel->line(kSocketNumberLine) = {kLevel, anvil.last(kSocketMould)->lineValue(kSocketNumberLine)};
        return Handiwork::replacedBy(jewel, words(Text::Craft, nameOf(jewel->itemId), Text::Succeeded));
    }

    Handiwork fail(const Anvil&, const Quote&) const override { return Handiwork::lost(failed(title())); }
};

// The simplest of the three: the ore is the main item and the only ingredient, and the panel takes
// nothing else.
class MakeOptionStone : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Craft, nameOf(kOptionStone)); }
    std::string caption() const override { return text(Text::Craft); }
    bool accepts(const Piece& piece, const Piece* main) const override { return isMain(piece) && !main; }
    bool isMain(const Piece& piece) const override { return piece.is(kRawOre); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, nameOf(kRawOre))); }

    // With no ingredients to count, the offer has no requirement rows. The warning about the loss
    // therefore needs no test of whether they are met.
    Quote check(const Anvil&) const override {
        constexpr int kChance = 80;
        constexpr int kCost = 100'000;
        Quote quote = Quote::offer(title(), kChance, kCost);
        quote.note = QuoteRow::met(text(Text::FailureLosesAll));
        return quote;
    }

    Handiwork succeed(const Anvil&, const Quote&) const override {
        const ItemPtr stone = make(kOptionStone);
        if (!stone) return Handiwork::abandoned(words(Text::Craft, Text::Failed));
        stone->line(kOptionStoneLine) = rollOption(dice(), kOptionStoneOptions);
        return Handiwork::replacedBy(stone, succeeded(title()));
    }

    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::lost(words(Text::Craft, Text::Failed));
    }
};

}  // namespace

// Null for a mode of another family lets `makeRecipe` carry on with its search.
RecipePtr materialRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::CraftRawSocketStone: return std::make_unique<CraftRawSocketStone>(tools);
        case SmithMode::CraftSocketJewel: return std::make_unique<CraftSocketJewel>(tools);
        case SmithMode::MakeOptionStone: return std::make_unique<MakeOptionStone>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
