// The way from a weapon to the relic, and from there through the three grades of wings.
#include "core/player_class.h"
#include "rules/items/option_lines.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

/// The codes of all lines, but the values of the options only.
void inheritLines(ItemObject& heir, const ItemObject& source) {
    // Codes are overwritten even where the source has none, so options that the heir was made with
    // do not survive. Values past kOptionLines stay as they were on the heir.
    for (int number = 1; number <= ItemObject::kLineCount; ++number) {
        heir.lineCode(number) = source.lineCode(number);
        if (number <= kOptionLines) heir.lineValue(number) = source.lineValue(number);
    }
}

/// Melts down a good item. The higher its level, the better the odds; a failure takes the level.
class Melting : public Recipe {
public:
    using Recipe::Recipe;

    std::string caption() const override { return text(Text::Craft); }

    // The item survives: it is put back at the quote's fail level, which offer sets to 0.
    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        return Handiwork::changedTo(atLevel(anvil.main->item, quote.failLevel), failure());
    }

protected:
    // Also the message when make yields no item. Such work is abandoned, so the player reads of a
    // failure but is not charged.
    virtual std::string failure() const = 0;

    // Asked when a piece is laid and again in check, because leftovers can lie on the panel
    // without having passed accepts.
    static bool isGoodEnough(const Piece& piece) {
        return piece.upgradeLevel() >= kLeastLevel && countOptions(piece.item) >= kLeastOptions;
    }

    Quote askFor(std::string_view what) const {
        return Quote::refusal(say("%s %s +%d, %d %s", what, Text::AtLeast, kLeastLevel, kLeastOptions, Text::Lines));
    }

    // Costs 25,000 plus 35,000 per level: 165,000 at +4 and 340,000 at +9. The bonus is added
    // without a cap, so the caller must bound it; the best band gives 70, and 20 more from
    // CraftRelic makes 90.
    static Quote offer(const Anvil& anvil, std::string work, int bonus, std::vector<QuoteRow> materials) {
        const int level = anvil.main->upgradeLevel();
        Quote quote = Quote::offer(std::move(work), Dice::outcomeAt(kChanceByLevel, level) + bonus,
                                   kCostPerLevel * level + kBaseCost, std::move(materials));
        quote.failLevel = 0;
        return quote;
    }

private:
    static constexpr int kLeastLevel = 4;
    static constexpr int kLeastOptions = 4;
    static constexpr Band<int> kChanceByLevel[]{{7, 30}, {11, 50}, {16, 70}};
    static constexpr int kBaseCost = 25'000;
    static constexpr int kCostPerLevel = 35'000;
};

class CraftRelic : public Melting {
public:
    using Melting::Melting;

    std::string title() const override { return words(Text::Craft, nameOf(kForgedRelic)); }
    // A weapon must be good enough to be laid, and is let in while there is no main piece. Jewels
    // of every kind pass, and check counts those that matter.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return piece.kind() == ItemKind::Jewel || (piece.kind() == ItemKind::Weapon && !main && isGoodEnough(piece));
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override { return askFor(text(Text::Weapon)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kPerSureStone = 5;
        constexpr int kPerRiskyStone = 3;
        constexpr int kMostBonus = 20;
        if (!isGoodEnough(*anvil.main)) return askForMain();

        // Two of kSureStone and four of kRiskyStone give 10 + 12 = 22, cut to 20 below. These
        // stones are no need, so they show in the chance and not as rows. Those beyond the cap are
        // spent too.
        const int bonus = kPerSureStone * anvil.count(kSureStone) + kPerRiskyStone * anvil.count(kRiskyStone);
        Quote quote = offer(anvil, say("%s [%s]", Text::Craft, nameOf(kForgedRelic)), std::min(bonus, kMostBonus),
                            {need(anvil, kForgeStone)});
        quote.note = QuoteRow::met(fallsTo(quote.failLevel));
        return quote;
    }

    Handiwork succeed(const Anvil&, const Quote&) const override {
        const ItemPtr relic = make(kForgedRelic);
        return relic ? Handiwork::replacedBy(relic, succeeded(title())) : Handiwork::abandoned(failure());
    }

private:
    std::string failure() const override { return failed(title()); }
};

class CraftWings1 : public Melting {
public:
    using Melting::Melting;

