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
    const UnixTime behind = UnixTime{character.lastSeenTime} - UnixTime{static_cast<std::uint32_t>(now)};
    return behind >= kMargin ? behind : 0;
}

void sendToPrison(World& world, UnixTime rollback) {
    // The sentence ends when the clock has caught up.
    world.mapTimer = saturate(rollback * World::kTicksPerSecond);
    world.goTo(mapid::kPrison);
    if (world.hasLeft() || !world.game.isCharacterSealed()) return;
    ++world.hero().bc;
    world.game.resealCharacter();
    showPrisonNotice(world);
}

void showPrisonNotice(World& world) {
    world.hub.viewDialog(
        {.kind = kPrisonNotice,
         .text = world.player.inLanguage("[HT]Tăng tốc trò chơi hoặc để sai giờ máy sẽ bị vào nhà ngục",
                                         "[HT]Speeding up the game or a wrong device clock lands you in prison")});
}

}  // namespace velor
