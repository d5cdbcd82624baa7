#pragma once

namespace velor {

/// A character's five currencies.
enum class WalletKind : int { Money = 11, Gold = 12, Honour = 13, Resets = 14, Energy = 15 };

/// The source of a wallet change, which decides the amounts allowed (see save/wallet.cpp).
enum class WalletCode : int {
    TimedGift = 13,       ///< +20 money
    LocalGiftCode = 14,   ///< +500 money
    Rebirth = 31,         ///< +1 reset
    OnlineGiftCode = 34,  ///< +2000 honour
    Rename = 1011,        ///< -200 money
    OneGoldPack = 1012,   ///< -20 money
    TenGoldPacks = 1013,  ///< -180 money
    Loss = 9998,          ///< Any loss of any currency.
    Gain = 9999,          ///< Any gain of money or gold, 1 to 20 honour or energy, one reset.
};

}  // namespace velor