    std::string title() const override { return say("%s %s 1", Text::Craft, Text::Wings); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // The relic must qualify when it is laid, though isMain looks at its id alone. A leftover
        // relic that is too weak can therefore become the main piece, and check turns it away.
        return piece.is(kForgeStone, kWingFeather) || (isMain(piece) && !main && isGoodEnough(piece));
    }
    bool isMain(const Piece& piece) const override { return piece.is(kForgedRelic); }
    Quote askForMain() const override { return askFor(nameOf(kForgedRelic)); }

    Quote check(const Anvil& anvil) const override {
        if (!isGoodEnough(*anvil.main)) return askForMain();
        Quote quote = offer(anvil, say("%s [%s 1]", Text::Craft, Text::Wings), 0,
                            {need(anvil, kForgeStone), need(anvil, kWingFeather)});
        quote.note = QuoteRow::met(fallsTo(nameOf(kForgedRelic), quote.failLevel));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const ItemPtr wings = make(dice().happens(0.5f) ? kWings1B : kWings1A);
        if (!wings) return Handiwork::abandoned(failure());
        // The lines come from the feather and not from the relic, whose options are gone with it.
        // The feather is sure to be there, as the met quote needed one. Of several, the first one
        // counts.
        inheritLines(*wings, *anvil.first(kWingFeather));
        return Handiwork::replacedBy(wings, words(Text::Craft, nameOf(wings->itemId), Text::Succeeded));
    }

private:
    std::string failure() const override { return words(Text::Craft, Text::Wings, Text::Failed); }
};

/// The next grade of wings, for which a piece of a set is given up. It keeps the options, but not the level.
class Regrowing : public Recipe {
public:
    struct Terms {
        int grade;
        int chance;
        // Taken in place of chance, not added to it, when isfake2 is set.
        int favouredChance;
        int cost;
        // The least level at which a set piece counts as the one given up.
        int setPieceLevel;
    };

    Regrowing(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string title() const override { return words(Text::Craft, Text::Wings, terms_.grade); }
    std::string caption() const override { return text(Text::Craft); }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const ItemObject& old = anvil.main->item;
        // The distance from 1A to 2A serves for both grades and both kinds, so the ids must be
        // evenly spaced for 1B to lead to 2B, and 2A to the next grade.
        const int nextId = old.itemId + kWings2A - kWings1A;
        // Wings without requirements take a path of their own: they are requested at the best
        // grade and keep the lines they are made with. Others are requested at grade 0 and get the
        // old lines. This grade is not the one in terms_.
        const ItemPtr wings = make(nextId, {.grade = old.noRequirements ? ItemRequest::kBestGrade : 0});
        if (!wings) return Handiwork::abandoned(words(Text::Upgrade, nameOf(nextId), Text::Failed));
        wings->noRequirements = old.noRequirements;
        if (!old.noRequirements) inheritLines(*wings, old);
        return Handiwork::replacedBy(wings, words(Text::Upgrade, nameOf(nextId), Text::Succeeded));
    }

    // The wings stay as they are, while the set piece and the other materials are spent.
    Handiwork fail(const Anvil&, const Quote&) const override {
        return Handiwork::unchanged(words(Text::Upgrade, Text::Wings, Text::Failed));
    }

protected:
    static bool isSetGear(const Piece& piece) { return isGear(piece.kind()) && piece.isSetPiece(); }

