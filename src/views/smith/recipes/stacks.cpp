// Splitting and merging stacks of materials. Every other recipe takes them one at a time.
#include "rules/bag_grid.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

// Rearranges stacks of jewels, either taking one unit off a stack or packing several stacks into
// as few as possible. The base class holds what both works share: check prices the work and makes
// sure that one item id is on the anvil, then hands over to addTerms for the materials and the
// note on free bag cells. succeed in the derived classes makes new stacks and has the old main
// piece taken. If a stack cannot be made, the work is abandoned as a whole.
class StackWork : public Recipe {
public:
    StackWork(const Tools& tools, Text work) : Recipe(tools), work_(work) {}

    std::string title() const override { return text(work_); }
    std::string caption() const override { return text(work_); }
    bool takesStacks() const override { return true; }
    bool isMain(const Piece& piece) const override { return piece.kind() == ItemKind::Jewel; }
    bool prefersFirst() const override { return true; }
    Quote askForMain() const override { return Quote::refusal(words(Text::Requires, work_)); }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 10;
        const int stacks = anvil.count(anvil.main->id());
        // Fewer matching stacks than pieces means that something else lies on the panel. This must
        // be settled before addTerms, because countUnits adds up the pieces without looking at
        // their ids.
        if (stacks < std::ssize(anvil.pieces)) return Quote::refusal(words(Text::Requires, anvil.main->name()));
        // No chance is given for this work, where other recipes pass a number or kCertain.
        Quote quote = Quote::offer(say("%s: %s", work_, anvil.main->name()), std::nullopt, kCost);
        addTerms(quote, anvil, stacks);
        return quote;
    }

protected:
    /// The panel holds only stacks of the main item.
    virtual void addTerms(Quote& quote, const Anvil& anvil, int stacks) const = 0;

    // Met or unmet depends on the free cells alone, so the caller decides how many the work needs.
    QuoteRow noteOn(const Anvil& anvil, int units, int cellsNeeded) const {
        return freeBagCells(player()) >= cellsNeeded
                   ? QuoteRow::met(say("%s: %d %s", work_, units, anvil.main->name()))
                   : QuoteRow::unmet(words(Text::FreeCellsNeeded, cellsNeeded, Text::FreeCells));
    }

private:
    Text work_;
};

/// One unit goes to the bag, and the rest stays where the stack lay.
class SplitStack : public StackWork {
public:
    explicit SplitStack(const Tools& tools) : StackWork(tools, Text::SplitStack) {}

    // The main piece is ignored, so a second stack can be placed; addTerms then objects, as it
    // wants exactly one.
    bool accepts(const Piece& piece, const Piece*) const override { return isMain(piece) && piece.item.count > 1; }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        const ItemObject& stack = anvil.main->item;
        // The main stack is taken whole and made anew in two parts: 8 units become 1 for the bag
        // and 7 in the old cell.
        Handiwork work{.takesMain = true, .forBag = {make(stack.itemId)}};
        if (!work.forBag.front()) return Handiwork::abandoned();
        // Nothing is left over from a stack of one, so no stack of 0 is made.
        if (stack.count <= 1) return work;

        work.product = make(stack.itemId, {.count = stack.count - 1});
        if (!work.product) return Handiwork::abandoned();
        // The new stack has to be given the old cell, or the rest would not stay in its place.
        work.product->cell = stack.cell;
        return work;
    }

private:
    void addTerms(Quote& quote, const Anvil& anvil, int stacks) const override {
        constexpr int kCellsNeeded = 2;
        quote.materials = {needExactly(anvil.main->name(), stacks, 1)};
        const QuoteRow note = noteOn(anvil, 1, kCellsNeeded);
        // A lack of cells is reported even if the number of stacks is wrong. A met note is held
        // back until the rest is met, so it does not promise work that cannot be done.
        if (quote.isMet() || note.isShort()) quote.note = note;
    }
};

class MergeStacks : public StackWork {
public:
    explicit MergeStacks(const Tools& tools) : StackWork(tools, Text::MergeStacks) {}

    bool accepts(const Piece& piece, const Piece* main) const override {
        return isMain(piece) && (!main || piece.is(main->id()));
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        Handiwork work{.takesMain = true};
        // Fills whole stacks first and puts the rest in the last one: 2 * kMaxStack + 5 units give
        // two full stacks and one of 5.
        for (int left = countUnits(anvil); left > 0; left -= kMaxStack) {
            const ItemPtr stack = make(anvil.main->id(), {.count = std::min(left, kMaxStack)});
            if (!stack) return Handiwork::abandoned();
            work.forBag.push_back(stack);
        }
        return work;
    }

private:
    static int countUnits(const Anvil& anvil) {
        // Summed in 64 bits, since several large counts could overflow an int, and brought back
        // into range at the end.
        std::int64_t units = 0;
        for (const Piece& piece : anvil.pieces) units += piece.item.count;
        return saturate(units);
    }

    void addTerms(Quote& quote, const Anvil& anvil, int stacks) const override {
        const int units = countUnits(anvil);
        // A single stack has nothing to merge with, so the missing item is named and no note on
        // cells is made.
        if (stacks < 2) {
            quote.materials = {QuoteRow::unmet(text(Text::MissingItem))};
        } else {
            // Whole stacks plus one for the remainder: 2 * kMaxStack + 5 units need 3 cells.
            quote.note = noteOn(anvil, units, units / kMaxStack + 1);
        }
    }
};

}  // namespace

// Null for any mode outside these two.
RecipePtr stackRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::SplitStack: return std::make_unique<SplitStack>(tools);
        case SmithMode::MergeStacks: return std::make_unique<MergeStacks>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
