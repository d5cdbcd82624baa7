// Adding options to gear: the option stone, the fixed lines of master gear, and the line gem.
#include "core/ids/properties.h"
#include "rules/items/option_lines.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

constexpr int kExtraLine = 11;
constexpr int kInlayCost = 1'000'000;

/// Works on the one extra line of gear whose grade has no other use for it.
class ExtraLineWork : public Recipe {
public:
    using Recipe::Recipe;

    bool accepts(const Piece& piece, const Piece* main) const override {
        return isMain(piece) && !main && !isTopGrade(piece);
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }

protected:
    static bool isTopGrade(const Piece& piece) {
        return isOneOf(piece.definition.requiredLevel, item_level::kMaster, item_level::kSocketed);
    }
};

class SetOptionStone : public ExtraLineWork {
public:
    using ExtraLineWork::ExtraLineWork;

    std::string title() const override { return say(inLanguage("Khảm %s", "Inlay a %s"), nameOf(kOptionStone)); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return ExtraLineWork::accepts(piece, main) || piece.is(kOptionStone);
    }
    Quote askForMain() const override {
        return Quote::refusal(
            inLanguage("Đặt trang bị còn dòng khảm trống vào", "Put gear with a free inlay line here"));
    }

    Quote check(const Anvil& anvil) const override {
        if (isTopGrade(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        if (anvil.main->item.lineCode(kExtraLine) > 0) return askForMain();
        Quote quote = Quote::offer(inLanguage("Khảm thuộc tính", "Inlay a property"), kCertain, kInlayCost,
                                   {need(anvil, kOptionStone)});
        quote.note = QuoteRow::met(losesOnFailure(nameOf(kOptionStone)));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const OptionLine option = anvil.first(kOptionStone)->line(kOptionStoneLine);
        return Handiwork::changedTo(withLine(anvil.main->item, kExtraLine, option),
                                    inLanguage("Đã khảm thuộc tính", "The property is inlaid"));
    }
};

class RemoveOptionStone : public ExtraLineWork {
public:
    using ExtraLineWork::ExtraLineWork;

    std::string title() const override { return say(inLanguage("Gỡ %s", "Remove a %s"), nameOf(kOptionStone)); }
    std::string caption() const override { return inLanguage("Gỡ", "Remove"); }
    Quote askForMain() const override {
        return Quote::refusal(
            inLanguage("Đặt trang bị có thuộc tính đã khảm vào", "Put gear with an inlaid property here"));
    }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 100'000;
        if (isTopGrade(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        if (anvil.main->item.lineCode(kExtraLine) == 0) return askForMain();
        return Quote::offer(work(), kCertain, kCost);
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        return Handiwork::changedTo(withLine(anvil.main->item, kExtraLine, {}), succeeded(work()));
    }

private:
    std::string work() const { return inLanguage("Gỡ thuộc tính đã khảm", "Remove the inlaid property"); }
};

struct FixedLines {
    ItemKind kind;
    OptionLine first;
    OptionLine second;
};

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

    std::string title() const override {
        return say(inLanguage("Khảm đồ cấp %d", "Inlay level %d gear"), item_level::kMaster);
    }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main && piece.definition.requiredLevel == item_level::kMaster) ||
               piece.is(kMasterCatalyst, kOptionStone);
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override {
        return Quote::refusal(
            say(inLanguage("Đặt trang bị cấp %d vào", "Put level %d gear here"), item_level::kMaster));
    }

    Quote check(const Anvil& anvil) const override {
        constexpr int kChance = 10;
        const ItemObject& item = anvil.main->item;
        if (item.lineCode(kExtraLine) > 0 && item.lineCode(kExtraLine + 1) > 0) {
            return Quote::refusal(inLanguage("Trang bị đã hết dòng khảm trống", "This gear has no free inlay line"));
        }
        if (!linesOf(*anvil.main)) return Quote::refusal(text(Text::ItemDoesNotFit));
        Quote quote =
            Quote::offer(title(), kChance, kInlayCost, {need(anvil, kMasterCatalyst), need(anvil, kOptionStone)});
        quote.note = QuoteRow::met(losesOnFailure(say("%s, %s", nameOf(kMasterCatalyst), nameOf(kOptionStone))));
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
        const FixedLines* lines = std::ranges::find(kFixedLines, piece.kind(), &FixedLines::kind);
        return lines == std::end(kFixedLines) ? nullptr : lines;
    }
};

/// Goes on where a gem dropped in the bag stops: up to all ten options, at the risk of those that are there.
class SetLineGem : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return say(inLanguage("Khảm %s", "Inlay a %s"), nameOf(kLineGem)); }
    std::string caption() const override { return text(Text::Inlay); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return piece.is(kLineGem) || (isMain(piece) && !main && piece.upgradeLevel() >= kGemLeastLevel &&
                                      !lineGemBan(player(), piece.definition));
    }
    bool isMain(const Piece& piece) const override { return isGear(piece.kind()); }
    Quote askForMain() const override {
        return Quote::refusal(say(inLanguage("Cần trang bị từ +%d", "Needs gear of +%d or more"), kGemLeastLevel));
    }

    Quote check(const Anvil& anvil) const override {
        const Piece& main = *anvil.main;
        if (main.upgradeLevel() < kGemLeastLevel) return askForMain();
        if (const auto ban = lineGemBan(player(), main.definition)) return Quote::refusal(*ban);
        const int options = countOptions(main.item);
        const bool isJewellery = isOneOf(main.kind(), ItemKind::Amulet, ItemKind::Ring);
        if (options >= (isJewellery ? kJewelleryOptions : kOptionLines)) {
            return Quote::refusal(atMaximum(main.name()));
        }

        Quote quote =
            Quote::offer(title(), Dice::outcomeAt(kChanceByOptions, options), kGemCost, {need(anvil, kLineGem)});
        quote.failLevel = options < kGemRiskFromLines ? main.upgradeLevel() - 1 : 0;
        if (quote.isMet()) quote.note = judgeGem(anvil, quote.failLevel);
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const GemOffer offer = *offerOf(anvil);
        return Handiwork::changedTo(
            withLine(anvil.main->item, offer.number, offer.line),
            say(inLanguage("%s đã được khảm thuộc tính", "%s: property inlaid"), anvil.main->name()), true);
    }

    Handiwork fail(const Anvil& anvil, const Quote& quote) const override {
        ItemObject item = atLevel(anvil.main->item, quote.failLevel);
        if (risksOptions(item)) {
            for (int number = 1; number <= kOptionLines; ++number) {
                if (!outlastsFailure(number, item.lineCode(number))) item.line(number) = {};
            }
        }
        return Handiwork::changedTo(item,
                                    say(inLanguage("Khảm %s thất bại", "%s: the inlay failed"), anvil.main->name()));
    }

