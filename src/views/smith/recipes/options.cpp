// Adding options to gear: the option stone, the fixed lines of master gear, and the line gem.
#include "core/ids/properties.h"
#include "rules/items/option_lines.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

// Quotes and carries out the smith's work on the option lines of gear. A recipe filters what may
// be placed through accepts and isMain, prices the work or refuses it in check, and builds the
// changed item in succeed. The recipes keep no state between these calls: succeed reads the anvil
// again and dereferences what check has demanded, so it counts on a met quote for the same pieces.
// optionRecipe picks the class by mode. Lines are numbered from 1, and a line code of 0 means that
// the line is empty.
constexpr int kExtraLine = 11;
constexpr int kInlayCost = 1'000'000;

/// Works on the one extra line of gear whose grade has no other use for it.
class ExtraLineWork : public Recipe {
public:
    using Recipe::Recipe;

    // The main place must still be empty, so a second piece of gear is turned away. Top grades are
    // stopped here and again in the check of both derived recipes.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return isMain(piece) && !main && !isTopGrade(piece);
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }

protected:
    // Tests equality with these two grades and not a lower bound, so gear with a level between or
    // above them does not count as top grade.
    static bool isTopGrade(const Piece& piece) {
        return isOneOf(piece.definition.requiredLevel, item_level::kMaster, item_level::kSocketed);
    }
};

class SetOptionStone : public ExtraLineWork {
public:
    using ExtraLineWork::ExtraLineWork;

