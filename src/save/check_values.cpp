/*
 * Derives the digests that tie characters, items, skills and stat totals to their contents, and
 * compares them with the stored ones. Each digest has its own seed, and sealing and checking go
 * through the same calculation, so a change to a seed or to the covered fields makes values
 * already stored stop matching. A character carries two layers: guard values over a few fields
 * each, and two check values over most of its progress. Values with a special meaning are stepped
 * over, so that a real digest is never mistaken for one.
 */
#include "save/check_values.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/player_class.h"
#include "save/wallet.h"

namespace velor {
namespace {

constexpr CheckValue kVoid = 0;
// getDataCk2 steps over these as it does over kVoid, so a character holding one fails isSealed.
// Unlike kVoid, they are recognised by hasLiftableVoidMark.
constexpr std::array kLiftableVoidMarks{static_cast<CheckValue>(-85), static_cast<CheckValue>(-80),
                                        static_cast<CheckValue>(-70)};
// getLdsc and isLdscValid must share this count: one picks a variant from 0 to 8, the other tries
// them all.
constexpr int kLdscVariants = 9;

/// The digest's value, or the next one that has no meaning of its own.
CheckValue avoiding(std::initializer_list<CheckValue> reserved, const Digest& digest) {
    // With 0 and 9999 reserved, a digest of 9999 becomes 10000. The whole list is searched again
    // after each step, so reserved values that are neighbours are passed too.
    CheckValue value = digest.value();
    while (std::ranges::find(reserved, value) != reserved.end()) ++value;
    return value;
}

/// The fields that both of a character's check values cover.
Digest digestCharacter(CheckValue seed, const CharObject& c) {
    // Changing any field listed here calls for a new seal. The name, map and position are not
    // listed, so moving about or renaming needs none.
    const HeroObject& hero = c.hero;
    return Digest(seed)
        .add(c.slotId, c.idrd, c.boundAccountId, c.dataVersion, c.money, c.gold, c.honour)
        .add(c.giftCodeUsed, c.chestTaken1, c.chestTaken2, c.compensationTaken, c.eventDrawCount, c.adsWatched)
        .add(c.challengeStat, c.challengeValue, c.challengeStage, c.bountyMonster, c.bountyNode, c.bountyIndex)
        .add(c.thelucChoice, c.thelucCount, c.campaignZone, c.campaignRound, c.blessingPoints, c.cpb1, c.idx50)
        .add(c.itp5, c.cah, c.cqt, c.lastSeenTime, c.lastBossTime, c.saveCounter, c.playCount)
        .add(c.ldsc, c.cin, c.cno, c.vlo, c.isar2, c.isgr2, c.isfake2, c.cc20, c.cc30, c.cc50, c.ccnm)
        .add(hero.heroClass, hero.level, hero.exp, hero.resets, hero.masterTier, hero.tp, hero.rsm, hero.bc)
        .add(hero.innerEnergy, hero.spentPoints, hero.meridians);
}

struct ItemSeal {
    CheckValue ck;
    CheckValue ck4;
};

/// Both values in one walk: every stat recomputation checks every worn item, and the two digests run side by side.
ItemSeal sealOf(const ItemObject& item, const CharObject& owner) {
    Digest first(9103);
    Digest second(9203);
    const auto add = [&](const auto&... fields) {
        first.add(fields...);
        second.add(fields...);
    };
    add(item.itemId, item.idrd, item.count, item.price, item.upgradeLevel, item.roll1, item.roll2);
    for (const OptionLine& line : item.lines) add(line.code, line.value);
    add(item.soulCode, item.noRequirements);
    // Left out in the shared chest, so that the value comes out the same whichever character
    // computes it.
    if (item.itemLocation != Location::SharedChest) add(owner.idrd);
    // Only the second value steps over 0; the first may be 0 in a sound item.
    return {first.value(), avoiding({0}, second)};
}

// Each guard value has one trap. An absent guard, 0, is never one.

constexpr CheckValue kGuardSumATrap = 9999;

// Sets one high bit on the guarded field: 5 gives 0x10000005. The trap moves with the field, so a
// getter has to reserve the trap of the same field that isGuardTrapped looks at.
CheckValue trapOf(auto guardedField) {
    return static_cast<CheckValue>(guardedField) | 0x1000'0000u;
}

// Shifting a 32-bit digest right by two leaves at most 1,073,741,823, so adding 10 still fits an
// int.
int ldscVariant(const CharObject& character, int variant) {
    // The item generator takes anything below 10 for an absent guard.
    return 10 + static_cast<int>(Digest(8807).add(character.dataVersion, character.idrd, variant).value() >> 2);
}

}  // namespace

CheckValue getDataCk2(const CharObject& character) {
    // A change of hotkeys alone upsets this value and leaves `dataCk4` matching.
    return avoiding({kVoid, kLiftableVoidMarks[0], kLiftableVoidMarks[1], kLiftableVoidMarks[2]},
                    digestCharacter(8111, character).add(character.controls));
}

CheckValue getDataCk4(const CharObject& character) {
    return avoiding({0}, digestCharacter(8221, character).add(character.createTime));
}

bool isSealed(const CharObject& character) {
    return character.dataCk2 == getDataCk2(character) && character.dataCk4 == getDataCk4(character);
}

void reseal(CharObject& character) {
    // Leaves `trd` and `ldsc` alone: they rest on creation time, data version, slot and `idrd`,
    // not on what play changes. sealAfresh derives those.
    updateGuardSums(character);
    resealCheckValues(character);
}

void resealCheckValues(CharObject& character) {
    character.dataCk2 = getDataCk2(character);
    character.dataCk4 = getDataCk4(character);
}

void sealAfresh(CharObject& character) {
    character.trd = getTrd(character);
    // Has to precede the reseal, because both check values cover `ldsc`.
    if (character.isfake2) character.ldsc = getLdsc(character);
    sealWallet(character);
    reseal(character);
}

void voidSeal(CharObject& character) {
    // One field is enough, since getDataCk2 never gives 0 and isSealed needs both values to match.
    // A later reseal would make the character valid again.
    character.dataCk2 = kVoid;
}

bool hasLiftableVoidMark(const CharObject& character) {
    return std::ranges::find(kLiftableVoidMarks, character.dataCk2) != kLiftableVoidMarks.end();
}

int getGuardSumA(const CharObject& c) {
    return static_cast<int>(
        avoiding({0, kGuardSumATrap}, Digest(8311).add(c.money, c.honour, c.hero.heroClass, c.slotId, c.idrd)));
}

CheckValue getGuardSumB(const CharObject& c) {
    return avoiding({0}, Digest(8419).add(c.honour, c.boundAccountId, c.money, c.dataVersion, c.idrd, c.hero.resets,
                                          c.hero.heroClass));
}

CheckValue getGuardSumExp(const CharObject& c) {
    // At level 5 the reserved trap is 0x10000005, at level 6 it is 0x10000006. The sum must be
    // renewed with the level, for the digest covers it as well.
    return avoiding({0, trapOf(c.hero.level)}, Digest(8513).add(c.hero.level, c.hero.exp, c.idrd, c.slotId));
}

int getGuardSumRs(const CharObject& c) {
    return static_cast<int>(avoiding({0, trapOf(c.hero.resets)}, Digest(8609).add(c.hero.resets, c.slotId, c.idrd)));
}

CheckValue getTrd(const CharObject& c) {
    return avoiding({0, trapOf(c.createTime)}, Digest(8707).add(c.createTime, c.dataVersion, c.idrd, c.slotId));
}

int getLdsc(const CharObject& character) {
    // A creation time of 1000 picks variant 1000 % 9 = 1.
    return ldscVariant(character, static_cast<int>(character.createTime % kLdscVariants));
}

void updateGuardSums(CharObject& character) {
    character.guardSumA = getGuardSumA(character);
    character.guardSumB = getGuardSumB(character);
    character.guardSumExp = getGuardSumExp(character);
    character.guardSumRs = getGuardSumRs(character);
}

bool isGuardTrapped(const CharObject& c) {
    // Looks for traps only: a sum that is merely out of date passes here. `guardSumB` has no trap,
    // so it is not asked.
    return c.trd == trapOf(c.createTime) || static_cast<CheckValue>(c.guardSumA) == kGuardSumATrap ||
           static_cast<CheckValue>(c.guardSumRs) == trapOf(c.hero.resets) || c.guardSumExp == trapOf(c.hero.level);
}

bool isLdscValid(const CharObject& character) {
    if (!character.isfake2) return true;
    // Any of the nine variants is accepted, not just the one that the creation time would pick.
    for (int variant = 0; variant < kLdscVariants; ++variant) {
        if (character.ldsc == ldscVariant(character, variant)) return true;
    }
    return false;
}

CheckValue getItemCk2(const ItemObject& item, const CharObject& owner) {
    // Works out both values and drops one. Where both are needed, isSealed and reseal do with a
    // single walk.
    return sealOf(item, owner).ck;
}

CheckValue getItemCk4(const ItemObject& item, const CharObject& owner) {
    return sealOf(item, owner).ck4;
}

bool isSealed(const ItemObject& item, const CharObject& owner) {
    const ItemSeal seal = sealOf(item, owner);
    return item.ck == seal.ck && item.ck4 == seal.ck4;
}

void reseal(ItemObject& item, const CharObject& owner) {
    const ItemSeal seal = sealOf(item, owner);
    item.ck = seal.ck;
    item.ck4 = seal.ck4;
}

CheckValue getSkillCk(const SkillObject& skill, const CharObject& owner) {
    // Stepping over the mark keeps an unsealed skill from passing isSealed by chance.
    return avoiding({SkillObject::kUnsealed}, Digest(9311).add(skill.skillId, skill.level, owner.idrd));
}

bool isSealed(const SkillObject& skill, const CharObject& owner) {
    return skill.ck == getSkillCk(skill, owner);
}

void reseal(SkillObject& skill, const CharObject& owner) {
    skill.ck = getSkillCk(skill, owner);
}

CheckValue getUpcCk(const HeroObject& h) {
    // A stat total is protected only if it is listed here, and a change to a listed one needs a
    // new value in `heroUpcCk`. No value is reserved, so 0 is an ordinary result.
    return Digest(9413)
        .add(h.heroClass, h.bonusPoints, h.hpMax, h.mpMax, h.tpMax, h.hpRegenPct, h.mpRegenPct)
        .add(h.damageMinA, h.damageMaxA, h.damageMinB, h.damageMaxB, h.attr4DamageMin, h.attr4DamageMax)
        .add(h.hitRating, h.evasionRating, h.armourPierce, h.critChance, h.procChanceA)
        .add(h.defence, h.damageReductionPct, h.resist, h.resistOther)
        .add(h.stat166, h.stat167, h.stat168, h.stat169, h.stat170, h.stat171, h.stat172, h.stat173, h.stat174,
             h.stat175)
        .add(h.stat14, h.stat37, h.stat49, h.stat52, h.stat150, h.stat156, h.stat157, h.stat162, h.stat165, h.stat176)
        .add(h.stat177, h.stat178, h.stat181, h.stat241, h.stat244, h.stat248, h.stat328, h.stat331, h.stat362,
             h.stat375)
        .value();
}

CheckValue getUpcPetCk(const PlayerClass& player) {
    constexpr std::size_t kDefence = 2;
    constexpr std::size_t kResistOther = 8;
    // Works on a copy, so zeroing the two entries leaves the pet's real stats alone. Those two may
    // change without upsetting the value: a defence of 10 or 15 gives the same digest.
    auto covered = player.petStats;
    covered[kDefence] = covered[kResistOther] = 0;
    return Digest(9511).add(covered).value();
}

}  // namespace velor
