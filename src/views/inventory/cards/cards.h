// The four kinds of card, as plain functions of the records. They verify nothing, and take any value in an item.
#pragma once

#include "core/ids/windows.h"
#include "core/records/item_object.h"
#include "views/inventory/cards/card.h"

namespace velor {

class Random;
struct ItemObjectOpen;
struct PlayerClass;
struct SkillObject;
struct SkillObjectOpen;

/// `own` is false for another player's item. The pieces of its set count as worn when they are worn in `list`.
Card itemCard(const PlayerClass& player, const ItemObject& item, const ItemObjectOpen& definition, bool own,
              const ItemList& list);

/// What an item of the definition could be. A weapon for all classes shows physical or magic lines by chance.
Card itemPreview(const PlayerClass& player, const ItemObjectOpen& definition, PreviewMode mode, Random& random);
/// Whether the preview offers the item for honour.
bool isSoldForHonour(const ItemObjectOpen& definition);

Card skillCard(const PlayerClass& player, const SkillObject& skill, const SkillObjectOpen& definition);
Card skillPreview(const PlayerClass& player, const SkillObjectOpen& definition);

}  // namespace velor
