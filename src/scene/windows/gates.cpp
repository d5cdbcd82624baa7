/*
 * Tests whether the hero's level or the state of the account allows an action, and on a refusal
 * opens a message before returning false, so callers need only stop.
 */
#include "scene/windows/gates.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "platform/bridge.h"
#include "scene/city.h"

namespace velor {

bool passesLevelGate(city& scene, int level) {
    if (scene.player().hero().level >= level) return true;
    GameplayDelegate& game = scene.game();
    game.openMessage(formatText("%s %s %d", game.getText(Text::Requires), game.getText(Text::Level), level));
    return false;
}

bool passesAccountLock(city& scene) {
    constexpr int kShownLockOffset = 789;
    const CharObject& character = scene.character();
    if (!character.isLocked) return true;
    // The number shown is the lock's own plus the offset: lock 11 appears as 800.
    scene.game().openMessage(formatText("[%d] Account error...", wrappingAdd(character.lockId, kShownLockOffset)));
    scene.game().bridge().showInterstitialAd();
    return false;
}

}  // namespace velor
