// The smith's materials that carry lines, the gold pouch and the lucky stick.
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/items/item_roll.h"
#include "rules/items/item_tables.h"

namespace velor {
namespace {

OptionLine rollPowerShard(const Dice& dice) {
    const int most = dice.happens(0.8f) ? 14 : 24;
    return {prop::kPower, dice.between(1, most)};
}

OptionLine rollOptionShard(const ItemRoll& roll) {
    using namespace prop;
    constexpr Band<OptionLine> kTopLines[]{
        {3, {kPhysicalDamage, 25}}, {5, {kSkillDamagePct, 9}}, {11, {kHitRating, 30}},  {14, {kPowerStrikeChance, 3}},
        {18, {kAttackSpeed, 5}},    {28, {kMaxHp, 150}},       {38, {kMaxMp, 150}},     {41, {kAllResists, 3}},
        {51, {kToughness, 10}},     {52, {kArmourPierce, 3}},  {58, {kMoveSpeed, 10}},  {65, {kEvasion, 10}},
        {69, {kPoisonDamage, 10}},  {73, {kEarthDamage, 10}},  {77, {kIceDamage, 10}},  {81, {kFireDamage, 10}},
        {84, {kForceResist, 3}},    {87, {kPoisonResist, 3}},  {90, {kEarthResist, 3}}, {93, {kIceResist, 3}},
        {96, {kFireResist, 3}},     {99, {kOtherResist, 3}},   {100, {kSkill, 1}},
    };
    const OptionLine top = roll.dice.choose(kTopLines);
    if (top.code != kSkill) return {top.code, roll.dice.upTo(top.value)};

    const SkillObjectOpen* skill = roll.player.skillOpens.pick(roll.dice.random());
    if (skill && class_code::isClassSkill(skill->classCode)) return {skillLine(skill->id), top.value};
    return {kHitRating, roll.dice.between(10, 19)};
}

/// Marks the lines, from 5 to 10, that the crafted off-hand item will keep.
void rollBlueprint(const ItemRoll& roll) {
    int number = 5;
    for (const float threshold : {0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f}) {
        if (roll.dice.passesBoth(0.1f, threshold)) roll.item.lineCode(number) = prop::kReference;
        ++number;
    }
}

/// What the best item of that definition has in that line.
OptionLine bestLineOf(const ItemRoll& roll, int itemId, int number) {
    const ItemObjectOpen* definition = roll.player.itemOpens.find(itemId);
    if (!definition) return {};
    ItemObject sample{.itemId = itemId};
    addUpc({roll.player, roll.dice, sample, ItemRequest::kBestGrade}, *definition);
    return sample.line(number);
}

/// A line gem holds the offer for a kind of gear in one of lines 1 to 5, and ten lines on, where it would go.
void setOffer(ItemObject& gem, int number, OptionLine offer, int targetLine, int targetKind) {
    gem.line(number) = offer;
    gem.line(number + 10) = {targetLine, targetKind};
}

/// One of the ten lines of a weapon, shield or armour, but for the two that no gem gives.
int rollTargetLine(const Dice& dice) {
    const int line = dice.upTo(10);
    return isOneOf(line, 2, 3) ? 4 : line;
}

int rollHandSample(const Dice& dice, ItemKind kind) {
    if (kind == ItemKind::Shield) return item::kPlainShield;
    return dice.happens(0.5f) ? item::kStarterSword : item::kStarterStaff;
}

void offerHandLine(const ItemRoll& roll, ItemKind kind) {
    const int line = rollTargetLine(roll.dice);
    const int sampleId = rollHandSample(roll.dice, kind);
    const OptionLine offer = line == 1 ? rollClassSkillLine(roll) : bestLineOf(roll, sampleId, line);
    setOffer(roll.item, raw(kind), offer, line, raw(kind));
}

void offerJewelleryLine(const ItemRoll& roll, ItemKind kind, int sampleId) {
    const int line = roll.dice.upTo(7);
    setOffer(roll.item, raw(kind), bestLineOf(roll, sampleId, line), line, raw(kind));
}

/// The first line differs from piece to piece, so the gem cannot name it beforehand.
void offerArmourLine(const ItemRoll& roll) {
    const int line = rollTargetLine(roll.dice);
    const OptionLine offer = line == 1 ? OptionLine{} : bestLineOf(roll, item::kPlainArmour, line);
    setOffer(roll.item, raw(ItemKind::Helmet), offer, line, kAnyArmourKind);
}

void rollLineGem(const ItemRoll& roll) {
    const int thrown = roll.dice.percentile();
    if (thrown < 45) {
        offerHandLine(roll, ItemKind::Weapon);
        offerArmourLine(roll);
    } else if (thrown < 90) {
        offerJewelleryLine(roll, ItemKind::Ring, item::kFirstResistRing);
        offerJewelleryLine(roll, ItemKind::Amulet, item::kPlainAmulet);
    } else {
        offerHandLine(roll, ItemKind::Shield);
    }
}

/// The code of line 1 is the stick's tier; the values of six lines are its digits.
void rollLuckyStick(const ItemRoll& roll) {
    constexpr int kDigits = 6;
    constexpr Band<int> kTiers[]{{2, 5}, {5, 4}, {10, 3}, {17, 2}, {100, 1}};

    int tier = roll.isPlain() ? 1 : roll.dice.choose(kTiers);
    if (tier >= 4 && roll.dice.happens(0.5f)) tier = 1;
    roll.item.lineCode(1) = tier;
    for (int number = 1; number <= kDigits; ++number) roll.item.lineValue(number) = roll.dice.between(0, 9);
}

}  // namespace

void addUpc301_304(const ItemRoll& roll, ItemKind kind) {
    ItemObject& item = roll.item;
    if (kind == ItemKind::LuckyStick) {
        if (item.itemId == item::kLuckyStick) rollLuckyStick(roll);
        return;
    }
    switch (item.itemId) {
        case item::kPowerShard: item.line(1) = rollPowerShard(roll.dice); break;
        case item::kOptionShard: item.line(1) = rollOptionShard(roll); break;
        case item::kGoldPouch: item.line(1) = {prop::kGold, roll.dice.between(100, 10099)}; break;
        case item::kSocketMould: item.line(2) = {prop::kLevel, roll.dice.between(1, 5)}; break;
        case item::kLineGem: rollLineGem(roll); break;
        case item::kBlueprint: rollBlueprint(roll); break;
        default: break;
    }
}

}  // namespace velor
