/*
 * Applies the one-use items that reset skills, potential, master skills or the pet, that change
 * the class, or that bring the hero to rebirth. useRebirthItem maps the kind to its item and asks
 * objectionTo whether the hero's present state forbids the use; resetHero then takes the sealed
 * item from the bag, and apply runs the effect. The item is gone before the effect runs, so a
 * refusal that should cost the player nothing has to come earlier. An effect may end with the
 * scene left, which is why hasLeft is asked before more is done on the screen.
 */
#include "scene/services/rebirth.h"

#include <algorithm>
#include <optional>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "rules/rebirth.h"
#include "rules/skill_points.h"
#include "rules/stats/pet_stats.h"
#include "scene/city.h"
#include "scene/hero/hero_figure.h"
#include "scene/hero/sect_change.h"
#include "world/loot/hero_experience.h"
#include "world/world.h"

namespace velor {
namespace {

bool changesSect(RebirthKind kind) {
    return isBetween(kind, RebirthKind::FirstSect, RebirthKind::LastSect);
}

// Holds only for a kind that passes changesSect. The distance from FirstSect is the class number:
// FirstSect gives 0, the kind after it 1. The sect kinds must therefore keep the order of
// HeroClass.
HeroClass sectOf(RebirthKind kind) {
    return static_cast<HeroClass>(raw(kind) - raw(RebirthKind::FirstSect));
}

/// 0 for a number that names no kind.
int itemOf(RebirthKind kind) {
    switch (kind) {
        case RebirthKind::ClassSkills: return item::kSkillReset;
        case RebirthKind::StatPoints: return item::kPointReset;
        case RebirthKind::MasterSkills: return item::kMasterSkillReset;
        case RebirthKind::Rebirth: return item::kRebirthToken;
        case RebirthKind::Pet: return item::kPetReset;
        // The sect kinds share one item; which sect is meant is known from the kind alone.
        default: return changesSect(kind) ? item::kClassChange : 0;
    }
}

bool wearsEquipment(const PlayerClass& player) {
    return std::ranges::any_of(player.wornItems, [&](const ItemPtr& worn) {
        // An item without a definition counts as no equipment, so it does not stand in the way of
        // a change of class.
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
        // Tested before the terms, so that rebirthTerms is asked only for a count below the cap.
        if (hero.resets >= kMostResets)
            return formatText("%s %s", world.text(Text::Reset), world.text(Text::AtMaximum));
        if (const int tier = rebirthTerms(hero.resets).masterTier; hero.masterTier < tier) {
            // The tier names are consecutive texts from Tier1 on, so tier 3 reads Tier1 + 2.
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

// The predicate chooses whose points come back: apply passes isClassSkill for the class skills and
// isMaster for the master skills.
void resetSkills(city& scene, bool (*hasClassCode)(int)) {
    refundSkills(scene.player(), hasClassCode);
    scene.actionDelegate(Action::SaveAll);
    scene.actionDelegate(Action::RefreshRing, RingPart::Skills);
}

void resetPotential(city& scene) {
    scene.player().hero().spentPoints = {};
    // The seal is renewed after the change and before the save, because resetHero does nothing for
    // a character that is not sealed.
    scene.game().resealCharacter();
    scene.actionDelegate(Action::SaveAll);
}

void rebirth(city& scene) {
    if (!beReborn(scene.game(), scene.player())) return;
    levelChanged(scene.world());
    // The change of level may have led out of the scene; what follows is meant for a scene that
    // still stands.
    if (scene.hasLeft()) return;
    scene.actionDelegate(Action::RefreshRing, RingPart::Skills);
    scene.actionDelegate(Action::SaveAll);
    // heroAction answers this code with celebrateRebirth, which closes the hero's forms, announces
    // the new count and releases the input lock.
    scene.actionDelegate(Action::Hero, HeroChoice::Reborn);
}

/// The pet keeps its level and its skills, and gets all its points back.
void resetPet(city& scene) {
    for (const ItemPtr& pet : scene.player().wornItems) {
        // Only the first worn pet whose seal holds is reset, as the loop ends after it.
        if (pet->itemId != item::kPet || !scene.game().isSealed(*pet)) continue;
        pet->line(pet_line::kStrengthAgility) = pet->line(pet_line::kVitalityEnergy) = {};
        // The bound is inclusive: kLineCount is itself the last line. Here only the value of a
        // line is cleared, while the two lines of points above are replaced whole.
        for (int line = pet_line::kMainSkill; line <= ItemObject::kLineCount; ++line) pet->lineValue(line) = 0;
        // Without a new seal after the edit, the test above could pass over this pet at the next
        // reset.
        scene.game().reseal(*pet);
        break;
    }
    scene.updatePetUpc();
    scene.actionDelegate(Action::SaveAll);
}

void apply(city& scene, RebirthKind kind) {
    switch (kind) {
        case RebirthKind::ClassSkills: return resetSkills(scene, class_code::isClassSkill);
        case RebirthKind::MasterSkills: return resetSkills(scene, class_code::isMaster);
        case RebirthKind::StatPoints: return resetPotential(scene);
        case RebirthKind::Rebirth: return rebirth(scene);
        case RebirthKind::Pet: return resetPet(scene);
        // What is left here is a change of sect: for a number that names no kind, itemOf gives 0
        // and useRebirthItem stops.
        default: return updateMonphai(scene, sectOf(kind), guard::sectChange(sectOf(kind)));
    }
}

std::string chatLineAfter(RebirthKind kind, const World& world) {
    const std::string& skillsReset = world.text(Text::ResetSkills);
    switch (kind) {
        case RebirthKind::ClassSkills: return "[HT]" + skillsReset;
        case RebirthKind::MasterSkills: return "[HT]" + Phrase(kMasterSkillsReset).read(world.player);
        case RebirthKind::StatPoints: return "[HT]" + world.text(Text::ResetPotential);
        // Read after apply has run, so the count includes the rebirth just made.
        case RebirthKind::Rebirth: return formatText("[HT]%s: %d", world.text(Text::Reset), world.hero().resets);
        case RebirthKind::Pet: return "";
        default:
            return formatText("[HT]%s %s: %s", world.text(Text::ChangeClass), world.text(Text::Succeeded),
                              nameIn(world.player.heroOpens, sectOf(kind)));
    }
}

/// Uses up the item, and does what it is for.
void resetHero(city& scene, RebirthKind kind, int itemId, int guard) {
    // The guard has to match the kind and the item together; otherwise the call ends silently with
    // the item unspent. Before "::" the name guard means the namespace, although the parameter has
    // the same name.
    if (!scene.game().isCharacterSealed() || guard != guard::heroReset(kind, itemId)) return;
    World& world = scene.world();
    const ItemPtr item = findSealedInBag(world.player, itemId);
    if (!item) return world.toast(world.text(Text::MissingItem));
    // Removed before apply, so that the saves made by the resets there already store a bag without
    // the item.
    world.removeFromBag(item);

    apply(scene, kind);
    scene.updateHeroUpc(true);
    if (scene.hasLeft()) return;
    flashHero(scene);
    world.say(ChatColour::Red, chatLineAfter(kind, world));
}

}  // namespace

void useRebirthItem(city& scene, RebirthKind kind) {
    const int itemId = itemOf(kind);
    // A sect must also be defined in heroOpens. The test of the kind comes first, so sectOf is not
    // asked about kinds that are no sect.
    if (itemId == 0 || (changesSect(kind) && !scene.player().heroOpens.contains(sectOf(kind)))) return;
    if (const auto objection = objectionTo(kind, scene.world())) return scene.world().toast(*objection);
    resetHero(scene, kind, itemId, guard::heroReset(kind, itemId));
}

}  // namespace velor
