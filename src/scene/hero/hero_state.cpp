/*
 * Recomputes the hero's stats and brings the figure, the bars and the open windows into line with
 * the result. It also uses up consumables and keeps the decree's blessing matched to the current
 * map. Functions that change a sealed record write first and reseal afterwards, so the seal covers
 * the new values.
 */
#include "scene/hero/hero_state.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "rules/wealth.h"
#include "scene/city.h"
#include "scene/hero/hero_figure.h"
#include "scene/hud/control_hero_play.h"
#include "scene/windows/window_stack.h"
#include "views/world_popup.h"
#include "world/combat/consumables.h"
#include "world/world.h"

namespace velor {
namespace {

/// The stat engine allows no more.
constexpr int kMostProcChance = 50;

constexpr int kDecreeMapLines = 6;
constexpr std::array kKillsForNextDecreeLevel{50, 120, 210, 320, 450, 600, 770, 1000};
constexpr int kDecreeFadeSeconds = 5;

// A window that is not open is skipped.
void refreshWindow(city& scene, WindowTag tag) {
    if (auto* window = scene.windows().find<WorldPopup>(tag)) window->updateView();
}

/// Nothing unless a sound decree is worn that names the current map.
std::optional<int> decreeKillsHere(city& scene) {
    const PlayerClass& player = scene.player();
    if (player.type40ItemIndex < 0 || player.type40ItemIndex >= std::ssize(player.wornItems)) return std::nullopt;
    const ItemObject& decree = *player.wornItems[static_cast<std::size_t>(player.type40ItemIndex)];
    if (decree.itemId != item::kDecree || !scene.game().isSealed(decree)) return std::nullopt;
    for (int line = 1; line <= kDecreeMapLines; ++line) {
        // The first line whose code matches the current map wins, and the value of that same line
        // is its count of kills.
        if (scene.checkMap(decree.lineCode(line))) return decree.lineValue(line);
    }
    return std::nullopt;
}

}  // namespace

void recomputeHero(city& scene, bool rebuildSkills) {
    const CharObject& character = scene.character();
    // These are copies because `character` is a reference: after the recomputation it shows the
    // new values, and there would be nothing left to compare with.
    const int wings = character.wornWingId;
    const int weapons = character.wornWeaponCode;
    const int mount = character.mountKind;

    scene.game().updateHeroUpc(rebuildSkills);
    // The bars refuse new maxima when their own no longer match the digest they stored. The scene
    // is then left before any window or figure is touched.
    if (!scene.bars().updateMax()) return scene.leave("kill 31", "....Check data....");
    refreshWindow(scene, WindowTag::Hero);

    if (character.wornWingId != wings) updateWing(scene);
    if (character.wornWeaponCode != weapons) updateWeapons(scene);
    if (character.mountKind != mount) changeMountDelegate(scene, character.mountKind);
    if (scene.player().procChance > kMostProcChance) scene.leave("kill: the chance of bonus damage is too high");
}

void recomputePet(city& scene) {
    scene.game().updatePetUpc();
    refreshWindow(scene, WindowTag::Pet);
}

void updateTaiphu(city& scene) {
    // Resealing would put a valid seal on whatever the record holds, so a record whose seal does
    // not hold is left as it is.
    if (!scene.game().isCharacterSealed()) return;
    scene.player().hero().tp = wealthScore(scene.player());
    scene.game().resealCharacter();
}

void consumeOne(city& scene, ItemPtr item) {
    // The bag is in order before the effect begins, because a return scroll changes the map and may save.
    if (--item->count > 0) {
        scene.game().reseal(*item);
    } else {
        // The last piece takes the whole stack out of the bag. The pointer held by this function
        // still lets the effect below read the item.
        scene.world().removeFromBag(item);
    }
    beginItem(scene.world(), *item);
}

int decreeLevel(int kills) {
    // Counts the thresholds reached and adds one: 49 kills give level 1, 50 give level 2, 130 pass
    // both 50 and 120 and give level 3, and 1000 or more give the highest, 9.
    return 1 + static_cast<int>(std::ranges::count_if(kKillsForNextDecreeLevel, [&](int k) { return kills >= k; }));
}

void updateThanhchi240(city& scene) {
    PlayerClass& player = scene.player();
    const SkillObjectOpen* blessing = player.skillOpens.find(skill::kDecreeBlessing);
    if (const std::optional<int> kills = decreeKillsHere(scene); kills && blessing) {
        return addHotro(scene.world(), skill::kDecreeBlessing, decreeLevel(*kills), blessing->eValue);
    }
    const auto running = std::ranges::find(player.skillHotros, skill::kDecreeBlessing, &HotroObject::skillId);
    // Reached when no decree applies here or the blessing has no definition. A running blessing is
    // not removed but left five seconds to run out; if none runs, nothing happens.
    if (running != player.skillHotros.end()) running->secondsLeft = kDecreeFadeSeconds;
}

}  // namespace velor
