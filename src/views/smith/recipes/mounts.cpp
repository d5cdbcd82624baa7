// Forging a companion into a wolf, and any mount into a golden wolf or a war horse.
#include "core/ids/mounts.h"

#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

// The lines of a mount that the recipes here write. Reforging reads the bonus line back from its
// source, so both steps must agree on its number.
constexpr int kBonusLine = 4;
constexpr int kSpeedLine = 5;
// A wolf's highest values. A finer mount may have twice as much.
constexpr int kWolfResists = 5;
// Reforging doubles these limits: damage goes up to 200, resistances to 10, speed to 40 and the
// skill level to 10. Changing one of them changes the finer mounts too.
constexpr int kWolfDamage = 100;
constexpr int kWolfSpeed = 20;
constexpr int kWolfSkillLevel = 5;

/// A source without requirements gives a mount without any, and with the best of every roll.
class MountForging : public Recipe {
public:
    // One number serves for both the mount material and the feathers, which are needed in equal
    // amounts.
    struct Terms {
        int bridlesAndFeathers;
        int forgeStones;
    };

    // Derived classes pass their amounts in here and supply the product's name and lines. The
    // steps of the work stay in this class.
    MountForging(const Tools& tools, const Terms& terms) : Recipe(tools), terms_(terms) {}

    std::string caption() const override { return text(Text::Craft); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.is(kForgeStone, kWingFeather, kMountMaterial);
    }

    // The work is certain, so no recipe here defines a `fail`. Once the materials are there, the
    // note names the product. The name comes as a format, and `say` fills its one placeholder with
    // the word for receiving.
    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 20'000'000;
        Quote quote = Quote::offer(
            words(Text::Craft, nameOf(kMount)), kCertain, kCost,
            {need(anvil, kMountMaterial, terms_.bridlesAndFeathers),
             need(anvil, kWingFeather, terms_.bridlesAndFeathers), need(anvil, kForgeStone, terms_.forgeStones)});
        if (quote.isMet()) quote.note = QuoteRow::met(say(productNote(anvil), Text::Receive));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const ItemObject& source = anvil.main->item;
        const ItemPtr product = make(kMount, {.grade = source.noRequirements ? ItemRequest::kBestGrade : 0});
        if (!product) return Handiwork::abandoned(words(Text::Craft, Text::Failed));
        product->noRequirements = source.noRequirements;
        product->line(1) = source.line(1);
        writeLines(*product, anvil);
        return Handiwork::replacedBy(product, words(Text::Craft, Text::Succeeded));
    }

protected:
    /// Of the format that names what the run gives.
    virtual const char* productNote(const Anvil& anvil) const = 0;
    // Called last, on a product that already has its first line and its `noRequirements` flag. It
    // fills in the remaining lines that tell one mount from another.
    virtual void writeLines(ItemObject& product, const Anvil& anvil) const = 0;

    // Gives the limit itself, without a draw, for a mount without requirements. Other mounts get a
    // roll with `most` as its limit.
    int upTo(const ItemObject& product, int most) const { return product.noRequirements ? most : dice().upTo(most); }

private:
    Terms terms_;
};

// Makes the first mount from one of two companions. The guard companion gives a blue wolf with
// resistances, the fierce one a black wolf with damage.
class CraftWolf : public MountForging {
public:
    explicit CraftWolf(const Tools& tools) : MountForging(tools, {.bridlesAndFeathers = 1, .forgeStones = 1}) {}

    std::string title() const override { return say(inLanguage("%s Sói thường", "%s Wolf"), Text::Craft); }
    bool isMain(const Piece& piece) const override { return piece.is(kGuardCompanion, kFierceCompanion); }
    Quote askForMain() const override {
        return Quote::refusal(say("%s %s-%s", Text::Requires, nameOf(kGuardCompanion), nameOf(kFierceCompanion)));
    }

private:
    const char* productNote(const Anvil& anvil) const override {
        return anvil.main->is(kGuardCompanion) ? inLanguage("%s Sói xanh", "%s Blue wolf")
                                               : inLanguage("%s Sói đen", "%s Black wolf");
    }

    void writeLines(ItemObject& wolf, const Anvil& anvil) const override {
        const bool isBlue = anvil.main->is(kGuardCompanion);
        wolf.line(2) = wolf.line(3) = {};
        // A blue wolf rolls resistances with a limit of 5, a black one damage with a limit of 100.
        // Without requirements they get exactly 5 or 100.
        wolf.line(kBonusLine) = {isBlue ? prop::kAllResists : prop::kDamage,
                                 upTo(wolf, isBlue ? kWolfResists : kWolfDamage)};
        wolf.line(kSpeedLine) = {prop::kMoveSpeed, upTo(wolf, kWolfSpeed)};
        // One line holds two facts: its code tells which companion the wolf came from, and its
        // value the kind of mount.
        wolf.line(mount::kKindLine) = {anvil.main->id() - mount::kCompanionKindOffset,
                                       isBlue ? mount::kBlueWolf : mount::kBlackWolf};
        wolf.line(mount::kSkillLine) = {skill::kMountPhysical,
                                        wolf.noRequirements ? kWolfSkillLevel : dice().between(1, kWolfSkillLevel)};
    }
};