    std::string title() const override { return words(Text::Inlay, nameOf(kOptionStone)); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return ExtraLineWork::accepts(piece, main) || piece.is(kOptionStone);
    }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::Item, Text::NotInlaid)); }

    Quote check(const Anvil& anvil) const override {
        if (isTopGrade(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        // The stone does not overwrite a line that is taken. RemoveOptionStone has to empty it
        // first.
        if (anvil.main->item.lineCode(kExtraLine) > 0) return askForMain();
        Quote quote = Quote::offer(work(), kCertain, kInlayCost, {need(anvil, kOptionStone)});
        // Set without asking isMet, so the quote names the loss of the stone even while the stone
        // is still missing.
        quote.note = QuoteRow::met(losing(nameOf(kOptionStone)));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // The option comes from the stone itself, code and value together. The result of first is
        // dereferenced untested, so a stone must lie on the anvil; the materials in check ask for
        // it.
        const OptionLine option = anvil.first(kOptionStone)->line(kOptionStoneLine);
        return Handiwork::changedTo(withLine(anvil.main->item, kExtraLine, option), succeeded(work()));
    }

    Handiwork fail(const Anvil&, const Quote&) const override { return Handiwork::unchanged(failed(work())); }

private:
    std::string work() const { return words(Text::Inlay, Text::Option); }
};

class RemoveOptionStone : public ExtraLineWork {
public:
    using ExtraLineWork::ExtraLineWork;

    std::string title() const override { return words(Text::Cancel, nameOf(kOptionStone)); }
    std::string caption() const override { return text(Text::Cancel); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, Text::Item, Text::AlreadyInlaid)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 100'000;
        if (isTopGrade(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        // The mirror of the test in SetOptionStone: with code 0 there is nothing to take out.
        if (anvil.main->item.lineCode(kExtraLine) == 0) return askForMain();
        return Quote::offer(work(), kCertain, kCost);
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // Emptying the line is what lets SetOptionStone work on this gear again. The result
        // carries only the changed item, so no stone comes back.
        return Handiwork::changedTo(withLine(anvil.main->item, kExtraLine, {}), succeeded(work()));
    }

    /// Its first two words run together.
    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::unchanged(say("%s%s %s %s", Text::Cancel, Text::Inlay, Text::Option, Text::Failed));
    }

private:
    std::string work() const { return words(Text::Cancel, Text::Inlay, Text::Option); }
};

struct FixedLines {
    ItemKind kind;
    OptionLine first;
    OptionLine second;
};

// Keep one row per kind, since linesOf stops at the first match and would pass over a second. A
// kind without a row is refused in check.
constexpr FixedLines kFixedLines[]{
    {ItemKind::Weapon, {prop::kDamage, 100}, {prop::kHitRating, 10}},
    {ItemKind::Helmet, {prop::kMasterDamageA, 20}, {prop::kEvasion, 2}},
    {ItemKind::Armour, {prop::kMasterDamageA, 20}, {prop::kEvasion, 2}},
    {ItemKind::Gloves, {prop::kMaxHp, 200}, {prop::kEvasion, 2}},
    {ItemKind::Boots, {prop::kMasterDamageB, 200}, {prop::kEvasion, 2}},
    {ItemKind::Trousers, {prop::kDefence, 100}, {prop::kEvasion, 2}},
};

class AddFixedLines : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return say("%s %s 280", Text::Inlay, Text::Option); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // isMain looks at the kind only, so the grade is filtered here. The catalyst and the stone
        // may be placed before or after the main piece.
        return (isMain(piece) && !main && piece.definition.requiredLevel == item_level::kMaster) ||
               piece.is(kMasterCatalyst, kOptionStone);
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override { return Quote::refusal(say("%s %s 280", Text::Requires, Text::Item)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 10;
        const ItemObject& item = anvil.main->item;
        // Refused only when both lines are taken. With one of them still empty the work goes
        // ahead, and succeed replaces both.
        if (item.lineCode(kExtraLine) > 0 && item.lineCode(kExtraLine + 1) > 0) {
            return Quote::refusal(words(Text::Requires, Text::Item, Text::NotInlaid));
        }
        // Must come before the offer, because succeed dereferences the row without testing it.
        if (!linesOf(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        Quote quote =
            Quote::offer(title(), kChance, kInlayCost, {need(anvil, kMasterCatalyst), need(anvil, kOptionStone)});
        quote.note = QuoteRow::met(losing(nameOf(kMasterCatalyst), nameOf(kOptionStone)));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const FixedLines& lines = *linesOf(*anvil.main);
        ItemObject item = anvil.main->item;
        item.line(kExtraLine) = lines.first;
        item.line(kExtraLine + 1) = lines.second;
        return Handiwork::changedTo(item, succeeded(title()));
    }

private:
    /// Null for jewellery and shields.
    static const FixedLines* linesOf(const Piece& piece) {
        // The search compares the kind member of each row. A miss yields the end of the array,
        // which must not be read, so it is turned into null.
        const FixedLines* lines = std::ranges::find(kFixedLines, piece.kind(), &FixedLines::kind);
        return lines == std::end(kFixedLines) ? nullptr : lines;
    }
};

/// Goes on where a gem dropped in the bag stops: up to all ten options, at the risk of those that are there.
class SetLineGem : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Inlay, nameOf(kLineGem)); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // The level and the ban are tested here to keep unfit gear off the anvil, and again in
        // check, which puts the reason into words.
        return piece.is(kLineGem) || (isMain(piece) && !main && piece.upgradeLevel() >= kGemLeastLevel &&
                                      !lineGemBan(player(), piece.definition));
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s %s +%d", Text::Requires, Text::Item, Text::AtLeast, kGemLeastLevel));
    }

    Quote check(const Anvil& anvil) const override {
        const Piece& main = *anvil.main;
        if (main.upgradeLevel() < kGemLeastLevel) return askForMain();
        if (const auto ban = lineGemBan(player(), main.definition)) return Quote::refusal(*ban);
        const int options = countOptions(main.item);
        const bool isJewellery = isOneOf(main.kind(), ItemKind::Amulet, ItemKind::Ring);
        // Jewellery is full at 7 options and other gear at kOptionLines. A ring with 6 options
        // passes, one with 7 is refused.
        if (options >= (isJewellery ? kJewelleryOptions : kOptionLines)) {
            return Quote::refusal(atMaximum(main.name()));
        }

        // The chance depends on the options already present, looked up in the bands of
        // kChanceByOptions.
        Quote quote =
            Quote::offer(title(), Dice::outcomeAt(kChanceByOptions, options), kGemCost, {need(anvil, kLineGem)});
        // The level the gear has after a failure: one lower while it has fewer than
        // kGemRiskFromLines options, and 0 from that number on. fail takes it from the quote and
        // does not work it out again.
        quote.failLevel = options < kGemRiskFromLines ? main.upgradeLevel() - 1 : 0;
        // isMet has to be asked first: judgeGem dereferences the gem, which is there only once the
        // material is.
        if (quote.isMet()) quote.note = judgeGem(anvil, quote.failLevel);
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // Reads the same gem as judgeGem, the last one placed, so the line applied is the line
        // that was judged. The optional is unwrapped untested; judgeGem answers with an unmet note
        // when it is empty.
        const GemOffer offer = *offerOf(anvil);
        return Handiwork::changedTo(withLine(anvil.main->item, offer.number, offer.line),
                                    words(anvil.main->name(), Text::Inlay, Text::Option, Text::Succeeded), true);
    }

    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        ItemObject item = atLevel(anvil.main->item, quote.failLevel);
        // The options are counted once, before the loop. Counting again inside it would stop the
        // clearing halfway: from 8 options, two cleared lines would leave 6, below the limit of 7.
        if (risksOptions(item)) {
            for (int number = 1; number <= kOptionLines; ++number) {
                if (!outlastsFailure(number, item.lineCode(number))) item.line(number) = {};
            }
        }
        return Handiwork::changedTo(item, words(anvil.main->name(), Text::Inlay, Text::Failed));
    }

