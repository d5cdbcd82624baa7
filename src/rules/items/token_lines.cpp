// Summons, treasure maps, skill volumes, keys and the stones for set pieces.
#include <algorithm>
#include <span>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "rules/items/item_roll.h"

namespace velor {
namespace {

/// A run of ids, both ends included.
struct IdRange {
    int first;
    int last;
};

/// The row of a table that has one for each class, in their order.
const IdRange& ofClass(std::span<const IdRange, kHeroClasses.size()> table, HeroClass heroClass) {
    // Values outside the table are drawn to its ends: a class below 1 gets the first row, one past
    // the last gets the last row. The result refers into the caller's table, so that must outlive
    // it.
    return table[static_cast<std::size_t>(std::clamp(raw(heroClass), 1, raw(kHeroClasses.back())) - 1)];
}

OptionLine rollSummonLevel(const Dice& dice) {
    constexpr int kLeast = 50;
    const int level = dice.between(kLeast, 169);
    // The lowest throw is turned into 120, so a summon never has level 50, and 120 comes up twice
    // as often as any other level.
    return {prop::kLevel, level == kLeast ? 120 : level};
}

void rollBossSummon(const ItemRoll& roll) {
    const MonterObjectOpen* monster = roll.player.monterOpens.pick(roll.dice.random());
    if (monster) roll.item.line(1) = {prop::kReference, monster->id};
    roll.item.line(2) = rollSummonLevel(roll.dice);
    // Monsters in this run of ids get special treatment, after the ordinary lines are written. A
    // favoured character keeps the monster but has its level thrown again from 90 to 149; anyone
    // else keeps the level and gets a wolf instead.
    if (!monster || !isBetween(monster->id, monsterid::kFirstHeroFigure, monsterid::kMiniBoss)) return;

    if (roll.isFavoured()) {
        roll.item.lineValue(2) = roll.dice.between(90, 149);
    } else {
        roll.item.lineValue(1) = monsterid::kWolf;
    }
}

void rollTreasureMap(const ItemRoll& roll) {
    if (const WorldObject* node = roll.player.worldObjects.pick(roll.dice.random())) {
        roll.item.line(1) = {prop::kReference, node->id};
    }
}

void rollAllySummon(const ItemRoll& roll) {
    roll.item.line(1) = {prop::kReference, roll.dice.upTo(raw(kHeroClasses.back()))};
    roll.item.line(2) = rollSummonLevel(roll.dice);
}

void rollSkillVolume(const ItemRoll& roll) {
    constexpr int kVolumes = 5;
    constexpr int kTopBookLevel = 150;
    constexpr IdRange kTopSkills[]{{334, 336}, {337, 340}, {341, 342}, {343, 345}, {346, 347}, {348, 350}, {351, 352}};

    roll.item.line(1) = {prop::kVolume, roll.dice.upTo(kVolumes)};
    roll.item.line(2) = {prop::kExperience, roll.dice.between(1, 50)};
    if (!roll.isBest()) return;

    const IdRange& skills = ofClass(kTopSkills, roll.hero().heroClass);
    // Splits the percentile evenly among the skills of the class. For 334 to 336 the share is 33,
    // so a throw of 50 gives 335. A throw of 99 would give 337, which is why the result is capped
    // at the last id.
    const int share = 100 / (skills.last - skills.first + 1);
    roll.item.line(3) = {prop::kBookGrade, kTopBookLevel};
    roll.item.line(4) = {prop::kSkill, std::min(skills.first + roll.dice.percentile() / share, skills.last)};
}

void rollChestKey(const ItemRoll& roll) {
    // The range runs one past the last faction. That extra number is no faction, so it stands for
    // the treasure map on the next line.
    const int map = roll.dice.between(mapid::kFirstFaction, mapid::kLastFaction + 1);
    roll.item.lineValue(1) = mapid::isFaction(map) ? map : mapid::kTreasure;
}

/// Whether a character who is not favoured forfeits a property stone of that grade.
bool forfeitsStoneGrade(const ItemRoll& roll, int grade) {
    const CharObject& character = roll.character();
    // Grades 1, 5 and 6 are never forfeited. Grade 4 is lost four times in five even by a
    // character with enough checks.
    switch (grade) {
        case 2: return character.lockId == 0 || roll.hero().level < 40 || character.checkCount < 5;
        case 3: return character.serverChecked;
        case 4: return character.checkCount < 5 || roll.dice.happens(0.8f);
        default: return false;
    }
}

void rollPropertyStone(const ItemRoll& roll) {
    constexpr Band<int> kGrades[]{{25, 1}, {45, 2}, {63, 3}, {78, 4}, {90, 5}, {100, 6}};
    constexpr int kFirstVouchedVersion = 595;

    int grade = roll.dice.choose(kGrades);
    // A forfeited grade falls straight to 1, not to the grade below.
    if (!roll.isFavoured() && forfeitsStoneGrade(roll, grade)) grade = 1;
    const bool unvouched = roll.character().dataVersion >= kFirstVouchedVersion && roll.character().ldsc <= 9;
    // This step applies to favoured characters too: 2 becomes 1 and 4 becomes 3. A grade already
    // forfeited is 1 by now and passes unchanged.
    if (unvouched && isOneOf(grade, 2, 4)) --grade;
    roll.item.line(2) = {prop::kOptionCount, grade};
}

/// The line that a set stone adds to the piece, with its top value.
OptionLine setStoneLine(const ItemObjectOpen& piece) {
    constexpr int kSpareSet = 27;
    switch (piece.kind) {
        case ItemKind::Weapon:
            if (piece.id == item::kSetBow) return {prop::kMasterDamageB, 10};
            return {piece.id == item::kSetVenomWeapon ? prop::kPoisonDamage : prop::kPhysicalDamage, 10};
        case ItemKind::Amulet: return {prop::kPowerStrikeDamage, 1};
        case ItemKind::Ring: return {prop::kHitRating, 5};
        case ItemKind::Shield: return {prop::kEvasion, 5};
        // Helmets are the one kind whose line depends on the set; weapons depend on the single
        // piece, and the other kinds have one line each.
        case ItemKind::Helmet:
            switch (piece.setId) {
                case item_set::kHalricTempest: return {prop::kPoisonDamage, 10};
                case item_set::kBastorIronclad: return {prop::kEarthDamage, 10};
                case item_set::kTarn: return {prop::kMasterDamageA, 10};
                case kSpareSet: return {prop::kMasterDamageB, 10};
                default: return {prop::kMaxHp, 15};
            }
        case ItemKind::Armour: return {prop::kToughness, 2};
        case ItemKind::Boots: return {prop::kMoveSpeed, 1};
        default: return {prop::kMaxHp, 10};
    }
}

/// The id of some piece of those sets; 0 when there is none.
int pickPieceOf(const ItemRoll& roll, IdRange sets) {
    std::vector<int> ids;
    for (const ItemObjectOpen& piece : roll.player.itemOpens) {
        // Pieces are drawn evenly, not sets, so a set with more pieces comes up more often.
        if (isBetween(piece.setId, sets.first, sets.last)) ids.push_back(piece.id);
    }
    return ids.empty() ? 0 : roll.dice.pick(ids);
}

void rollSetStone(const ItemRoll& roll) {
    constexpr IdRange kAllClassSets{6, 33};
    constexpr IdRange kClassSets[]{{6, 8}, {9, 12}, {13, 14}, {15, 17}, {18, 19}, {20, 22}, {23, 25}};
    constexpr Band<int> kOptionCounts[]{{38, 0}, {58, 1}, {74, 2}, {86, 3}, {96, 4}, {100, 5}};
    constexpr Band<int> kStars[]{{30, 0}, {50, 1}, {65, 2}, {77, 3}, {87, 4}, {95, 5}, {100, 6}};

    ItemObject& stone = roll.item;
    // A positive `extra` names the piece; otherwise it is drawn from all the sets, which include
    // those of the classes (6 to 25) and the ones after them.
    const int pieceId = roll.extra >= 1 ? roll.extra : pickPieceOf(roll, kAllClassSets);
    if (pieceId != 0) stone.line(1) = {prop::kItem, pieceId};
    if (const ItemObjectOpen* piece = roll.player.itemOpens.findUnlessNone(pieceId)) {
        const OptionLine top = setStoneLine(*piece);
        stone.line(3) = {top.code, roll.dice.upTo(top.value)};
    }
    stone.line(2) = {prop::kOptionCount, roll.grade >= 1 ? roll.grade : roll.dice.choose(kOptionCounts)};
    stone.lineValue(4) = roll.dice.choose(kStars);
    stone.lineValue(5) = pickPieceOf(roll, ofClass(kClassSets, roll.hero().heroClass));
    stone.lineValue(6) = roll.dice.percentile();
}

}  // namespace

void addUpc451_452(const ItemRoll& roll) {
    switch (roll.item.itemId) {
        case item::kBossSummon: return rollBossSummon(roll);
        case item::kTreasureMap: return rollTreasureMap(roll);
        case item::kAllySummon: return rollAllySummon(roll);
        case item::kSkillVolume: return rollSkillVolume(roll);
        default: return;
    }
}

void addUpc460_461(const ItemRoll& roll) {
    switch (roll.item.itemId) {
        case item::kChestKey: return rollChestKey(roll);
        case item::kPropertyStone: return rollPropertyStone(roll);
        case item::kSetStone: return rollSetStone(roll);
        default: return;
    }
}

}  // namespace velor
