// Feeding the two talismans with their shards.
#include "core/ids/properties.h"
#include "rules/items/option_lines.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

/// A failure destroys the talisman, unless a protection charm lies beside it.
class Feeding : public Recipe {
public:
    struct Terms {
        Text verb;
        int talisman;
        int shard;
        int shardsNeeded;
    };

    Feeding(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string title() const override { return words(terms_.verb, name()); }
    std::string caption() const override { return text(terms_.verb); }
    // The talisman is let in while no main piece lies there; shards, stones and charms are let in
    // at any time.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.is(terms_.shard, kForgeStone, kSureStone, kProtectionCharm);
    }
    bool isMain(const Piece& piece) const override { return piece.is(terms_.talisman); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, name())); }

    Handiwork fail(const Anvil& anvil, const Quote&) const override {
        const std::string message = failed(title());
        return anvil.has(kProtectionCharm) ? Handiwork::unchanged(message) : Handiwork::lost(message);
    }

protected:
    Quote refuseFullOne() const { return Quote::refusal(atMaximum(name())); }

    Quote offer(const Anvil& anvil, int chance) const {
        constexpr int kCost = 1'000'000;
        constexpr int kStones = 3;
        // Both talismans are inlaid with their shards, though one of them is said to be upgraded.
        Quote quote = Quote::offer(words(Text::Inlay, name()), chance, kCost,
                                   {need(anvil, terms_.shard, terms_.shardsNeeded), need(anvil, kForgeStone, kStones),
                                    need(anvil, kSureStone, kStones)});
        // The warning takes the note once all needs are met. With a charm on the anvil it names
        // the materials alone, without one the talisman too, which matches what fail does.
        if (quote.isMet()) {
            quote.note = QuoteRow::met(anvil.has(kProtectionCharm) ? losing(text(Text::Materials))
                                                                   : losing(name(), text(Text::Materials)));
        }
        return quote;
    }

private:
    std::string_view name() const { return nameOf(terms_.talisman); }

    Terms terms_;
};

class FillOptionTalisman : public Feeding {
public:
    explicit FillOptionTalisman(const Tools& tools) : Feeding(tools, {Text::Inlay, kOptionTalisman, kOptionShard, 1}) {}

    // An open line is demanded even when the talisman has the shard's property already, so one
    // without an open line among the first kOptionLines is refused.
    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 40;
        return findLine(anvil.main->item, prop::kOpenLine, kOptionLines) ? offer(anvil, kChance) : refuseFullOne();
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const std::optional<int> number = targetLine(anvil);
        // Abandoned work is not charged, so the player keeps the shard.
        if (!number) return Handiwork::abandoned();
        return Handiwork::changedTo(withLine(anvil.main->item, *number, optionOf(anvil)), succeeded(title()));
    }

    /// What could not have succeeded costs nothing either.
    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        return targetLine(anvil) ? Feeding::fail(anvil, quote) : Handiwork::abandoned();
    }

private:
    // Relies on a shard being there: succeed and fail run after a met quote, which needs one. Of
    // several shards the first one counts, and of its lines the first.
    static OptionLine optionOf(const Anvil& anvil) { return anvil.first(kOptionShard)->line(1); }

    static std::optional<int> findLine(const ItemObject& item, int code, int lastLine) {
        for (int number = 1; number <= lastLine; ++number) {
            if (item.lineCode(number) == code) return number;
        }
        return std::nullopt;
    }

    /// A property that the talisman has already takes the shard's value, even a lower one.
    static std::optional<int> targetLine(const Anvil& anvil) {
        constexpr int kFillableLines = 6;
        const std::optional<int> same = findLine(anvil.main->item, optionOf(anvil).code, kFillableLines);
        return same ? same : findLine(anvil.main->item, prop::kOpenLine, kFillableLines);
    }
};

/// The first line holds the talisman's power. Every hundred is a grade, and wakes one of its skills.
class RaiseSkillTalisman : public Feeding {
public:
    explicit RaiseSkillTalisman(const Tools& tools) : Feeding(tools, {Text::Upgrade, kSkillTalisman, kPowerShard, 5}) {}

    Quote check(const Anvil& anvil) const override {
        constexpr int kPowerPerGrade = 100;
        // Whole hundreds count: power 250 gives grade 2. With two skills that is the end, while
        // 199 is still grade 1 and may be fed.
        const int grade = anvil.main->item.lineValue(1) / kPowerPerGrade;
        if (grade >= countSkills(anvil.main->item)) return refuseFullOne();
        // The resistance grows with the grade: 102 at grade 0, 123 at grade 1. Shards with a total
        // power of 51 thus give 50% at grade 0.
        const int resistance = grade * (grade + 16) + (grade + 1) * (grade + 2) + 100;
        return offer(anvil, toInt(powerOfShards(anvil) * 100 / static_cast<float>(resistance)));
    }

    Handiwork succeed(const Anvil& anvil, const Quote& quote) const override {
        constexpr int kChancePerPower = 10;
        const OptionLine power = anvil.main->item.line(1);
        // A first line with code 0 is still empty and gets kPower as its property; any other code
        // stays.
        const bool wakes = power.code == 0;
        // The gain follows the quoted chance in whole tens: 50 adds 5 power, 47 adds 4 and 9 adds
        // none. The chance can be read here because check sets it in every offer.
        const OptionLine raised{wakes ? prop::kPower : power.code, power.value + *quote.chance / kChancePerPower};
        return Handiwork::changedTo(withLine(anvil.main->item, 1, raised), succeeded(title()), wakes);
    }

private:
    static int countSkills(const ItemObject& talisman) {
        constexpr int kLastSkillLine = 9;
        int skills = 0;
        for (int number = 2; number <= kLastSkillLine; ++number) skills += talisman.lineCode(number) > 0;
        return skills;
    }

    // Shards whose first line holds another property add nothing. The sum is a float so that the
    // division in check keeps its fraction until toInt.
    static float powerOfShards(const Anvil& anvil) {
        int power = 0;
        for (const Piece& piece : anvil.pieces) {
            if (piece.is(kPowerShard) && piece.item.lineCode(1) == prop::kPower) power += piece.item.lineValue(1);
        }
        return static_cast<float>(power);
    }
};

}  // namespace

// Null tells the caller that the mode feeds no talisman.
RecipePtr talismanRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::FillOptionTalisman: return std::make_unique<FillOptionTalisman>(tools);
        case SmithMode::RaiseSkillTalisman: return std::make_unique<RaiseSkillTalisman>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
