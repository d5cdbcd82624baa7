// The finest gear, each made at the price of an item at the highest level: set pieces, and the off-hand items.
#include "rules/items/item_tables.h"
#include "rules/items/option_lines.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

// A least level, not an exact one: the tests below compare with >=. It applies both to the perfect
// gear for the box and to the set piece for the off-hand items.
constexpr int kSacrificeLevel = 15;

// Opens a box for the price of one perfect piece of gear and two kinds of stones. Success puts the
// stored item in the place of the box, and failure loses it.
class OpenSealedBox : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return words(Text::Craft, Text::GoldenItem); }
    std::string caption() const override { return text(Text::Craft); }
    // One box at most can join, since a second is refused once `main` is set. Gear has to be
    // perfect already to be let in, while stones are taken in any number.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return piece.is(kForgeStone, kSureStone) || (isMain(piece) && !main) || isPerfect(piece);
    }
    bool isMain(const Piece& piece) const override { return piece.is(kSealedSetBox); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, nameOf(kSealedSetBox))); }

    // Flawed gear stops the quote before anything is priced. Otherwise the offer lists one perfect
    // piece and three records of each stone, and more than that also meets the rows.
    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 50;
        constexpr int kCost = 10'000'000;
        constexpr int kStones = 3;
        // What the last box held may still lie here, and would be melted down with the rest. Nothing more is said.
        if (anvil.lastWhere(isFlawed)) return Quote::objection("", "");

        const std::string perfectGear = say("%s +%d %d %s", Text::Item, kSacrificeLevel, kOptionLines, Text::Lines);
        Quote quote = Quote::offer(title(), kChance, kCost,
                                   {need(perfectGear, anvil.countWhere(isPerfect), 1),
                                    need(anvil, kForgeStone, kStones), need(anvil, kSureStone, kStones)});
        // The warning about the loss appears only once the requirements are met, and it describes
        // what `fail` does.
        if (quote.isMet()) quote.note = QuoteRow::met(text(Text::FailureLosesAll));
        return quote;
    }

    /// The box holds the item already: its id, its rolls and its options.
    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const ItemObject& box = anvil.main->item;
        // The id of the content is the value of one line of the box, so the item has to be made
        // from its definition first. Without a definition there is nothing to copy into, and the
        // work is abandoned.
        const ItemPtr content = make(box.lineValue(kContentIdLine));
        if (!content) return Handiwork::abandoned(failed(title()));
        copyRollsAndOptions(box, *content);
        return Handiwork::replacedBy(content, succeeded(title()));
    }

    Handiwork fail(const Anvil&, const Quote&) const override { return Handiwork::lost(failed(title())); }

private:
    // Needs gear, the level and the full number of options together. A piece at +15 that is one
    // option short is therefore flawed, and so is a full one at +14.
    static bool isPerfect(const Piece& piece) {
        return isGear(piece.kind()) && piece.upgradeLevel() >= kSacrificeLevel &&
               countOptions(piece.item) == kOptionLines;
    }
    // Limited to gear, so that a piece of another kind is neither perfect nor flawed and cannot
    // raise the objection in `check`.
    static bool isFlawed(const Piece& piece) { return isGear(piece.kind()) && !isPerfect(piece); }
};

/// The shield, the book or the orb, after a blueprint.
class CraftOffHand : public Recipe {
public:
    // What sets the three off-hand modes apart. The chance, the cost and the materials are the
    // same for all of them.
    struct Terms {
        int source;  ///< kAnyShield, or an item.
        // Tested in `check`, not in `accepts`: a source with too few options can lie on the panel,
        // but gets no offer.
        int leastOptions;
        int product;
    };
    // Stands in `source` in place of an item id. The main item is then recognised by its kind, and
    // the catalysts are let in.
    static constexpr int kAnyShield = 0;

