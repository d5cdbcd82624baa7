// The smith's recipes, a family to a file. Each factory gives null for the modes of the others.
#pragma once

#include "views/smith/recipe.h"

namespace velor {

RecipePtr upgradeRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr wingRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr equipmentRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr materialRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr mountRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr optionRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr talismanRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr socketRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr soulRecipe(SmithMode mode, const Recipe::Tools& tools);
RecipePtr stackRecipe(SmithMode mode, const Recipe::Tools& tools);

/// A copy of the item at another upgrade level.
inline ItemObject atLevel(ItemObject item, int level) {
    item.upgradeLevel = level;
    return item;
}

/// A copy of the item with one line replaced.
inline ItemObject withLine(ItemObject item, int number, OptionLine line) {
    item.line(number) = line;
    return item;
}

/// Either catalyst makes a crafted shield or war horse a physical one.
inline bool hasCatalyst(const Anvil& anvil) {
    return anvil.has(item::kPhysicalCatalystA) || anvil.has(item::kPhysicalCatalystB);
}

/// Where an option stone carries its option.
constexpr int kOptionStoneLine = 3;
/// Where a socket mould, and the jewel cast in it, name the socket that they fit.
constexpr int kSocketNumberLine = 2;

}  // namespace velor
