/*
 * Compares a typed code with three spellings of the expected one, and pays a fixed gift: wallet
 * first, then items, then the mark and the new seal.
 */
#include "net/local_gift.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/gameplay_delegate.h"
#include "core/records/char_object.h"
#include "engine/numbers.h"

namespace velor::local_gift {

bool matches(std::string_view typed, std::string_view code) {
    if (code.empty()) return false;
    std::string lower(code);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string capitalised = lower;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0])));
    // For the code "GiFt" the spellings are "GiFt", "gift" and "Gift", so "GIFT" does not match.
    return isOneOf(typed, code, lower, capitalised);
}

bool grant(GameplayDelegate& game, CharObject& character) {
    if (!game.changeWallet(WalletKind::Money, kMoney, WalletCode::LocalGiftCode)) return false;
    if (!game.earn(WalletKind::Gold, kGold)) return false;
    // The table makes 12 calls: five forge stones are five calls of one, the booster is one call
    // of ten.
    for (const Items& items : kItems) {
        for (int stack = 0; stack < items.stacks; ++stack) game.newItem(items.itemId, items.count);
    }
    character.giftCodeUsed = true;
    game.resealCharacter();
    return true;
}

}  // namespace velor::local_gift