private:
    static constexpr int kJewelleryOptions = 7;
    static constexpr int kRuinFromOptions = 7;
    static constexpr Band<int> kChanceByOptions[]{
        {kGemRiskFromLines, kCertain}, {kRuinFromOptions, kGemRiskyChance}, {kOptionLines, 50}};

    static bool risksOptions(const ItemObject& item) { return countOptions(item) >= kRuinFromOptions; }
    /// The two options that no gem could bring back.
    static bool outlastsFailure(int number, int code) {
        return (number == kLuckLine && code == prop::kUpgradeLuck) || (number == 3 && code == prop::kMaxRollChance);
    }
    static std::optional<GemOffer> offerOf(const Anvil& anvil) {
        return gemOfferFor(*anvil.last(kLineGem), anvil.main->kind());
    }

    QuoteRow judgeGem(const Anvil& anvil, int failLevel) const {
        const Piece& main = *anvil.main;
        const std::optional<GemOffer> offer = offerOf(anvil);
        if (!offer)
            return QuoteRow::unmet(
                say(inLanguage("%s không hợp với trang bị này", "The %s does not fit this gear"), nameOf(kLineGem)));
        if (main.item.lineCode(offer->number) == offer->line.code) {
            return QuoteRow::unmet(say(inLanguage("%s đã được khảm", "%s is already inlaid"), main.name()));
        }
        const std::string fall = fallsTo(main.name(), failLevel);
        return QuoteRow::met(
            risksOptions(main.item) ? say(inLanguage("%s và mất các dòng", "%s and loses its lines"), fall) : fall);
    }
};

}  // namespace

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