/// Takes any mount, even a finer one.
class Reforging : public MountForging {
public:
    using MountForging::MountForging;

    bool isMain(const Piece& piece) const override { return piece.is(kMount); }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, nameOf(kMount))); }

protected:
    // Writes the lines that the golden wolf and the war horse share. The bonus is inherited from
    // the source and doubled, while speed and skill level are rolled anew, whatever the source
    // had.
    void writeFinerLines(ItemObject& product, const ItemObject& source, int kind, int skillId) const {
        constexpr int kBestSkillLevel = 2 * kWolfSkillLevel;
        product.line(kBonusLine) = doubled(source.line(kBonusLine));
        product.line(kSpeedLine) = {prop::kMoveSpeed, upTo(product, 2 * kWolfSpeed)};
        // The code is copied, so the companion behind the first wolf stays on record through every
        // later forging. Only the kind changes.
        product.line(mount::kKindLine) = {source.lineCode(mount::kKindLine), kind};
        // The draw runs from 5 to 9, so the top level of 10 is kept for mounts without
        // requirements.
        product.line(mount::kSkillLine) = {
            skillId, product.noRequirements ? kBestSkillLevel : dice().between(kWolfSkillLevel, kBestSkillLevel - 1)};
    }

private:
    // The cap comes before the doubling, so forging a finer mount again cannot push it past twice
    // the wolf's limit. Damage of 60 becomes 120, and 120 is first cut to 100 and then gives 200,
    // where it stays. A line with another code passes through unchanged.
    static OptionLine doubled(OptionLine line) {
        if (line.code == prop::kAllResists) line.value = 2 * std::min(line.value, kWolfResists);
        if (line.code == prop::kDamage) line.value = 2 * std::min(line.value, kWolfDamage);
        return line;
    }
};

// Costs three of the mount material and three feathers but a single Forge Stone, and its skill is
// the physical one in every case.
class CraftGoldenWolf : public Reforging {
public:
    explicit CraftGoldenWolf(const Tools& tools) : Reforging(tools, {.bridlesAndFeathers = 3, .forgeStones = 1}) {}

    std::string title() const override { return say(inLanguage("%s Sói hoàng kim", "%s Golden Wolf"), Text::Craft); }

private:
    const char* productNote(const Anvil&) const override { return inLanguage("%s Sói hoàng kim", "%s Golden wolf"); }
    void writeLines(ItemObject& wolf, const Anvil& anvil) const override {
        writeFinerLines(wolf, anvil.main->item, mount::kGoldenWolf, skill::kMountPhysical);
    }
};

// The catalysts are optional and cost no requirement row. With one on the panel the horse gets the
// physical skill, and without one the magic skill.
class CraftWarHorse : public Reforging {
public:
    explicit CraftWarHorse(const Tools& tools) : Reforging(tools, {.bridlesAndFeathers = 3, .forgeStones = 3}) {}

    std::string title() const override { return say(inLanguage("%s Chiến mã", "%s War Horse"), Text::Craft); }
    // Adds the catalysts to what the base class takes. Without this they could not reach the
    // panel, and `hasCatalyst` would be false each time.
    bool accepts(const Piece& piece, const Piece* main) const override {
        return Reforging::accepts(piece, main) || piece.is(kPhysicalCatalystA, kPhysicalCatalystB);
    }

private:
    const char* productNote(const Anvil& anvil) const override {
        return hasCatalyst(anvil) ? inLanguage("%s Chiến mã - Đánh thường", "%s War Horse - Physical")
                                  : inLanguage("%s Chiến mã - Đánh phép", "%s War Horse - Magic");
    }
    // Makes the same test as `productNote`, so the kind of horse that was announced is the kind
    // that is made.
    void writeLines(ItemObject& horse, const Anvil& anvil) const override {
        writeFinerLines(horse, anvil.main->item, mount::kWarHorse,
                        hasCatalyst(anvil) ? skill::kMountPhysical : skill::kMountMagic);
    }
};

}  // namespace

// The golden wolf and the war horse start from the same main item, so the mode alone decides which
// of them is forged.
RecipePtr mountRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::CraftWolf: return std::make_unique<CraftWolf>(tools);
        case SmithMode::CraftGoldenWolf: return std::make_unique<CraftGoldenWolf>(tools);
        case SmithMode::CraftWarHorse: return std::make_unique<CraftWarHorse>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
