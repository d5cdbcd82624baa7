/*
 * Packs and unpacks the soul slots of an item, and finds what the gems in them give. The path runs
 * from `soulCode` through soulSlots() to activeSoulGems(), whose item ids then go to soulGemLine()
 * one by one and to findSoulWorld() as a whole.
 */
#include "rules/bonuses/souls.h"

#include "core/ids/properties.h"
#include "engine/numbers.h"

namespace velor {
namespace {

using namespace item;
using namespace prop;
using enum ItemKind;

// Indexed by gem id less kFirstSoul, so the rows must follow the order of the ids and cover them
// up to kLastSoul.
constexpr OptionLine kGemLines[]{
    {kMaxHp, 100},            // life
    {kFireDamage, 15},        // fire
    {kPowerStrikeDamage, 3},  // might
    {kIceDamage, 15},         // ice
    {kEvasion, 20},           // evasion
    {kAttackSpeed, 5},        // haste
    {kMaxMp, 100},            // mana
    {kPoisonDamage, 15},      // poison
    {kPowerStrikeChance, 1},  // power
    {kExcellentChance, 3},    // excellence
    {kSkillDamage, 3},        // magic
    {kPrecision, 10},         // precision
    {kHitRating, 10},         // aim
    {kToughness, 20},         // defence
    {kDamage, 15},            // war
};

// Gems are compared slot by slot, so their order matters and a gem may be needed more than once. A
// 0 in the last slot asks for no counted gem there: adding a third gem to the first world breaks
// it. Lines that a row leaves out are empty.
constexpr SoulWorld kSoulWorlds[]{
    {"(Elemental Knights)",
     "(Hiệp sĩ nguyên tố)",
     None,
     LastWearable,
     {kSoulOfLife, kSoulOfFire, 0},
     {{{kMaxHp, 200}, {kMaxMp, 200}}}},
    {"(Eternal War)",
     "(Cuộc chiến vĩnh hằng)",
     Amulet,
     Amulet,
     {kSoulOfLife, kSoulOfIce, kSoulOfHaste},
     {{{kMaxHp, 200}, {kMaxMp, 200}, {kDamage, 200}, {kSkillDamage, 10}}}},
    {"(Victory Glory)",
     "(Vinh quang chiến thắng)",
     Ring,
     Ring,
     {kSoulOfLife, kSoulOfEvasion, kSoulOfMana},
     {{{kMaxHp, 200}, {kAllResists, 3}, {kPowerStrikeChance, 10}, {kPowerStrikeDamage, 20}}}},
    {"(Fallen Soul)",
     "(Linh hồn sa ngã)",
     Shield,
     Shield,
     {kSoulOfMight, kSoulOfHaste, kSoulOfMagic},
     {{{kMaxHp, 300}, {kMaxMp, 200}, {kEnergy, 5}, {kOtherResist, 5}}}},
    {"(Immortal Life)",
     "(Cuộc sống bất tử)",
     Helmet,
     Helmet,
     {kSoulOfEvasion, kSoulOfPower, kSoulOfPrecision},
     {{{kMaxHp, 200}, {kMaxMp, 200}, {kPhysicalDamage, 150}, {kSkillDamage, 15}}}},
    {"(Angels Meet)",
     "(Thiên thần hội ngộ)",
     Armour,
     Armour,
     {kSoulOfMight, kSoulOfExcellence, kSoulOfAim},
     {{{kMaxHp, 200}, {kMaxMp, 200}, {kPhysicalDamage, 150}, {kExcellentChance, 15}}}},
    {"(Outstanding Hero)",
     "(Anh hùng xuất thế)",
     Gloves,
     Boots,
     {kSoulOfMana, kSoulOfPoison, kSoulOfPrecision},
     {{{kMaxHp, 200}, {kMaxMp, 200}, {kEvasion, 100}, {kPowerStrikeDamage, 15}}}},
    {"(The King Returns)",
     "(Nhà vua trở về)",
     Trousers,
     Trousers,
     {kSoulOfExcellence, kSoulOfWar, kSoulOfExcellence},
     {{{kMaxHp, 200}, {kAllSkills, 1}, {kExcellentChance, 20}, {kPowerStrikeDamage, 15}}}},
    {"(Gods Power)",
     "(Vị thần sức mạnh)",
     Weapon,
     Weapon,
     {kSoulOfWar, kSoulOfDefence, kSoulOfExcellence},
     {{{kArmourPierce, 2}, {kHitRating, 50}, {kPhysicalDamage, 250}, {kHpRegen, 5}}}},
    {"(Powerful Mage)",
     "(Pháp sư quyền năng)",
     Weapon,
     Weapon,
     {kSoulOfMagic, kSoulOfMagic, kSoulOfMagic},
     {{{kMaxHp, 200}, {kFireDamage, 30}, {kSkillDamage, 20}, {kIceDamage, 30}}}},
};

}  // namespace

SoulSlots soulSlots(int soulCode) {
    if (soulCode < 1) return {};
    // Two decimal digits a slot, the first slot lowest: 151207 gives 7, 12 and 15.
    return {soulCode % 100, soulCode / 100 % 100, soulCode / 10000};
}

int soulCodeOf(const SoulSlots& slots) {
    // The inverse: 7 + 1200 + 150000 = 151207. A slot value of 100 or more would spill into the
    // next slot.
    return slots[0] + slots[1] * 100 + slots[2] * 10000;
}

SoulGems activeSoulGems(int soulCode) {
    const SoulSlots slots = soulSlots(soulCode);
    SoulGems gems{};
    // The first hole or missing slot ends the loop, so gems behind it stay 0. Code 70069 has slots
    // 69, 0 and 7, and none of them counts.
    for (std::size_t slot = 0; slot < slots.size() && holdsSoul(slots[slot]); ++slot) {
        gems[slot] = soulGemOf(slots[slot]);
    }
    return gems;
}

OptionLine soulGemLine(int gemId) {
    return isBetween(gemId, kFirstSoul, kLastSoul) ? kGemLines[gemId - kFirstSoul] : OptionLine{};
}

const SoulWorld* findSoulWorld(ItemKind kind, const SoulGems& gems) {
    for (const SoulWorld& world : kSoulWorlds) {
        // The kinds are tested as a range, so the order of ItemKind decides which items fit a
        // world.
        if (world.gems == gems && isBetween(kind, world.firstKind, world.lastKind)) return &world;
    }
    return nullptr;
}

}  // namespace velor
