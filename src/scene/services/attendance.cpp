/*
 * Applies the server's answer to an attendance request and, if it was granted, pays the reward.
 * The character's seal is checked before the first write, because sealing again afterwards would
 * cover an earlier mismatch. The counters and the next time are stored first, then money, gold,
 * honour and perhaps prizes follow. A failed payment or a scene that has been left ends the payout
 * early.
 */
#include "scene/services/attendance.h"

#include <cstdint>

#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/npcs.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "rules/attendance.h"
#include "save/check_values.h"
#include "scene/city.h"
#include "scene/input/input_locks.h"
#include "scene/services/economy.h"
#include "scene/services/world_replies.h"
#include "world/loot/pick_up.h"
#include "world/world.h"

namespace velor {
namespace {

/// The answer comes too late to keep the bag as it was asked, so a prize that finds no room falls at the hero's feet.
void awardPrizes(city& scene) {
    const std::vector<NewItem> prizes = attendance::drawPrizes(scene.player(), scene.game().random());
    scene.game().resealCharacter();
    World& world = scene.world();
    for (const NewItem& prize : prizes) placeNewItem(world, prize, world.map.heroActor->position());
}

/// Stops where a failed check leaves the world.
void payAttendance(city& scene) {
    GameplayDelegate& game = scene.game();
    CharObject& character = scene.character();
    // The totals are fixed before anything is paid, to be compared at the end. Adding in 64 bits
    // keeps a nearly full wallet from overflowing before saturate() limits the sum.
    const int moneyDue = saturate(std::int64_t{character.money} + attendance::kMoney);
    const int goldDue = saturate(std::int64_t{character.gold} + attendance::kGold);

    scene.player().autoPlayMinutes = 0;
    // adsWatched already holds the server's new count here, so the draws start again from 0 at
    // each multiple of kPerEvent.
    if (character.adsWatched % attendance::kPerEvent == 0) character.eventDrawCount = 0;
    game.resealCharacter();
    if (!game.changeWallet(WalletKind::Money, attendance::kMoney, WalletCode::TimedGift)) return;
    if (!game.earn(WalletKind::Gold, attendance::kGold)) return;
    scene.economy().grantHonour(attendance::drawHonourLimit(game.random()));
    if (scene.hasLeft()) return;

    // The draws re-seal, which must not undo what the honour's guard has found.
    if (character.attendanceCount % attendance::kPerPrizeDraw == 0 && game.isCharacterSealed()) awardPrizes(scene);
    // The wallet must hold exactly the totals worked out above. Any other change to money or gold
    // during the payout voids the seal.
    if (character.money != moneyDue || character.gold != goldDue) voidSeal(character);
    scene.actionDelegate(Action::BagItemAdded);
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

}  // namespace

void reachAttendanceMilestones(GameplayDelegate& game, int attendances) {
    for (const achievement::Milestone& milestone : achievement::kAttendanceMilestones) {
        // Reports each goal at or below the count, not just the newest, so a count that jumps past
        // a goal still reaches it.
        if (attendances >= milestone.goal) game.checkArchi(milestone.id, true, true);
    }
}

void WorldReplies::updateGifttime(const ReceiveObject& reply) {
    GameplayDelegate& game = scene_.game();
    if (scene_.hasLeft() || !game.isCharacterSealed()) return;
    scene_.locks().unlock();

    const Payload& answer = reply.payload();
    const bool granted = answer.integer("ok") != 0;
    const int merchantTime = answer.integer("m");
    CharObject& character = scene_.character();
    // The counts are taken from the server, not raised here, and a refused request updates them
    // too.
    character.adsWatched = answer.integer("ca");
    character.attendanceCount = answer.integer("c");
    character.nextAttendanceTime = attendance::nextTime(game.clock().now(), answer.integer("s"), merchantTime);
    game.resealCharacter();

    if (granted) payAttendance(scene_);
    // Runs after a refusal as well, so that the new counts and the next time are kept.
    scene_.actionDelegate(Action::SaveAll);
    if (!granted || scene_.hasLeft()) return;

    reachAttendanceMilestones(game, character.adsWatched);
    scene_.actionDelegate(Action::RemoveNpc, npcid::kMerchant);
    character.merchantMap = 0;
    character.merchantTime = merchantTime;
}

}  // namespace velor