    CraftOffHand(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string title() const override { return isShield() ? work() : words(Text::Craft, nameOf(terms_.product)); }
    std::string caption() const override { return text(Text::Craft); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.isSetPiece() || piece.is(kForgeStone, kWingFeather, kBlueprint) ||
               (isShield() && piece.is(kPhysicalCatalystA, kPhysicalCatalystB));
    }
    bool isMain(const Piece& piece) const override {
        return isShield() ? piece.kind() == ItemKind::Shield : piece.is(terms_.source);
    }
    Quote askForMain() const override {
        return Quote::refusal(words(Text::Requires, shieldOr(terms_.source), terms_.leastOptions, Text::Lines));
    }

    // A source with too few options gets the same refusal as an empty panel, so the player reads
    // the number of lines that is asked for. For the book, 5 options are refused and 6 go on to
    // the offer.
    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 60;
        constexpr int kCost = 20'000'000;
        if (countOptions(anvil.main->item) < terms_.leastOptions) return askForMain();

        Quote quote = Quote::offer(anvil.main->name(), kChance, kCost,
                                   {need(anvil, kBlueprint), need(anvil, kWingFeather), need(anvil, kForgeStone)});
        // The main item must not pay for itself. For a shield, `isMain` is true of every shield,
        // so a shield from a set does not count as the set piece. The last piece that passes is
        // the one whose level is judged.
        const Piece* setPiece =
            anvil.lastWhere([this](const Piece& piece) { return piece.isSetPiece() && !isMain(piece); });
        quote.note = QuoteRow::metIf(setPiece && setPiece->upgradeLevel() >= kSacrificeLevel,
                                     say("%s %s +%d", Text::GoldenItem, Text::AtLeast, kSacrificeLevel));
        // Only the text is replaced here, and the verdict of the row stays. The demand for a set
        // piece gives way to the name of the product, which depends on the catalysts lying there.
        if (quote.isMet()) {
            quote.note.text = say("%s %s [%s] %s %s", Text::Succeeded, Text::Gain, nameOf(productOf(anvil)),
                                  Text::Random, Text::Lines);
        }
        return quote;
    }

    // Makes a fresh product instead of altering the source. The blueprint can be dereferenced
    // because a met quote has required at least one.
    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        constexpr int kFirstDrawnLine = 5;
        const ItemPtr product = make(productOf(anvil));
        if (!product) return Handiwork::abandoned(failed(work()));
        const ItemObject& blueprint = *anvil.first(kBlueprint);
        for (int number = kFirstDrawnLine; number <= kOptionLines; ++number) {
            if (blueprint.lineCode(number) == 0) product->line(number) = {};
        }
        return Handiwork::replacedBy(product, succeeded(work()));
    }

    Handiwork fail(const Anvil&, const Quote&) const override { return Handiwork::unchanged(failed(work())); }

private:
    bool isShield() const { return terms_.source == kAnyShield; }
    std::string_view shieldOr(int itemId) const { return isShield() ? text(Text::Shield) : nameOf(itemId); }
    std::string work() const { return words(Text::Craft, shieldOr(terms_.product), item_level::kSocketed); }
    // Asked by both the note and `succeed`, so the item announced is the item made. Either
    // catalyst is enough, and the book and the orb ignore them.
    int productOf(const Anvil& anvil) const {
        return isShield() && hasCatalyst(anvil) ? kCraftedPhysicalShield : terms_.product;
    }

    Terms terms_;
};

}  // namespace

// The three off-hand modes share one class and differ in their terms alone: the shield and the
// book ask for 6 options, the orb for 5. Any other mode gives null, so that `makeRecipe` can ask
// the next family.
RecipePtr equipmentRecipe(SmithMode mode, const Recipe::Tools& tools) {
    const auto offHand = [&](const CraftOffHand::Terms& terms) { return std::make_unique<CraftOffHand>(tools, terms); };
    switch (mode) {
        case SmithMode::OpenSealedBox: return std::make_unique<OpenSealedBox>(tools);
        case SmithMode::CraftShield: return offHand({CraftOffHand::kAnyShield, 6, kCraftedShield});
        case SmithMode::CraftBook: return offHand({kSkillTalisman, 6, kMageBook});
        case SmithMode::CraftOrb: return offHand({kOptionTalisman, 5, kSummonerOrb});
        default: return nullptr;
    }
}

}  // namespace velor
