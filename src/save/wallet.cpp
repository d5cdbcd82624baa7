/*
 * Changes a currency balance only when the caller's guard number, the table of allowed amounts and
 * the character's two wallet guards all agree. The wallet guards, the guard sums and, for a
 * character that was sealed, the check values are then renewed in that order. Reading a balance
 * checks none of this.
 */
#include "save/wallet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/guards.h"
#include "core/records/char_object.h"
#include "engine/numbers.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kHighest = std::numeric_limits<int>::max();

// Both bounds are inclusive and signed, with spending below zero: a rename passes at exactly -200.
struct Allowance {
    WalletKind kind;
    WalletCode code;
    int least;
    int most;
};

// A kind and code without a row here are refused. Losses have no rows because x7m21g422 decides
// them before it looks at the table.
constexpr std::array kAllowances{
    Allowance{WalletKind::Money, WalletCode::TimedGift, 20, 20},
    Allowance{WalletKind::Money, WalletCode::LocalGiftCode, 500, 500},
    Allowance{WalletKind::Money, WalletCode::Rename, -200, -200},
    Allowance{WalletKind::Money, WalletCode::OneGoldPack, -20, -20},
    Allowance{WalletKind::Money, WalletCode::TenGoldPacks, -180, -180},
    Allowance{WalletKind::Money, WalletCode::Gain, 1, kHighest},
    Allowance{WalletKind::Gold, WalletCode::Gain, 1, kHighest},
    Allowance{WalletKind::Honour, WalletCode::OnlineGiftCode, 2000, 2000},
    Allowance{WalletKind::Honour, WalletCode::Gain, 1, 20},
    Allowance{WalletKind::Resets, WalletCode::Rebirth, 1, 1},
    Allowance{WalletKind::Resets, WalletCode::Gain, 1, 1},
    Allowance{WalletKind::Energy, WalletCode::Gain, 1, 20},
};

/// The whitelist.
bool x7m21g422(WalletKind kind, int amount, WalletCode code) {
    // A loss may be of any kind, but zero or a positive amount under this code is refused.
    if (code == WalletCode::Loss) return amount < 0;
    return std::ranges::any_of(kAllowances, [&](const Allowance& allowance) {
        return allowance.kind == kind && allowance.code == code && amount >= allowance.least &&
               amount <= allowance.most;
    });
}

// One template serves both constant and changeable characters; the return type follows the
// constness of the argument.
template <class Character>
auto currencyOf(Character& character, WalletKind kind) -> decltype(&character.money) {
    switch (kind) {
        case WalletKind::Money: return &character.money;
        case WalletKind::Gold: return &character.gold;
        case WalletKind::Honour: return &character.honour;
        case WalletKind::Resets: return &character.hero.resets;
        case WalletKind::Energy: return &character.hero.innerEnergy;
    }
    return nullptr;
}

// Gold is not part of this value but is part of walletTextOf, so a change of gold shows only in
// the text.
int walletCheckOf(const CharObject& c) {
    return static_cast<int>(Digest(9601).add(c.money, c.honour, c.hero.resets, c.hero.innerEnergy).value());
}

std::string walletTextOf(const CharObject& c) {
    return std::to_string(Digest(9719).add(c.money, c.gold, c.honour, c.hero.resets, c.hero.innerEnergy).value());
}

/// Whether the two running guards still describe the wallet.
bool x7m21g421(const CharObject& character) {
    return character.walletCheck == walletCheckOf(character) && character.walletText == walletTextOf(character);
}

}  // namespace

int balanceOf(const CharObject& character, WalletKind kind) {
    const int* balance = currencyOf(character, kind);
    return balance ? *balance : 0;
}

// Accepts the balances as they stand, so it may only follow a change that has been checked.
void sealWallet(CharObject& character) {
    character.walletCheck = walletCheckOf(character);
    character.walletText = walletTextOf(character);
}

bool x7m21g42(CharObject& character, WalletKind kind, int amount, int guard, WalletCode code) {
    if (guard != guard::wallet(kind, amount, code)) return false;
    // Zero succeeds without a look at the table or the wallet guards, and changes nothing.
    if (amount == 0) return true;
    int* balance = currencyOf(character, kind);
    // All refusals come before the first change, so a refused call leaves the character as it was.
    if (!balance || !x7m21g422(kind, amount, code) || !x7m21g421(character)) return false;

    // Asked before the balance moves, while the check values still belong to the old state. A
    // character that was not sealed must not become so through a payment.
    const bool wasSealed = isSealed(character);
    // A fortune stops at the top instead of turning into a debt.
    *balance = saturate(std::int64_t{*balance} + amount);
    sealWallet(character);
    updateGuardSums(character);
    if (wasSealed) resealCheckValues(character);
    return true;
}

}  // namespace velor