    // One piece is enough. A weaker set piece can be laid but does not count, so the row stays
    // unmet.
    QuoteRow needSetPiece(const Anvil& anvil) const {
        const int present = anvil.countWhere(
            [this](const Piece& piece) { return isSetGear(piece) && piece.upgradeLevel() >= terms_.setPieceLevel; });
        return need(say("%s %s +%d", Text::GoldenItem, Text::AtLeast, terms_.setPieceLevel), present, 1);
    }

    Quote offer(std::vector<QuoteRow> materials) const {
        return Quote::offer(say("%s %s %s %d", Text::Craft, Text::Wings, Text::Level, terms_.grade),
                            player().currentChar->isfake2 ? terms_.favouredChance : terms_.chance, terms_.cost,
                            std::move(materials));
    }

    /// "failed: Lose Forge Stone, Wing Feather, Golden item".
    QuoteRow losingAll(std::initializer_list<int> materials) const {
        std::string lost;
        for (const int material : materials) lost += say("%s, ", nameOf(material));
        return QuoteRow::met(losing(lost + text(Text::GoldenItem)));
    }

private:
    Terms terms_;
};

class CraftWings2 : public Regrowing {
public:
    explicit CraftWings2(const Tools& tools)
        : Regrowing(tools, {.grade = 2, .chance = 40, .favouredChance = 65, .cost = 5'000'000, .setPieceLevel = 4}) {}

    bool accepts(const Piece& piece, const Piece*) const override {
        return isSetGear(piece) || isMain(piece) || piece.is(kForgeStone, kWingFeather);
    }
    bool isMain(const Piece& piece) const override { return piece.is(kWings1A, kWings1B); }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s %s 1", Text::Requires, Text::Wings, Text::Level));
    }

    // The three needs have rows of their own, so the note is free for the losses and shows them
    // whether or not the needs are met.
    Quote check(const Anvil& anvil) const override {
        Quote quote = offer({need(anvil, kForgeStone), need(anvil, kWingFeather), needSetPiece(anvil)});
        quote.note = losingAll({kForgeStone, kWingFeather});
        return quote;
    }
};

class CraftWings3 : public Regrowing {
public:
    explicit CraftWings3(const Tools& tools)
        : Regrowing(tools, {.grade = 3, .chance = 30, .favouredChance = 50, .cost = 10'000'000, .setPieceLevel = 7}) {}

    // Second-grade wings are let in at any level, though isMain demands +9. A weaker pair thus
    // lies there without becoming the main piece, and askForMain names the level it takes.
    bool accepts(const Piece& piece, const Piece*) const override {
        return isSetGear(piece) || piece.is(kWings2A, kWings2B, kForgeStone, kRiskyStone, kCraftStone, kWingFeather);
    }
    bool isMain(const Piece& piece) const override {
        return piece.is(kWings2A, kWings2B) && piece.upgradeLevel() >= kLeastLevel;
    }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s 2 %s +%d", Text::Wings, Text::Level, Text::AtLeast, kLeastLevel));
    }

    /// There are more needs than rows, so the note shows the last two in turn.
    Quote check(const Anvil& anvil) const override {
        Quote quote = offer({need(anvil, kForgeStone), need(anvil, kRiskyStone), need(anvil, kCraftStone)});
        // An unmet row must not be overwritten: each replacement waits for isMet, so a missing set
        // piece hides the feather's row, and a missing feather hides the warning.
        quote.note = needSetPiece(anvil);
        if (quote.isMet()) quote.note = need(anvil, kWingFeather);
        if (quote.isMet()) quote.note = losingAll({kForgeStone, kRiskyStone, kCraftStone, kWingFeather});
        return quote;
    }

private:
    static constexpr int kLeastLevel = 9;
};

}  // namespace

// Null for a mode outside these four steps.
RecipePtr wingRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::CraftRelic: return std::make_unique<CraftRelic>(tools);
        case SmithMode::CraftWings1: return std::make_unique<CraftWings1>(tools);
        case SmithMode::CraftWings2: return std::make_unique<CraftWings2>(tools);
        case SmithMode::CraftWings3: return std::make_unique<CraftWings3>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
