/*
 * Decides how a hero spends its points, which skills it learns and what it puts on the skill ring.
 * train runs the whole sequence, with chooseAmong picking the skills anew at each stage: first
 * among those that could be learned, then among those unlocked, and last among those with a level.
 * The lists hold pointers into the player's table of skills, so they are good only as long as that
 * table stays in place.
 */
#include "balance/training.h"

#include <algorithm>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "rules/skill_points.h"
#include "rules/stats/potential.h"
#include "scene/city.h"
#include "scene/hud/control_skill_play.h"
#include "scene/services/confirmed_actions.h"

namespace velor {
namespace {

/// The ring's last button is for a support.
constexpr std::size_t kAttacksOnRing = ControlSkillPlay::kButtons - 1;

/// In tenths: strength, agility, vitality, energy.
std::array<int, attribute::kCount> sharesOf(HeroClass heroClass) {
    // Each row adds up to 10, which spendPotential relies on when it divides by 10.
    switch (heroClass) {
        case HeroClass::Mage:
        case HeroClass::Summoner: return {0, 2, 3, 5};
        case HeroClass::Archer: return {1, 5, 3, 1};
        case HeroClass::Spellblade: return {4, 2, 2, 2};
        default: return {5, 2, 2, 1};
    }
}

void spendPotential(HeroObject& hero) {
    const std::array shares = sharesOf(hero.heroClass);
    // Assigned, not added, so the points are shared out afresh at each call. Division rounds down:
    // for an Archer, 57 points give 5, 28, 17 and 5, and the 2 left over go to vitality.
    for (std::size_t i = 0; i < shares.size(); ++i) hero.spentPoints[i] = potentialBudget(hero) * shares[i] / 10;
    hero.spentPoints[attribute::kVitality] += unspentPotential(hero);
}

Skills treeOf(const PlayerClass& player) {
    Skills tree;
    for (const SkillObjectOpen& skill : player.skillOpens) {
        if (class_code::belongsTo(skill.classCode, player.hero().heroClass)) tree.push_back(&skill);
    }
    // Ordered by level, with skills of the same level kept in the order of the table.
    std::ranges::stable_sort(tree, {}, &SkillObjectOpen::requiredLevel);
    return tree;
}

bool isSupport(const SkillObjectOpen& skill) {
    // Only the first effect is looked at, so a buff that raises damage through a later one does
    // not count.
    return skill.skillType == SkillType::Buff &&
           isOneOf(skill.effects[0].code, prop::kPhysicalDamagePct, prop::kSkillDamagePct, prop::kDamagePct);
}

/// The skills in use: the newest attacks, the newest buff to damage, and all that work by themselves.
struct Repertoire {
    Skills ring;
    Skills passives;