private:
    static constexpr int kJewelleryOptions = 7;
    static constexpr int kRuinFromOptions = 7;
    static constexpr Band<int> kChanceByOptions[]{
        {kGemRiskFromLines, kCertain}, {kRuinFromOptions, kGemRiskyChance}, {kOptionLines, 50}};

    static bool risksOptions(const ItemObject& item) { return countOptions(item) >= kRuinFromOptions; }
    /// The two options that no gem could bring back.
    static bool outlastsFailure(int number, int code) {
        // Position and code must both match. The same code on another line is cleared with the
        // rest.
        return (number == kLuckLine && code == prop::kUpgradeLuck) || (number == 3 && code == prop::kMaxRollChance);
    }
    static std::optional<GemOffer> offerOf(const Anvil& anvil) {
        return gemOfferFor(*anvil.last(kLineGem), anvil.main->kind());
    }

    QuoteRow judgeGem(const Anvil& anvil, int failLevel) const {
        const Piece& main = *anvil.main;
        const std::optional<GemOffer> offer = offerOf(anvil);
        if (!offer) return QuoteRow::unmet(words(nameOf(kLineGem), Text::ItemDoesNotFit));
        // Only the same code on the target line is refused. A different option there is replaced
        // by withLine in succeed.
        if (main.item.lineCode(offer->number) == offer->line.code) {
            return QuoteRow::unmet(words(main.name(), Text::AlreadyInlaid));
        }
        const std::string fall = fallsTo(main.name(), failLevel);
        // The loss of lines is announced from 7 options on, by the same test that fail uses before
        // it clears them.
        return QuoteRow::met(risksOptions(main.item) ? say("%s, %s %s", fall, Text::Lose, Text::Lines) : fall);
    }
};

}  // namespace

// Null for any mode outside these four, so the result must be tested before use.
RecipePtr optionRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::SetOptionStone: return std::make_unique<SetOptionStone>(tools);
        case SmithMode::RemoveOptionStone: return std::make_unique<RemoveOptionStone>(tools);
        case SmithMode::AddFixedLines: return std::make_unique<AddFixedLines>(tools);
        case SmithMode::SetLineGem: return std::make_unique<SetLineGem>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
