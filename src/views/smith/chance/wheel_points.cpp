/*
 * Spends and refills points that are kept as scores on tokens in the player's bag. The functions
 * share the token list that wheelTokens gathers, and the two that write to it settle whether they
 * can succeed before they touch a score. A token whose score changes is sealed again for the
 * current character.
 */
#include "views/smith/chance/wheel_points.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "rules/bag_grid.h"
#include "rules/items/item_generator.h"
#include "rules/score_tokens.h"
#include "save/check_values.h"

namespace velor {
namespace {

ItemList wheelTokens(const PlayerClass& player) {
    return scoreTokens(player, mapid::kHuntingGround);
}

int roomOn(ItemObject& token) {
    // Clamped so that a token above kMostScore counts as full instead of lowering the room that
    // the others offer.
    return std::max(kMostScore - scoreOn(token), 0);
}

}  // namespace

int wheelPoints(const PlayerClass& player) {
    int points = 0;
    for (const ItemPtr& token : wheelTokens(player)) points += scoreOn(*token);
    return points;
}

std::optional<ItemList> payWheelPoints(PlayerClass& player, int points) {
    if (wheelPoints(player) < points) return std::nullopt;
    ItemList usedUp;
    for (const ItemPtr& token : wheelTokens(player)) {
        if (points < 1) break;
        // With tokens of 5 and 10, a price of 7 removes the first and leaves 8 on the second. A
        // token that is emptied exactly is removed too.
        if (scoreOn(*token) > points) {
            scoreOn(*token) -= points;
            reseal(*token, *player.currentChar);
            break;
        }
        points -= scoreOn(*token);
        takeFromBag(player, token);
        usedUp.push_back(token);
    }
    return usedUp;
}

std::optional<ItemPtr> earnWheelPoints(PlayerClass& player, Random& random, int points) {
    ItemList tokens = wheelTokens(player);
    int room = 0;
    for (const ItemPtr& token : tokens) room += roomOn(*token);

    ItemPtr added;
    // Made before any score is raised, so a failure leaves the old tokens as they were. With room
    // for 3 and 10 to pay, 3 go onto the old tokens and 7 onto this one.
    if (points > room) {
        added = newItem(player, random, item::kScoreToken);
        if (!added) return std::nullopt;
        added->line(1) = {mapid::kHuntingGround, 0};
        tokens.push_back(added);
    }
    for (const ItemPtr& token : tokens) {
        const int share = std::min(points, roomOn(*token));
        scoreOn(*token) += share;
        points -= share;
        reseal(*token, *player.currentChar);
    }
    return added;
}

}  // namespace velor