    Skills all() const {
        Skills skills = ring;
        skills.insert(skills.end(), passives.begin(), passives.end());
        return skills;
    }
};

template <class Test>
Repertoire chooseAmong(const PlayerClass& player, Test isAvailable) {
    // Reversed, the tree has the newest skills first, so the attacks that fill the ring are the
    // latest available and the support found is the newest.
    Skills tree = treeOf(player);
    std::ranges::reverse(tree);
    std::erase_if(tree, [&](const SkillObjectOpen* skill) { return !isAvailable(*skill); });
    Repertoire chosen;
    for (const SkillObjectOpen* skill : tree) {
        if (isAttack(skill->skillType) && chosen.ring.size() < kAttacksOnRing) chosen.ring.push_back(skill);
        if (skill->skillType == SkillType::Passive || isAutomatic(skill->skillType)) chosen.passives.push_back(skill);
    }
    const auto support = std::ranges::find_if(tree, [](const SkillObjectOpen* skill) { return isSupport(*skill); });
    // Added after the attacks, which leave one button free for it, so the ring never outgrows its
    // buttons.
    if (support != tree.end()) chosen.ring.push_back(*support);
    return chosen;
}

bool isLocked(const PlayerClass& player, const SkillObjectOpen& skill) {
    return findLearnedSkill(player, skill.id)->level == SkillObject::kLocked;
}

/// The most useful first.
Skills waitingForBooks(const PlayerClass& player) {
    // Only skills that would make the repertoire are worth a book; an older attack that has no
    // room on the ring is not waited for. Attacks come first, then the support, then the passives.
    Skills wanted = chooseAmong(player, [&](const auto& skill) { return canLearnSkill(player.hero(), skill); }).all();
    std::erase_if(wanted, [&](const SkillObjectOpen* skill) { return !isLocked(player, *skill); });
    return wanted;
}

/// Keeps the attacks at twice the level of the rest. False when no point can be spent.
bool spendSkillPoint(city& scene, Skills skills) {
    const PlayerClass& player = scene.player();
    std::erase_if(skills, [&](const SkillObjectOpen* skill) {
        return !checkCountSkill(player, *findLearnedSkill(player, skill->id), *skill);
    });
    // The search for a minimum below needs at least one element.
    if (skills.empty()) return false;
    const SkillObjectOpen* behind = std::ranges::min(skills, {}, [&](const SkillObjectOpen* skill) {
        // The lowest result gets the point. An attack at 5 counts 5 and a passive at 2 counts 4,
        // so the passive is raised; it then counts 6, and the attack is next. On a tie the earlier
        // in the list wins.
        return findLearnedSkill(player, skill->id)->level * (isAttack(skill->skillType) ? 1 : 2);
    });
    SkillObject& learned = *findLearnedSkill(player, behind->id);
    ++learned.level;
    scene.game().reseal(learned);
    return true;
}

}  // namespace

Skills attacksOfClass(const PlayerClass& player) {
    Skills attacks = treeOf(player);
    std::erase_if(attacks, [](const SkillObjectOpen* skill) { return !isAttack(skill->skillType); });
    return attacks;
}

void train(city& scene) {
    PlayerClass& player = scene.player();
    spendPotential(player.hero());
    scene.game().resealCharacter();
    for (const SkillObjectOpen* skill : waitingForBooks(player)) {
        // The bag is checked anew for each skill, so when books are short they go to the first in
        // the list.
        if (countInBag(player, item::kSkillBook) > 0) carryOut(scene, DialogType::SkillBook, skill->id);
    }
    // Chosen after the books are used, so that skills just unlocked take part in the spending.
    const Skills known = chooseAmong(player, [&](const auto& skill) { return !isLocked(player, skill); }).all();
    while (spendSkillPoint(scene, known)) {
    }
    scene.updateHeroUpc(true);
    const auto isRaised = [&](const SkillObjectOpen& skill) { return findLearnedSkill(player, skill.id)->level > 0; };
    // Chosen once more, so that a skill which is unlocked but has no points yet does not take up a
    // button.
    layOutRing(scene, chooseAmong(player, isRaised).ring);
}

void layOutRing(city& scene, const Skills& skills) {
    // As the auto-play settings offer them.
    constexpr int kNearest = 100;
    constexpr int kFarthest = 250;
    constexpr int kStep = 50;

    // Starts at the far end so that the attack with the shortest range sets the reach; a ring with
    // only a support keeps the farthest.
    int reach = skills.empty() ? kNearest : kFarthest;
    for (std::size_t button = 0; button < ControlSkillPlay::kButtons; ++button) {
        const SkillObjectOpen* skill = button < skills.size() ? skills[button] : nullptr;
        // Buttons past the end of the list are set to 0, which clears what they held before.
        scene.ring().assign(button, skill ? skill->id : 0);
        if (skill && isAttack(skill->skillType)) reach = std::min(reach, skill->range);
    }
    // Rounded down to a step, but never below the nearest: a range of 230 gives 200, and one of 90
    // gives 100.
    scene.player().autoRange = std::max(kNearest, reach / kStep * kStep);
    scene.ring().updateBuff();
}

// Negative when more skills wait than there are books: one book and three skills give -2.
int spareBooks(const PlayerClass& player) {
    return countInBag(player, item::kSkillBook) - static_cast<int>(waitingForBooks(player).size());
}

}  // namespace velor
