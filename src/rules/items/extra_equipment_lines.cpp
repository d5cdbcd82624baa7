// The lines of talismans, attribute charms and companions.
#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/items/item_roll.h"

namespace velor {
namespace {

void rollOptionTalisman(const ItemRoll& roll) {
    struct Quality {
        int upgradeLevel;
        int openLines;
    };
    constexpr Band<Quality> kQualities[]{{5, {10, 6}}, {25, {3, 4}}, {55, {2, 2}}, {100, {1, 1}}};

    const Quality quality = roll.dice.choose(kQualities);
    roll.item.upgradeLevel = quality.upgradeLevel;
    for (int number = 1; number <= quality.openLines; ++number) roll.item.lineCode(number) = prop::kOpenLine;
}

/// Line 1 stays free for the power points that unlock the others.
void rollSkillTalisman(const ItemRoll& roll) {
    const int attempts = std::max(roll.dice.between(0, 7), 1);
    SkillPool pool =
        roll.skillsWhere([](const SkillObjectOpen& skill) { return class_code::isClassSkill(skill.classCode); });
    std::vector<int> skills =
        roll.winSkills(pool, attempts, [](const SkillObjectOpen& skill) { return skill.requiredLevel == 90; });
    // The attempts can all come to nothing, and a lone attempt cannot win a level 90 skill. This
    // pick fills the gap without the rarity test, so it may give such a skill; only an empty pool
    // leaves the talisman without any.
    if (skills.empty() && !pool.empty()) skills.push_back(roll.dice.pick(pool)->id);

    int number = 2;
    for (const int id : skills) roll.item.line(number++) = {prop::skillLine(id), 1};
}

void rollAttributeCharm(const ItemRoll& roll) {
    constexpr Band<int> kTiers[]{{50, 1}, {85, 2}, {100, 3}};
    constexpr Band<int> kAttributes[]{
        {21, prop::kStrength}, {41, prop::kEnergy}, {61, prop::kVitality}, {100, prop::kAgility}};

    const int tier = roll.dice.choose(kTiers);
    // Each call draws anew. At tier 3 the factor is 2.5, so a draw of 0.9 gives 1 + toInt(2.25) =
    // 3; at tier 1 it is 1.5, and the same draw gives 2.
    const auto rollValue = [&] { return 1 + toInt(roll.dice.random().unit() * (static_cast<float>(tier) * 0.5f + 1)); };
    roll.item.upgradeLevel = tier;
    roll.item.lineCode(1) = roll.dice.choose(kAttributes);
    roll.item.lineValue(1) = rollValue();
    if (tier >= 2) roll.item.line(2) = {prop::kDamage, rollValue()};
}

void rollMountLines(const ItemRoll& roll) {
    constexpr Band<OptionLine> kLines[]{
        {19, {prop::kMinDamage, 195}},     {38, {prop::kMaxDamage, 215}}, {57, {prop::kAttackSpeed, 20}},
        {76, {prop::kExcellentChance, 3}}, {95, {prop::kCritChance, 2}},  {100, {prop::kArmourPierce, 1}},
    };
    roll.item.line(2) = roll.dice.choose(kLines);
    const OptionLine third = roll.dice.choose(kLines);
    if (third.code != roll.item.lineCode(2)) roll.item.line(3) = third;
}

/// Line 8 is the companion's attack, and the code of line 10 its level.
void rollCompanion(const ItemRoll& roll) {
    constexpr int kTopLevel = 90;
    constexpr Band<int> kAttacks[]{{33, skill::kFireBurst}, {66, skill::kEnergyBolt}, {100, skill::kCompanionShot}};

    ItemObject& item = roll.item;
    // Replaces the level that rollEquipment() drew before; rollPrice() runs later and sees this 0.
    item.upgradeLevel = 0;
    item.lineCode(10) = roll.isBest() ? kTopLevel : roll.dice.between(1, kTopLevel);
    item.lineCode(9) = prop::kCompanionMark;
    item.line(8) = {roll.dice.choose(kAttacks), 1};

    if (item.itemId == item::kGuardCompanion) item.line(1) = {prop::kAbsorbedDamage, 20};
    if (isOneOf(item.itemId, item::kFierceCompanion, item::kMount)) item.line(1) = {prop::kDamagePct, 20};
    if (item.itemId == item::kMount) rollMountLines(roll);
}

}  // namespace

void addExtraEquipmentLines(const ItemRoll& roll, ItemKind kind) {
    switch (kind) {
        case ItemKind::OptionTalisman: return rollOptionTalisman(roll);
        case ItemKind::SkillTalisman: return rollSkillTalisman(roll);
        case ItemKind::AttributeCharm: return rollAttributeCharm(roll);
        case ItemKind::Companion: return rollCompanion(roll);
        default: return;
    }
}

}  // namespace velor
