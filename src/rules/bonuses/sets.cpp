/*
 * Holds the bonus lines of each golden set, tells how many pieces complete a set, and tallies the
 * pieces that are worn. A caller first feeds the set id of each worn item to SetTally, then takes
 * each entry's count together with setBonuses() and setSize() and asks SetBonus::isActive() which
 * lines apply. The tables and the sizes are separate switches over the same ids, so a change to a
 * set usually touches both.
 */
#include "rules/bonuses/sets.h"

#include "core/ids/items.h"
#include "core/ids/properties.h"

namespace velor {
namespace {

using namespace prop;
// No set has this many pieces, so such a line comes on only through the second test of isActive(),
// which compares the worn pieces with the set's size.
constexpr int kAll = SetBonus::kComplete;

// The set has two pieces, so the line for three is reached by completeness: with 2 worn, 2 >= 3
// fails but 2 >= 2 holds, and both lines come on together.
constexpr SetBonus kTorvin[]{{2, {kPhysicalDamagePct, 50}}, {3, {kSkillDamagePct, 50}}};
// In a set of four, the line for 4 pieces and the complete lines start at the same moment. Three
// pieces give two lines here, and the fourth gives the other five.
constexpr SetBonus kSethra[]{{2, {kCritChance, 10}},         {3, {kMaxMp, 50}},
                             {4, {kSkillDamagePct, 10}},     {kAll, {kPowerStrikeChance, 15}},
                             {kAll, {kExcellentChance, 15}}, {kAll, {kPowerStrikeDamage, 20}},
                             {kAll, {kExcellentDamage, 20}}};
constexpr SetBonus kOndel[]{{2, {kSkillDamage, 10}},
                            {3, {kCritChance, 10}},
                            {4, {kEnergy, 30}},
                            {kAll, {kSkillDamagePct, 10}},
                            {kAll, {kArmourPierce, 5}}};
constexpr SetBonus kKorrWyrm[]{{2, {kDefence, 25}},
                               {3, {kCritChance, 10}},
                               {4, {kPowerStrikeChance, 15}},
                               {kAll, {kExcellentChance, 15}},
                               {kAll, {kPowerStrikeDamage, 20}},
                               {kAll, {kExcellentDamage, 20}}};
constexpr SetBonus kSavageWyrm[]{{2, {kDamage, 15}},       {3, {kPhysicalDamage, 15}}, {4, {kCritChance, 10}},
                                 {kAll, {kMinDamage, 20}}, {kAll, {kMaxDamage, 30}},   {kAll, {kArmourPierce, 5}}};
// Three pieces complete this set. Two give only the damage, and the third turns on the remaining
// three lines at once, including the one marked 4.
constexpr SetBonus kBrand[]{
    {2, {kDamage, 20}}, {3, {kCritChance, 10}}, {4, {kPhysicalDamagePct, 30}}, {kAll, {kArmourPierce, 5}}};
constexpr SetBonus kLirenWarden[]{
    {2, {kPhysicalDamage, 10}},       {3, {kCritChance, 10}},         {4, {kDamage, 20}},
    {kAll, {kPowerStrikeChance, 15}}, {kAll, {kExcellentChance, 15}}, {kAll, {kArmourPierce, 5}}};
// The only table whose set has five pieces, so here the line for 4 comes before the complete ones.
// With three or four pieces the minimum damage is raised while the maximum damage line still waits
// for the fifth.
constexpr SetBonus kFaelinWarden[]{{2, {kAgility, 30}},
                                   {3, {kMinDamage, 30}},
                                   {4, {kDefence, 20}},
                                   {kAll, {kMaxDamage, 20}},
                                   {kAll, {kPowerStrikeChance, 15}},
                                   {kAll, {kExcellentChance, 15}},
                                   {kAll, {kPowerStrikeDamage, 20}},
                                   {kAll, {kExcellentDamage, 20}}};
constexpr SetBonus kDravosTempest[]{{2, {kArmourPierce, 5}},        {3, {kCritChance, 15}},
                                    {4, {kPhysicalDamage, 15}},     {kAll, {kExcellentChance, 15}},
                                    {kAll, {kExcellentDamage, 30}}, {kAll, {kSkillDamagePct, 20}},
                                    {kAll, {kStrength, 30}}};
constexpr SetBonus kHalricTempest[]{{2, {kDamage, 10}},
                                    {3, {kSkillDamage, 30}},
                                    {4, {kCritChance, 10}},
                                    {kAll, {kPowerStrikeChance, 15}},
                                    {kAll, {kExcellentChance, 15}},
                                    {kAll, {kDefence, 25}},
                                    {kAll, {kDamagePct, 20}}};
constexpr SetBonus kPyrrenIronclad[]{
    {2, {kCritChance, 10}},           {3, {kToughness, 40}},          {4, {kDamage, 20}},
    {kAll, {kPowerStrikeChance, 15}}, {kAll, {kExcellentChance, 15}}, {kAll, {kPowerStrikeDamage, 20}},
    {kAll, {kExcellentDamage, 20}}};
constexpr SetBonus kBastorIronclad[]{{2, {kDamage, 20}},
                                     {3, {kDamagePct, 20}},
                                     {4, {kEnergy, 30}},
                                     {kAll, {kPowerStrikeChance, 15}},
                                     {kAll, {kExcellentChance, 15}},
                                     {kAll, {kArmourPierce, 5}},
                                     {kAll, {kExcellentDamage, 30}}};
constexpr SetBonus kVeyraEmberveil[]{{2, {kCritChance, 20}},         {3, {kToughness, 60}},
                                     {4, {kSkillDamage, 30}},        {kAll, {kPowerStrikeChance, 15}},
                                     {kAll, {kExcellentChance, 15}}, {kAll, {kPowerStrikeDamage, 20}},
                                     {kAll, {kExcellentDamage, 20}}};
constexpr SetBonus kNyssaEmberveil[]{
    {2, {kSkillDamagePct, 15}},     {3, {kDamage, 25}},        {4, {kEnergy, 30}}, {kAll, {kPowerStrikeChance, 15}},
    {kAll, {kExcellentChance, 15}}, {kAll, {kArmourPierce, 5}}};
constexpr SetBonus kTarn[]{{2, {kPhysicalDamagePct, 50}},
                           {3, {kMaxStamina, 50}},
                           {4, {kExcellentChance, 15}},
                           {kAll, {kCritChance, 5}},
                           {kAll, {kArmourPierce, 5}}};
// The same as kTarn without the armour pierce line.
constexpr SetBonus kGrell[]{
    {2, {kPhysicalDamagePct, 50}}, {3, {kMaxStamina, 50}}, {4, {kExcellentChance, 15}}, {kAll, {kCritChance, 5}}};

}  // namespace

// The spans point at constants of this file, so a caller may keep one for as long as the program
// runs.
std::span<const SetBonus> setBonuses(int setId) {
    switch (setId) {
        case item_set::kTorvin: return kTorvin;
        case item_set::kSethra: return kSethra;
        case item_set::kOndel: return kOndel;
        case item_set::kKorrWyrm: return kKorrWyrm;
        case item_set::kSavageWyrm: return kSavageWyrm;
        case item_set::kBrand: return kBrand;
        case item_set::kLirenWarden: return kLirenWarden;
        case item_set::kFaelinWarden: return kFaelinWarden;
        case item_set::kDravosTempest: return kDravosTempest;
        case item_set::kHalricTempest: return kHalricTempest;
        case item_set::kPyrrenIronclad: return kPyrrenIronclad;
        case item_set::kBastorIronclad: return kBastorIronclad;
        case item_set::kVeyraEmberveil: return kVeyraEmberveil;
        case item_set::kNyssaEmberveil: return kNyssaEmberveil;
        case item_set::kTarn: return kTarn;
        case item_set::kGrell: return kGrell;
        // An empty span lets a caller loop over the lines of an unknown or plain set without a
        // special case.
        default: return {};
    }
}

int setSize(int setId) {
    switch (setId) {
        case item_set::kTorvin: return 2;
        case item_set::kBrand: return 3;
        case item_set::kFaelinWarden: return 5;
        // Also the answer for ids that are no set, which does no harm beside their empty list of
        // bonuses. A new set of another size needs its own case here.
        default: return 4;
    }
}

void SetTally::count(int setId) {
    // Ids below 1 mean no set, and must not use up one of the four entries.
    if (setId < 1) return;
    for (Entry& entry : entries_) {
        // Entries fill from the front, so the search meets either the set's own entry or the first
        // free one, which `worn` of 0 marks. Ids 7, 9, 7 leave {7, 2} and {9, 1}. A fifth set
        // finds all entries taken by others, and the loop ends without counting it.
        if (entry.worn > 0 && entry.setId != setId) continue;
        entry.setId = setId;
        ++entry.worn;
        return;
    }
}

}  // namespace velor
