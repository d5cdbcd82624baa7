// Raising an item's upgrade level, and its fourth option.
#include "core/player_class.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

/// What it takes to go on from one level.
struct UpgradeStep {
    int chance;
    // The level the item lands on, not the number of levels it loses.
    int failLevel;
    int forgeStones;
    int sureStones;
    int riskyStones;
    bool needsProtection = false;
};

constexpr int kFirstRiskyLevel = 6;
// The row's index is the level the item has, and the number of rows is the limit: with 15 rows the
// last step leads from +14 to +15. Another row would raise the maximum.
constexpr UpgradeStep kUpgradeSteps[]{
    {100, 0, 0, 1, 0},       // from +0
    {100, 1, 0, 1, 0},       // +1
    {100, 2, 0, 1, 0},       // +2
    {100, 3, 0, 1, 0},       // +3
    {100, 4, 0, 1, 0},       // +4
    {100, 5, 0, 1, 0},       // +5
    {50, 5, 0, 0, 1},        // +6
    {50, 0, 0, 0, 1},        // +7
    {50, 0, 0, 0, 1},        // +8
    {50, 0, 1, 1, 1, true},  // +9
    {50, 0, 1, 2, 2, true},  // +10
    {45, 0, 1, 3, 3, true},  // +11
    {45, 0, 1, 4, 4, true},  // +12
    {40, 0, 1, 5, 5, true},  // +13
    {40, 0, 1, 6, 6, true},  // +14
};

class Upgrade : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Upgrade, Text::Item); }
    std::string caption() const override { return text(Text::Upgrade); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.kind() == ItemKind::Jewel;
    }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::Item)); }

    Quote check(const Anvil& anvil) const override {
        const ItemObject& item = anvil.main->item;
        const int level = item.upgradeLevel;
        const std::string work = say("%s %s +%d -> +%d", Text::Upgrade, Text::Item, level, level + 1);
        // Must come before the table is read, since level 15 has no row.
        if (level >= std::ssize(kUpgradeSteps)) return Quote::objection(work, text(Text::AtMaximum));

        // A negative level is treated as +0, so the index stays inside the table.
        const UpgradeStep& step = kUpgradeSteps[std::max(level, 0)];
        Quote quote = Quote::offer(work, chanceOf(step, item), upgradeCost(item));
        quote.failLevel = step.failLevel;
        // A stone that the step does not need gets no row: +0 asks for one kSureStone alone, +9
        // for one of each of the three stones.
        if (step.forgeStones > 0) quote.materials.push_back(need(anvil, kForgeStone, step.forgeStones));
        if (step.sureStones > 0) quote.materials.push_back(need(anvil, kSureStone, step.sureStones));
        if (step.riskyStones > 0) quote.materials.push_back(need(anvil, kRiskyStone, step.riskyStones));
        // The order matters: the need for a charm stands in the note first, and the warning
        // replaces it once the quote is met. A missing charm therefore stays in view.
        if (step.needsProtection) quote.note = need(anvil, kProtectionCharm);
        if (quote.isMet()) quote.note = {fallsTo(step.failLevel), QuoteRow::Tone::Warning};
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const int level = anvil.main->upgradeLevel() + 1;
        return Handiwork::changedTo(atLevel(anvil.main->item, level),
                                    say("%s %s +%d", Text::Upgrade, Text::Succeeded, level), true);
    }

    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        // The level comes from the quote, so the item falls to what the warning announced: from +6
        // to +5, from +7 to +0.
        return Handiwork::changedTo(atLevel(anvil.main->item, quote.failLevel), words(Text::Upgrade, Text::Failed));
    }

private:
    // Luck counts from +6 on. At +13 the sum is 40 + 10 = 50 before luck, or 40 + 25 = 65 with
    // isfake2. No sum goes beyond kCertain.
    int chanceOf(const UpgradeStep& step, const ItemObject& item) const {
        constexpr int kBonus = 10;
        constexpr int kFavouredBonus = 25;
        const int luck = item.upgradeLevel >= kFirstRiskyLevel ? upgradeLuck(item) : 0;
        return std::min(step.chance + (player().currentChar->isfake2 ? kFavouredBonus : kBonus) + luck, kCertain);
    }
};

class RaiseFourthLine : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Upgrade, nameOf(kLineStone)); }
    std::string caption() const override { return text(Text::Upgrade); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // Stones may be laid at any time. Of the equipment, the kinds from Amulet to Shield are
        // turned away, which leans on the order of ItemKind.
        return piece.is(kLineStone) ||
               (isMain(piece) && !main && !isBetween(piece.kind(), ItemKind::Amulet, ItemKind::Shield));
    }
    bool isMain(const Piece& piece) const override { return isEquipment(piece.kind()); }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s, %s", Text::Requires, Text::Weapon, Text::Item));
    }

    Quote check(const Anvil& anvil) const override {
        const Piece& main = *anvil.main;
        // isMain lets all equipment through, and leftovers can lie on the panel without having
        // passed accepts, so the kind is tested again here.
        if (main.kind() != ItemKind::Weapon && main.kind() < ItemKind::Helmet) return askForMain();
        const int value = main.item.lineValue(kRaisedLine);
        // Tested before raised is asked, whose cap would otherwise offer a step from 28 to 28.
        if (value >= kLimit) return Quote::objection("", text(Text::AtMaximum));

        const OptionLine line = raised(main);
        const QuoteRow change{say("%s: +%d->+%d", player().getText(line.code), value, line.value),
                              QuoteRow::Tone::Property};
        Quote quote = Quote::offer(words(Text::Upgrade, Text::Option), kChance, kLineStoneCost,
                                   {change, need(anvil, kLineStone)});
        if (quote.isMet()) quote.note = QuoteRow::met(losing(nameOf(kLineStone)));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const OptionLine line = raised(*anvil.main);
        return Handiwork::changedTo(withLine(anvil.main->item, kRaisedLine, line),
                                    say("%s %s +%d", Text::Upgrade, player().getText(line.code), line.value));
    }

    // The item keeps its line, but the stone is spent: the window charges for everything on the
    // panel except a main piece that is kept.
    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::unchanged(words(Text::Upgrade, Text::Option, nameOf(kLineStone), Text::Failed));
    }

private:
    static constexpr int kChance = 40;
    /// One step further than a stone goes in the bag.
    static constexpr int kLimit = 28;

    // An empty line gets its property from firstRaisedProperty, a filled one keeps its own. The
    // cap cuts the last step short: from 27, a step of 4 would end at 28 and not at 31.
    OptionLine raised(const Piece& piece) const {
        const OptionLine line = piece.item.line(kRaisedLine);
        return {line.code != 0 ? line.code : firstRaisedProperty(piece.definition, dice().random()),
                std::min(line.value + kLineStoneStep, kLimit)};
    }
};

}  // namespace

// Null for a mode that is neither of these two.
RecipePtr upgradeRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::Upgrade: return std::make_unique<Upgrade>(tools);
        case SmithMode::RaiseFourthLine: return std::make_unique<RaiseFourthLine>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
