// The sections from which the item card and the item preview are put together.
#pragma once

#include <span>
#include <string_view>

#include "views/inventory/cards/card_writer.h"

namespace velor {

/// The master tier that cards ask for talismans and charms.
constexpr int kExtraEquipmentTier = 2;

// Shared by card and preview

/// The name of equipment shows its grade; that of gear and wings also its upgrades and its excellence.
void openEquipmentName(CardWriter& card, const ItemObjectOpen& definition, int plus, bool excellent);
/// The level, and the two attributes against the hero's `strength` and `agility`.
void openRequirements(CardWriter& card, const ItemObjectOpen& definition, int strength, int agility);
/// The master tier that the item takes.
void openItemQuestLv(CardWriter& card, int tier);
/// The classes ("môn phái") that may wear it.
void openItemMonphai(CardWriter& card, const ItemObjectOpen& definition);
/// After a spacer, notes in the player's language; the two lists need not be as long.
void openNotes(CardWriter& card, std::span<const std::string_view> vietnamese,
               std::span<const std::string_view> english);
void openClassChangeNotes(CardWriter& card);

/// The few things in which the set section of a card and of a preview differ.
struct SetLook {
    Color missingPiece;
    LineFormat (*formatOf)(int code);
};
/// The pieces of the set, marked if they are worn in `list`, and its bonuses.
void openItemGroup(CardWriter& card, int setId, const ItemList& list, const SetLook& look);

// The card's own

void openEquipment(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition, const ItemList& list);
/// The soul gems ("linh hồn"), the world that they form, and the lines of both.
void openItemLinhhon2(CardWriter& card, const ItemObject& item, ItemKind kind);
void openSockets(CardWriter& card, const ItemObject& item, ItemKind kind);
/// The pet, the manual and the tokens of their family.
void openPetFamily(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition, bool own);
/// Whatever cannot be worn.
void openGoods(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition);

}  // namespace velor
