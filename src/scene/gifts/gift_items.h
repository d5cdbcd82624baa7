#pragma once

namespace velor {

class city;
struct Gift;

/// The gift commands that make or change items; what the bag cannot hold falls at the hero's feet. False when the
/// gift ends there.
bool runItemCommand(city& screen, const Gift& gift);

/// Makes the item that the gift names beside its command, if any.
void grantGiftItem(city& screen, const Gift& gift);

}  // namespace velor
