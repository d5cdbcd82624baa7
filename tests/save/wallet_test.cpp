/*
 * Changes balances through x7m21g42 and holds it to its rules: which source may bring which
 * amount, what a wrong guard or an altered balance leads to, and what happens at the top of the
 * range. `change` passes a guard that matches its arguments, so a refusal there has another cause.
 */
#include "save/wallet.h"

#include <climits>

#include <gtest/gtest.h>

#include "core/guards.h"
#include "save/check_values.h"
#include "support/sample_player.h"

namespace velor {
namespace {

using enum WalletKind;
using enum WalletCode;

struct Wallet : testing::Test {
    bool change(WalletKind kind, int amount, WalletCode code) {
        return x7m21g42(character, kind, amount, guard::wallet(kind, amount, code), code);
    }

    PlayerClass player;
    CharObject& character = startSampleCharacter(player);
};

TEST_F(Wallet, AllowsEachSourceOnlyItsOwnAmounts) {
    // The rows sit on both sides of a limit: Rename may take 200 Money but not 201, while Loss may
    // take the 201.
    const struct {
        WalletKind kind;
        int amount;
        WalletCode code;
        bool allowed;
    } cases[]{
        {Gold, 1'000'000, Gain, true},
        {Gold, -1, Gain, false},
        {Gold, 1, Loss, false},
        {Gold, 20, TimedGift, false},
        {Money, 20, TimedGift, true},
        {Money, -200, Rename, true},
        {Money, -201, Rename, false},
        {Money, -201, Loss, true},
        {Honour, 20, Gain, true},
        {Honour, 21, Gain, false},
        {Honour, 2000, OnlineGiftCode, true},
        {Resets, 1, Rebirth, true},
        {Resets, 2, Gain, false},
        {Energy, 20, Gain, true},
        {Energy, 21, Gain, false},
        {Energy, 0, Rename, true},
        {WalletKind{16}, -1, Loss, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        const CharObject before = character;
        ASSERT_EQ(change(row.kind, row.amount, row.code), row.allowed);
        if (row.allowed) {
            EXPECT_EQ(balanceOf(character, row.kind), balanceOf(before, row.kind) + row.amount);
            EXPECT_TRUE(isSealed(character));
            EXPECT_EQ(character.guardSumB, getGuardSumB(character));
        } else {
            EXPECT_EQ(character, before);
        }
    }
}

TEST_F(Wallet, RefusesAWrongGuardEvenForNothing) {
    EXPECT_FALSE(x7m21g42(character, Gold, 0, guard::wallet(Gold, 1, Gain), Gain));
}

TEST_F(Wallet, RefusesEveryChangeOnceACurrencyWasSetBehindItsBack) {
    ++character.gold;
    EXPECT_FALSE(change(Money, 1, Gain));
    // Accepts the altered gold, so that the second refusal is due to money alone.
    sealWallet(character);
    ++character.money;
    EXPECT_FALSE(change(Gold, 1, Gain));
}

TEST_F(Wallet, DoesNotMendABrokenSeal) {
    // The level is not part of the wallet check, so the change goes through, but it leaves the
    // seal broken.
    ++character.hero.level;
    EXPECT_TRUE(change(Gold, 1, Gain));
    EXPECT_FALSE(isSealed(character));
}

TEST_F(Wallet, AFortuneNeverWrapsIntoADebt) {
    // Any gold already in hand would carry the sum past INT_MAX; the balance stops there.
    EXPECT_TRUE(change(Gold, INT_MAX, Gain));
    EXPECT_EQ(character.gold, INT_MAX);
}

}  // namespace
}  // namespace velor
