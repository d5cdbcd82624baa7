#pragma once

namespace velor {

class ActionDelegate;
struct Gift;

/// The gift commands that make or change items; what the bag cannot hold is not made. False when that ends the gift.
bool runItemCommand(ActionDelegate& screen, const Gift& gift);

/// Makes the item that the gift names beside its command, if any.
void grantGiftItem(ActionDelegate& screen, const Gift& gift);

}  // namespace velor
