/*
 * Supplies what the recipe classes share: lookups among the pieces on the panel, creation of new
 * items, and the wording of requirement rows, notes and toasts. The lookups feed the rows, which
 * set the number present against the number needed and keep the verdict beside its text. A recipe
 * for a mode is found by asking the family factories in turn until one of them answers.
 */
#include "views/smith/recipe.h"

#include <algorithm>

#include "core/names.h"
#include "rules/items/item_generator.h"
#include "views/smith/recipes/families.h"

namespace velor {

int Anvil::count(int itemId) const {
    return static_cast<int>(std::ranges::count(pieces, itemId, &Piece::id));
}

const ItemObject* Anvil::first(int itemId) const {
    const auto piece = std::ranges::find(pieces, itemId, &Piece::id);
    return piece == pieces.end() ? nullptr : &piece->item;
}

const ItemObject* Anvil::last(int itemId) const {
    const Piece* piece = lastWhere([itemId](const Piece& candidate) { return candidate.is(itemId); });
    return piece ? &piece->item : nullptr;
}

Handiwork Recipe::fail(const Anvil&, const Quote&) const {
    return Handiwork::unchanged(failed(title()));
}

// The request is a copy, so forcing `noBag` here overrides the caller's setting without touching
// the caller's object. The result may be null, and the recipes test it before they write any line.
ItemPtr Recipe::make(int itemId, ItemRequest request) const {
    request.noBag = true;
    return newItem(player_, dice_.random(), itemId, request);
}

const std::string& Recipe::text(Text id) const {
    return player_.getText(id);
}

const char* Recipe::inLanguage(const char* vietnamese, const char* english) const {
    return player_.inLanguage(vietnamese, english);
}

std::string_view Recipe::nameOf(int itemId) const {
    return itemName(player_, itemId);
}

QuoteRow Recipe::need(const Anvil& anvil, int itemId, int needed) const {
    return need(nameOf(itemId), anvil.count(itemId), needed);
}

QuoteRow Recipe::need(std::string_view what, int present, int needed) const {
    return QuoteRow::metIf(present >= needed, say("%s %d/%d", what, present, needed));
}

// Borrows only the text of `need` and judges afresh: 3 present of 2 needed still reads "3/2", but
// is unmet here and met there.
QuoteRow Recipe::needExactly(std::string_view what, int present, int needed) const {
    return QuoteRow::metIf(present == needed, need(what, present, needed).text);
}

std::string Recipe::fallsTo(int level) const {
    return fallsTo(text(Text::Receive), level);
}

std::string Recipe::fallsTo(std::string_view what, int level) const {
    return say("%s: %s +%d", Text::Failed, what, level);
}

std::string Recipe::losing(std::string_view what) const {
    return say("%s: %s %s", Text::Failed, Text::Lose, what);
}

std::string Recipe::losing(std::string_view first, std::string_view second) const {
    return say("%s: %s %s, %s", Text::Failed, Text::Lose, first, second);
}

// Each factory returns null for a mode outside its family, so the loop goes on to the next. A new
// family must be added to this list, or its modes end in the final null.
RecipePtr makeRecipe(SmithMode mode, const Recipe::Tools& tools) {
    for (const auto family : {upgradeRecipe, wingRecipe, equipmentRecipe, materialRecipe, mountRecipe, optionRecipe,
                              talismanRecipe, socketRecipe, soulRecipe, stackRecipe}) {
        if (RecipePtr recipe = family(mode, tools)) return recipe;
    }
    return nullptr;
}

}  // namespace velor
