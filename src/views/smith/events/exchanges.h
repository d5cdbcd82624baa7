// What the event exchanges ask for, and what they give.
#pragma once

#include <string>
#include <vector>

#include "core/records/item_object.h"

namespace velor {

class Random;
struct CharObject;
struct PlayerClass;

enum class Exchange : int {
    Decree = 240,
    TreasureMap = 350,  ///< For three charms, drawn anew at each visit.
    EventDraw = 450,
    Book120 = 452,  ///< Binds five volumes into a skill book.
    Book150 = 4522,
    GoldenBox = 552,
    Collector = 811,  ///< The charm that the wandering collector asks for.
};

struct Ingredient {
    int itemId;
    int count = 1;

    bool operator==(const Ingredient&) const = default;
};

struct ExchangeTerms {
    Exchange eventMode;
    int cost;  ///< In gold.
    std::vector<Ingredient> ingredients;

    void addTo(Digest& digest) const { digest.add(eventMode, cost); }
    bool takes(int itemId) const;
    /// Whether the counts are exact and the character can pay. Items that it does not take are ignored.
    bool areMet(const ItemList& placed, const CharObject& character) const;
};

ExchangeTerms termsOf(Exchange exchange, const PlayerClass& player, Random& random);

/// A stack counts as one.
int countPlaced(const ItemList& placed, int itemId);

/// The prize of the event draw that follows `drawsMade` earlier ones.
int drawEventPrize(int drawsMade, Random& random);

struct ExchangeOutcome {
    ItemPtr product;      ///< Sealed, and in no list; the bag has room for it. Null when the exchange cannot be made.
    std::string message;  ///< The toast, if there is one.
};

/// Makes what the exchange gives for items that meet its terms. It changes nothing that the player owns.
ExchangeOutcome makeExchangeProduct(Exchange exchange, const ItemList& handedIn, PlayerClass& player, Random& random);

}  // namespace velor
