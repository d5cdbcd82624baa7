/*
 * Measures how far the device's clock has fallen behind the character's last seen time, and sends
 * the hero to the prison map for as long as that gap lasts.
 */
#include "world/loop/prison.h"

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/world.h"

namespace velor {

UnixTime clockRollback(const CharObject& character, UnixTime now) {
    constexpr UnixTime kMargin = 30;
    // Last seen at 1000, a clock at 940 is 60 seconds behind and gives 60; a clock at 980 is 20
    // behind, within the margin, and gives 0.
    const UnixTime behind = UnixTime{character.lastSeenTime} - UnixTime{static_cast<std::uint32_t>(now)};
    return behind >= kMargin ? behind : 0;
}

void sendToPrison(World& world, UnixTime rollback) {
    // The sentence ends when the clock has caught up.
    world.mapTimer = saturate(rollback * World::kTicksPerSecond);
    world.goTo(mapid::kPrison);
    // The seal is checked before the count goes up, because the reseal below would make a broken
    // one pass.
    if (world.hasLeft() || !world.game.isCharacterSealed()) return;
    ++world.hero().bc;
    world.game.resealCharacter();
    showPrisonNotice(world);
}

void showPrisonNotice(World& world) {
    world.hub.viewDialog(
        {.kind = kPrisonNotice,
         .text = world.player.inLanguage("[HT]Tăng tốc hoặc thời gian thiết bị sai sẽ bị vào nhà ngục",
                                         "[HT]Acceleration or wrong device time will be locked in the prison.")});
}

}  // namespace velor
