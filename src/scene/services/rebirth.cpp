#include "scene/services/rebirth.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/dice.h"
#include "scene/city.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kMostResets = 300;
constexpr Band<int> kTierNeededBelowResets[]{{10, 0}, {50, 1}, {80, 2}, {INT_MAX, 3}};

bool changesSect(RebirthKind kind) {
    return isBetween(kind, RebirthKind::FirstSect, RebirthKind::LastSect);
}

/// 0 for a number that names no kind.
int itemOf(RebirthKind kind) {
    switch (kind) {
        case RebirthKind::ClassSkills: return item::kSkillReset;
        case RebirthKind::StatPoints: return item::kPointReset;
        case RebirthKind::MasterSkills: return item::kMasterSkillReset;
        case RebirthKind::Rebirth: return item::kRebirthToken;
        case RebirthKind::Pet: return item::kPetReset;
        default: return changesSect(kind) ? item::kClassChange : 0;
    }
}

bool wearsEquipment(const PlayerClass& player) {
    return std::ranges::any_of(player.wornItems, [&](const ItemPtr& worn) {
        const ItemObjectOpen* definition = player.itemOpens.find(worn->itemId);
        return definition && isEquipment(definition->kind);
    });
}

bool wearsPet(const PlayerClass& player) {
    return std::ranges::any_of(player.wornItems, [](const ItemPtr& worn) { return worn->itemId == item::kPet; });
}

/// What to tell the player, if the item cannot be used now.
std::optional<std::string> objectionTo(RebirthKind kind, const World& world) {
    if (kind == RebirthKind::Rebirth) {
        const HeroObject& hero = world.hero();
        if (hero.resets >= kMostResets)
            return formatText("%s %s", world.text(Text::Reset), world.text(Text::AtMaximum));
        if (const int tier = Dice::outcomeAt(kTierNeededBelowResets, hero.resets); hero.masterTier < tier) {
            return formatText("%s: %s %s", world.text(Text::Requires), world.text(Text::Tier),
                              world.text(Text::Tier1 + (tier - 1)));
        }
    }
    if (changesSect(kind) && wearsEquipment(world.player)) return world.text(Text::TakeOffEquipment);
    if (kind == RebirthKind::Pet && !wearsPet(world.player)) {
        return formatText("%s %s: %s", world.text(Text::Requires), world.text(Text::Item), world.itemName(item::kPet));
    }
    return std::nullopt;
}

}  // namespace

void useRebirthItem(city& scene, RebirthKind kind) {
    const int itemId = itemOf(kind);
    if (itemId == 0) return;
    if (const auto objection = objectionTo(kind, scene.world())) return scene.world().toast(*objection);
    // PENDING(resetHero): resetHero(scene, kind, itemId, guard), with updateMonphai (hero/hero_figure.h has dressHero
    // and flashHero, HudMenu has showPortrait).
}

}  // namespace velor
