/*
 * Judges what lies on the panel through the mode's recipe and rolls the result, without charging
 * for it. A check lays the items on an Anvil, picks the main piece, asks the recipe for a quote
 * and stores it in state_, from which cost and chance are read later. Work repeats the check
 * before it rolls, so it does not act on an older quote. Admission of a new item depends on the
 * main piece of the last check, so callers must check again after each change of the panel.
 */
#include "views/smith/smithy.h"

#include <algorithm>

#include "core/player_class.h"
#include "save/check_values.h"
#include "views/inventory/joining.h"
#include "views/smith/recipe.h"

namespace velor {

Smithy::Smithy(PlayerClass& player, Random& random, SmithMode mode, const ItemList& leftovers)
    : player_(player), random_(random), recipe_(makeRecipe(mode, {player, random})), state_(State{mode}) {
    for (const ItemPtr& item : leftovers) {
        const ItemObjectOpen* definition = player_.itemOpens.find(item->itemId);
        if (definition && !admits(*item, *definition, nullptr)) strays_.push_back(item);
    }
}

// Defined here because unique_ptr needs the full Recipe type to delete it.
Smithy::~Smithy() = default;

std::string Smithy::title() const {
    return recipe_ ? recipe_->title() : "";
}

std::string Smithy::caption() const {
    return recipe_ ? recipe_->caption() : "";
}

bool Smithy::checkValid(const ItemObject& item, const ItemObjectOpen& definition) const {
    return isSealed(definition) && admits(item, definition, mainItem_.get());
}

std::string Smithy::refusalOf(const ItemObject& item) const {
    const bool wantsSplitting = item.count > 1 && !(recipe_ && recipe_->takesStacks());
    return wantsSplitting ? splitStackAdvice(player_) : player_.getText(Text::ItemDoesNotFit);
}

bool Smithy::checkItem(const ItemList& panel) {
    Anvil anvil;
    return check(panel, anvil);
}

bool Smithy::canPay() const {
    return player_.currentChar->gold >= quote().cost;
}

void Smithy::selectLine(int line) {
    if (state_.holds()) state_.edit()->selectedLine = line;
}

Handiwork Smithy::work(const ItemList& panel) {
    Anvil anvil;
    if (!isSealed(*player_.currentChar) || !check(panel, anvil)) return Handiwork::abandoned();
    // A quote without a chance is certain to succeed. At 40, a draw of 0.395 succeeds and one of
    // 0.41 fails.
    const bool succeeds = !quote().chance || random_.unit() * 100 <= static_cast<float>(*quote().chance);
    return succeeds ? recipe_->succeed(anvil, quote()) : recipe_->fail(anvil, quote());
}

bool Smithy::admits(const ItemObject& item, const ItemObjectOpen& definition, const ItemObject* main) const {
    if (!recipe_) return item.count <= 1;
    if (item.count > 1 && !recipe_->takesStacks()) return false;
    if (!main) return recipe_->accepts({item, definition}, nullptr);
    // The main piece was set by lay after every definition on the panel had been found, so the
    // lookup is used without a test.
    const Piece mainPiece{*main, *player_.itemOpens.find(main->itemId)};
    return recipe_->accepts({item, definition}, &mainPiece);
}

bool Smithy::lay(const ItemList& panel, Anvil& anvil) {
    // All pieces are laid before a pointer to one is kept; adding more could move them and leave
    // main dangling.
    for (const ItemPtr& item : panel) {
        const ItemObjectOpen* definition = player_.itemOpens.find(item->itemId);
        if (!definition || !isSealed(*definition) || !isSealed(*item, *player_.currentChar)) return false;
        anvil.pieces.push_back({*item, *definition});
    }
    for (std::size_t index = 0; index < panel.size(); ++index) {
        if (!recipe_->isMain(anvil.pieces[index])) continue;
        anvil.main = &anvil.pieces[index];
        mainItem_ = panel[index];
        // Without this, the last piece that fits becomes the main one.
        if (recipe_->prefersFirst()) break;
    }
    anvil.selectedLine = selectedLine();
    return true;
}

Quote Smithy::quoteFor(const ItemList& panel, Anvil& anvil) {
    // Cleared first, so that a refused panel leaves no main piece behind.
    mainItem_ = nullptr;
    if (!recipe_ || !lay(panel, anvil)) return Quote::refusal("");
    Quote quote = anvil.main ? recipe_->check(anvil) : recipe_->askForMain();

    // Strays that the player has taken away are forgotten. While one remains, its message replaces
    // the recipe's note.
    std::erase_if(strays_, [&](const ItemPtr& stray) { return std::ranges::count(panel, stray) == 0; });
    if (!strays_.empty()) quote.note = QuoteRow::unmet(player_.getText(Text::ItemDoesNotFit));
    return quote;
}

bool Smithy::check(const ItemList& panel, Anvil& anvil) {
    if (!state_.holds()) return false;
    state_.edit()->quote = quoteFor(panel, anvil);
    return quote().isMet() && canPay();
}

}  // namespace velor
