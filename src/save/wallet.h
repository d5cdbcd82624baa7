#pragma once

#include "core/ids/wallet.h"

namespace velor {

struct CharObject;

/// What the character holds of a currency; 0 for an unknown kind.
int balanceOf(const CharObject& character, WalletKind kind);

/// Derives `walletCheck` and `walletText`. Whoever sets a currency directly must call it, or the next change is
/// refused.
void sealWallet(CharObject& character);

/// Adds `amount` to a currency if the guard matches, the code allows that amount, and nothing else has touched the
/// wallet since it was sealed. The guard sums follow, and a sealed character stays sealed. False changes nothing.
///
/// The game calls it through GameplayDelegate::changeWallet, which also answers a refusal.
bool x7m21g42(CharObject& character, WalletKind kind, int amount, int guard, WalletCode code);

}  // namespace velor
