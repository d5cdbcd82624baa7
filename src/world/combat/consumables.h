// Potions, boosters and scrolls, and the timed support effects ("hỗ trợ") that they and skills leave on the hero. The
// HUD draws the effects' icons from the player state's two lists.
#pragma once

namespace velor {

class World;
struct HotroObject;
struct ItemObject;

/// Applies a consumable whose count the caller has already lowered. A return scroll changes the map.
void beginItem(World& world, const ItemObject& item);

/// One dose of a running potion; nothing for other effects.
void applyPotion(World& world, const HotroObject& potion);

/// Starts a support effect, or renews the time of a running one.
void addHotro(World& world, int id, int value, int time);

/// Ends the running potions whose ids lie from `first` to `last`.
void removeItemHotro(World& world, int first, int last);

}  // namespace velor
