// The pet, the manual, and the charms and tokens of their family. Their upgrade level is a number of stars.
#include <algorithm>
#include <span>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/items/item_roll.h"
#include "rules/items/item_tables.h"
#include "rules/stats/pet_stats.h"

namespace velor {
namespace {

// Star counts jump from 3 to 10: no roll below yields 4 to 9, so the top grade is recognised by
// comparing with this constant.
constexpr int kTopStars = 10;  ///< The grade after 1, 2 and 3.

bool isLearnable(const SkillObjectOpen& skill) {
    return skill.classCode >= 1;
}

SkillPool passiveSkills(const ItemRoll& roll) {
    return roll.skillsWhere(
        [](const SkillObjectOpen& skill) { return isLearnable(skill) && skill.skillType == SkillType::Passive; });
}

/// The skills that a token may raise; the rare ones only for a character that has come far enough.
SkillPool tokenSkills(const ItemRoll& roll) {
    return roll.skillsWhere([&](const SkillObjectOpen& skill) {
        // The cuts apply in order. Above level 100 a skill is out for everyone, favoured or not;
        // after that a favoured character takes whatever is left. For the others just levels 90
        // and 60 are gated: a hero of level 10 may get a skill of level 60, but not one of level
        // 90, even with a lock id.
        if (!isLearnable(skill) || skill.requiredLevel > 100) return false;
        if (roll.isFavoured()) return true;
        if (skill.requiredLevel == 90) return roll.character().lockId != 0 && roll.hero().level > 14;
        return skill.requiredLevel != 60 || roll.hero().level > 4;
    });
}

// Takes the skill out of the caller's pool, so further calls on the same pool bring other skills.
// The pool must not be empty, because the result is dereferenced at once; callers test for that
// before each call. The bonus is nearly always 1, as the bands for 3 and 2 end at 2 and 5 out of
// 100.
OptionLine takeSkillLine(const ItemRoll& roll, SkillPool& pool) {
    constexpr Band<int> kBonuses[]{{2, 3}, {5, 2}, {100, 1}};
    const int code = prop::skillLine(roll.dice.take(pool)->id);
    return {code, roll.dice.choose(kBonuses)};
}

void rollCharm(const ItemRoll& roll) {
    roll.item.upgradeLevel = 1;
    int number = 1;
    // The table's value is a ceiling for the throw, not the result. Lines are filled from 1 in the
    // order of the table.
    for (const OptionLine& top : charmLines(roll.item.itemId)) {
        roll.item.line(number++) = {top.code, roll.dice.upTo(top.value)};
    }
}

void rollPet(const ItemRoll& roll) {
    // The limits are cumulative and not sorted by outcome: four attempts hold just the strip
    // between 23 and 24, and everything past 65 gives none. These are attempts, not skills, since
    // each can still fail below.
    constexpr Band<int> kPassiveAttempts[]{{6, 3}, {23, 2}, {24, 4}, {65, 1}, {100, 0}};

    roll.item.upgradeLevel = 1;
    // A pet keeps its data in the codes of its lines, not in their values: level, main skill and
    // passives are all written that way.
    roll.item.lineCode(pet_line::kLevel) = 1;

    const float highSkillShare = roll.isFavoured() ? 0.7f : 0.5f;
    // The chance is thrown inside the filter, separately for each attack of level 90 or more, so
    // the pool itself differs from pet to pet. Lower attacks enter without a throw. The pool can
    // come out empty, and then the main skill is left as it was.
    const SkillPool attacks = roll.skillsWhere([&](const SkillObjectOpen& skill) {
        return isLearnable(skill) && isAttack(skill.skillType) &&
               (skill.requiredLevel < 90 || roll.dice.happens(highSkillShare));
    });
    if (!attacks.empty()) roll.item.lineCode(pet_line::kMainSkill) = roll.dice.pick(attacks)->id;

    SkillPool passives = passiveSkills(roll);
    int number = pet_line::kFirstPassive;
    for (int attempts = roll.dice.choose(kPassiveAttempts); attempts > 0 && !passives.empty(); --attempts) {
        // A failed attempt uses up a try but no line number, so the passives stay contiguous:
        // three attempts of which the second fails fill the first two passive lines.
        if (roll.dice.reaches(0.5f)) roll.item.lineCode(number++) = roll.dice.take(passives)->id;
    }
}

/// How far a manual can take its skill.
struct Mastery {
    int level;
    int stars;
};

Mastery rollMastery(const ItemRoll& roll, int maxLevel) {
    struct Rank {
        int level;     ///< For a skill of up to ten levels; 0 for its top.
        int belowTop;  ///< For a longer one.
        int stars;
    };
    // Low throws are the good ones. A throw of 20 falls in the band that ends at 25: a skill of
    // ten levels gets level 6, one of thirty gets 30 - 7 = 23, and both get 2 stars.
    constexpr Band<Rank> kRanks[]{{2, {0, 0, kTopStars}}, {4, {9, 2, kTopStars}}, {10, {8, 4, 3}}, {17, {7, 6, 3}},
                                  {25, {6, 7, 2}},        {34, {5, 8, 2}},        {44, {4, 9, 2}}, {56, {3, 11, 1}},
                                  {71, {2, 12, 1}},       {100, {1, 13, 1}}};
    constexpr Mastery kLeast{1, 1};

    int thrown = roll.dice.percentile();
    // One throw in five is halved, which can only move it towards the better bands: 40 becomes 20,
    // and level 4 turns into level 6 for a skill of ten levels.
    if (roll.dice.happens(0.2f)) thrown /= 2;
    const Rank rank = Dice::outcomeAt(kRanks, thrown);
    // For a long skill the result can drop below 1: with 12 levels the last band gives 12 - 13 =
    // -1, which the next test catches.
    const int level = maxLevel > 10 || rank.level == 0 ? maxLevel - rank.belowTop : rank.level;

    // Reaching or passing the top is kept for favoured characters; others fall all the way to
    // level 1 with one star, not to the next lower rank. A favoured one who overshoots is held at
    // the top: for a skill of five levels, a throw of 20 asks for level 6 and gives level 5 with
    // ten stars.
    if (level < 1 || (level >= maxLevel && !roll.isFavoured())) return kLeast;
    return level > maxLevel ? Mastery{maxLevel, kTopStars} : Mastery{level, rank.stars};
}

/// A line whose value lies in a range; with no code, no line.
struct LineRange {
    int code = prop::kNone;
    int least = 0;
    int most = 0;
};

OptionLine rollRangedLine(const Dice& dice, std::span<const Band<LineRange>> bands) {
    const LineRange range = dice.choose(bands);
    // An empty band stands for no line, so it must return before a value is thrown between its
    // zeros.
    if (range.code == prop::kNone) return {};
    return {range.code, dice.between(range.least, range.most)};
}

void rollManual(const ItemRoll& roll) {
    constexpr Band<LineRange> kThirdLines[]{
        {20, {prop::kMaxHp, 1, 150}},       {40, {prop::kMaxMp, 1, 150}},     {60, {prop::kMaxStamina, 1, 50}},
        {70, {prop::kEvasion, 1, 50}},      {72, {prop::kCritChance, 1, 3}},  {85, {prop::kPhysicalDamage, 10, 49}},
        {90, {prop::kSkillDamage, 10, 49}}, {100, {prop::kHitRating, 1, 50}}, {130, {}},
    };
    constexpr Band<LineRange> kFourthLines[]{
        {50, {prop::kMaxHp, 1, 150}},
        {52, {prop::kArmourPierce, 1, 3}},
        {53, {prop::kAllSkills, 1, 1}},
        {100, {prop::kMaxMp, 1, 150}},
        {130, {}},
    };

    ItemObject& item = roll.item;
    item.lineCode(1) = 1;
    // A positive `extra` names the skill to teach; otherwise one is drawn from the run of ids
    // between the two constants.
    item.lineCode(2) = roll.extra >= 1 ? roll.extra : roll.dice.between(skill::kFactionStorm, skill::kFactionSwarm);
    const SkillObjectOpen* taught = roll.player.skillOpens.find(item.lineCode(2));
    // An id that the skill table does not know leaves a manual with its first two codes but no
    // level, stars or further lines.
    if (!taught) return;

    const Mastery mastery = roll.isPlain() ? Mastery{1, 1} : rollMastery(roll, taught->maxLevel);
    item.lineValue(2) = mastery.level;
    item.upgradeLevel = mastery.stars;
    if (roll.isPlain()) return;
    // The two lines are thrown independently and their tables overlap, so both can carry the same
    // property, such as maximum health.
    item.line(3) = rollRangedLine(roll.dice, kThirdLines);
    item.line(4) = rollRangedLine(roll.dice, kFourthLines);
}

void rollSectToken(const ItemRoll& roll) {
    struct FurtherLine {
        int highestThrow;
        int stars;
    };
    // Each row is tried only if all before it succeeded, so the falling limits multiply. The stars
    // are replaced with each new line, not added up: a token that stops after the third row has
    // four lines and 2 stars.
    constexpr FurtherLine kFurtherLines[]{{50, 0}, {30, 2}, {15, 2}, {10, 3}, {5, kTopStars}};

    SkillPool pool = tokenSkills(roll);
    if (pool.empty()) return;
    int number = 1;
    roll.item.line(number) = takeSkillLine(roll, pool);
    if (roll.isPlain()) {
        roll.item.upgradeLevel = 1;
        return;
    }
    for (const FurtherLine& further : kFurtherLines) {
        // The pool is tested before the throw because each line takes a skill from it, and a small
        // pool can run out before the table does.
        if (pool.empty() || roll.dice.percentile() > further.highestThrow) break;
        roll.item.line(++number) = takeSkillLine(roll, pool);
        roll.item.upgradeLevel = further.stars;
    }
}

void rollRelic(const ItemRoll& roll) {
    roll.item.upgradeLevel = 1;
    roll.item.lineCode(1) = roll.dice.between(1, 2);
    roll.item.lineCode(2) = roll.isPlain() ? 1 : 2;
}

void rollFactionFragment(const ItemRoll& roll) {
    struct Quality {
        int stars;
        int mostDamage;
    };
    constexpr Band<Quality> kQualities[]{{4, {kTopStars, 5}}, {21, {3, 4}}, {44, {2, 3}}, {100, {1, 2}}};
    constexpr Band<int> kTopBonuses[]{{4, 3}, {41, 2}, {100, 1}};

    const int faction = roll.extra;
    const Quality quality = roll.dice.choose(kQualities);
    roll.item.line(1) = {prop::kFaction, faction};
    // The stars of a fragment are kept in this line; its upgrade level is not touched here.
    roll.item.line(2) = {prop::kReference, quality.stars};
    // Quality raises the ceiling of the damage but not its floor: a fragment of ten stars can
    // still throw 1 out of 5.
    roll.item.line(3) = {prop::kDamage, roll.dice.between(1, quality.mostDamage)};
    // Just the two upper qualities go on to a skill line. With 3 stars the bonus is fixed at 1;
    // ten stars throw for 1 to 3.
    if (quality.stars < 3) return;

    const int raised = mapid::isFaction(faction) ? skill::ofFactionFragment(faction) : skill::kUnalignedFragment;
    roll.item.line(4) = {prop::skillLine(raised), quality.stars == kTopStars ? roll.dice.choose(kTopBonuses) : 1};
}

void rollVitalCharm(const ItemRoll& roll) {
    constexpr Band<int> kStars[]{{3, kTopStars}, {10, 3}, {30, 2}, {100, 1}};

    ItemObject& item = roll.item;
    int stars = roll.isPlain() ? 1 : roll.dice.choose(kStars);
    // Half of the top results are lowered to 3 stars, which makes the top rarer than its band
    // suggests.
    if (stars == kTopStars && roll.dice.happens(0.5f)) stars = 3;
    item.upgradeLevel = stars;
    // Adds two throws: a base from 5 to 10, and a share of the stars. Halfway throws at 3 stars
    // give 7.5 + 1.5 = 9. Each call throws anew, so the lines of one charm differ.
    const auto rollPercent = [&] {
        const float base = roll.dice.random().unit() * 5 + 5;
        return toInt(base + roll.dice.random().unit() * static_cast<float>(stars));
    };

    item.line(1) = {prop::kMaxHpPct, rollPercent()};
    if (stars == 1) return;
    item.line(2) = {prop::kMaxMpPct, rollPercent()};
    if (stars == 2) return;

    SkillPool pool = tokenSkills(roll);
    if (pool.empty()) return;
    item.line(3) = {prop::kMaxStaminaPct, rollPercent()};
    if (roll.dice.happens(0.2f)) item.line(4) = takeSkillLine(roll, pool);
    if (pool.empty() || stars != kTopStars) return;
    item.line(5) = {prop::kDamagePct, 3};
    if (roll.dice.happens(0.05f)) item.line(6) = takeSkillLine(roll, pool);
}

void rollSeal(const ItemRoll& roll) {
    constexpr Band<int> kSkillOffsets[]{{3, 0}, {15, 1}, {30, 2}, {60, 3}, {100, 4}};
    std::vector codes{prop::kSealElementDamage, prop::kSealPowerStrike, prop::kSealPlainDamage,
                      prop::kSealResists,       prop::kSealRatings,     prop::kSealHp};

    const bool great = roll.dice.happens(0.1f);
    roll.item.upgradeLevel = great ? 2 : 1;
    for (int number = 1; number <= (great ? 4 : 1); ++number) {
        // Codes are taken out of the list, so a great seal has four different properties. The list
        // must hold at least as many codes as the loop has rounds.
        roll.item.lineCode(number) = roll.dice.take(codes);
        roll.item.lineValue(number) = roll.dice.between(1, 9);
    }
    if (great) roll.item.lineCode(5) = prop::skillLine(skill::kFirstSealSkill + roll.dice.choose(kSkillOffsets));
}

void rollDecree(const ItemRoll& roll) {
    constexpr int kMaps = 6;

    // These pointers lead into the player's own table, which must not be reshaped while the decree
    // is being rolled.
    std::vector<const WorldObject*> nodes;
    for (const WorldObject& node : roll.player.worldObjects) {
        if (isOneOf(node.nodeType, maptype::kUntimed, maptype::kRankedBattle, maptype::kTowerBattle)) continue;
        if (!isOneOf(node.id, mapid::kArena, mapid::kDuels)) nodes.push_back(&node);
    }

    roll.item.upgradeLevel = 1;
    for (int number = 1; number <= kMaps && !nodes.empty(); ++number) {
        // A second pick makes instances rarer than towns and fields.
        const WorldObject* node = roll.dice.pick(nodes);
        if (node->nodeType > maptype::kField && (number == 1 || roll.dice.happens(0.5f))) node = roll.dice.pick(nodes);
        roll.item.line(number) = {prop::kOpenLine, node->id};
        std::erase(nodes, node);
    }
}

bool skillCharmHasLine(const ItemRoll& roll, int number) {
    if (number == 1 || roll.isBest()) return true;
    if (number == 2) return roll.dice.happens(0.2f);
    const CharObject& character = roll.character();
    return character.adsWatched >= 5 && roll.dice.reaches(0.95f) && roll.hero().level >= 75 &&
           (number == 3 || character.campaignRound > 0);
}

void rollSkillCharm(const ItemRoll& roll) {
    constexpr int kMostLines = 4;

    std::vector<int> skills(skill::kSkillCharmSkills.begin(), skill::kSkillCharmSkills.end());
    int lines = 0;
    for (int number = 1; number <= kMostLines; ++number) {
        if (!skillCharmHasLine(roll, number)) continue;
        roll.item.line(number) = {prop::skillLine(roll.dice.take(skills)), 1};
        ++lines;
    }
    roll.item.upgradeLevel = lines == kMostLines ? kTopStars : lines;
}

void rollMentorToken(const ItemRoll& roll) {
    roll.item.upgradeLevel = 1;
    roll.item.lineValue(1) = roll.dice.between(50, 99);
}

void rollPetSkillToken(const ItemRoll& roll) {
    constexpr Band<int> kStars[]{{61, 1}, {91, 2}, {99, 3}, {100, kTopStars}};

    int stars = roll.dice.choose(kStars);
    // Without favour the top result becomes 3 stars, before the stars decide the number of
    // attempts.
    if (stars == kTopStars && !roll.isFavoured()) stars = 3;
    roll.item.upgradeLevel = stars;
    roll.item.lineCode(1) = roll.dice.pick(skill::kPetTokenAttacks);

    SkillPool passives = passiveSkills(roll);
    // One star gives no attempt and 3 stars give two; the cap keeps ten stars at three attempts
    // instead of nine.
    const int attempts = std::min(stars - 1, 3);
    const auto isRare = [](const SkillObjectOpen& skill) { return skill.maxLevel == 30; };
    int number = 2;
    for (const int id : roll.winSkills(passives, attempts, isRare)) roll.item.lineCode(number++) = id;
}

}  // namespace

void addUpcPet2144(const ItemRoll& roll) {
    // Charms cover a run of ids, so they are tested before the switch, which handles single ids.
    // An id that matches neither leaves the item unchanged.
    if (isBetween(roll.item.itemId, item::kFirstCharm, item::kLastCharm)) return rollCharm(roll);
    switch (roll.item.itemId) {
        case item::kPet: return rollPet(roll);
        case item::kManual: return rollManual(roll);
        case item::kSectToken: return rollSectToken(roll);
        case item::kRelic: return rollRelic(roll);
        case item::kFactionFragment: return rollFactionFragment(roll);
        case item::kVitalCharm: return rollVitalCharm(roll);
        case item::kSeal: return rollSeal(roll);
        case item::kDecree: return rollDecree(roll);
        case item::kSkillCharm: return rollSkillCharm(roll);
        case item::kMentorToken: return rollMentorToken(roll);
        case item::kPetSkillToken: return rollPetSkillToken(roll);
        default: return;
    }
}

}  // namespace velor
