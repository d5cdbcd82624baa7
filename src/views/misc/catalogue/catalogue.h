// The order and the headings of the catalogue of golden items.
#pragma once

#include <string_view>
#include <vector>

namespace velor {

struct PlayerClass;

struct CatalogueRow {
    enum class Kind { Header, Set, Piece };

    bool operator==(const CatalogueRow&) const = default;

    Kind kind;
    int id;  ///< Of the class (0 over the sets for all), the set or the item.
    std::string_view text;
};

/// Empty for a set that has none.
std::string_view setNameOf(int setId);

/// Every set piece under its set, and the sets under their classes. Empty when a piece's definition has been edited.
std::vector<CatalogueRow> listCatalogue(const PlayerClass& player);

}  // namespace velor
