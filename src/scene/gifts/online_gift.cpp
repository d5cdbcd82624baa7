// The server's answer to a gift code.
#include "core/gameplay_delegate.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "engine/numbers.h"
#include "rules/skill_points.h"
#include "rules/tallies.h"
#include "save/save_game.h"
#include "scene/city.h"
#include "scene/gifts/gift_commands.h"
#include "scene/gifts/gift_items.h"
#include "scene/services/world_replies.h"
#include "world/loot/hero_experience.h"
#include "world/world.h"

namespace velor {
namespace {

/// The gate of play allows this much money for each counted grant.
constexpr int kMoneyPerGrant = 1000;

Gift readGift(const Payload& reply) {
    return {.level = reply.integer("lv"),
            .money = reply.integer("mo"),
            .gold = reply.integer("si"),
            .item = reply.integer("it"),
            .roll = reply.integer("mon"),
            .lockId = reply.integer("idlock")};
}

void setLevel(World& world, int level) {
    world.hero().level = level;
    world.hero().exp = 0;
    world.game.resealCharacter();
    celebrateLevelUp(world, 0);
}

/// A hero that has spent more points than it has is not let into the world again, so it gets them back to spend anew.
void settlePoints(city& scene) {
    PlayerClass& player = scene.player();
    if (freeSkillPoints(player) < 0) refundSkills(player, class_code::isClassSkill);
    if (freeMasterPoints(player) < 0) refundSkills(player, class_code::isMaster);
    scene.updateHeroUpc(true);  // Does the same for the potential.
    scene.actionDelegate(Action::RefreshRing, RingPart::Skills);
}

/// Stops where a failed check leaves the world.
void grant(city& scene, const Gift& gift) {
    GameplayDelegate& game = scene.game();
    if (isBetween(gift.level, 1, kMaxHeroLevel)) {
        setLevel(scene.world(), gift.level);
        if (scene.hasLeft()) return;
    }
    if (gift.money > 0) {
        if (!game.earn(WalletKind::Money, gift.money)) return;
        countGrants(scene.character().cc50, gift.money / kMoneyPerGrant + 1);
    }
    if (gift.gold > 0 && !game.earn(WalletKind::Gold, gift.gold)) return;
    game.resealCharacter();

    const bool goesOn = runGiftCommand(scene, gift);
    if (scene.hasLeft()) return;
    if (goesOn) grantGiftItem(scene, gift);
    game.resealCharacter();

    scene.actionDelegate(Action::BagItemAdded);
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
    settlePoints(scene);
    scene.actionDelegate(Action::SaveAll);
}

}  // namespace

void WorldReplies::checkGift(const ReceiveObject& reply) {
    scene_.setEnablePopup(true);
    if (scene_.hasLeft() || !scene_.game().isCharacterSealed()) return;
    scene_.game().saves().together([&] { grant(scene_, readGift(reply.payload())); });
}

}  // namespace velor
