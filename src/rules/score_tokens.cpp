/*
 * Takes the score tokens in the bag and drops those won on another map or not sealed for the
 * character in play.
 */
#include "rules/score_tokens.h"

#include "core/ids/items.h"
#include "core/player_class.h"
#include "rules/belongings.h"
#include "save/check_values.h"

namespace velor {

ItemList scoreTokens(const PlayerClass& player, int mapId) {
    ItemList tokens = allInBag(player, item::kScoreToken);
    std::erase_if(tokens, [&](const ItemPtr& token) {
        return token->lineCode(1) != mapId || !isSealed(*token, *player.currentChar);
    });
    return tokens;
}

}  // namespace velor
