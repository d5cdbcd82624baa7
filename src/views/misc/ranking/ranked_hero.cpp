/*
 * Turns the two encoded strings of a leaderboard entry into the hero's skills and worn items.
 * Records are filtered against the player's definitions, and then the option lines of each kept
 * item raise the skills that were kept, so the skills must be decoded before any item is applied.
 * The lists hold new objects, which may be changed without touching the player's own.
 */
#include "views/misc/ranking/ranked_hero.h"

#include <algorithm>
#include <cstdint>

#include "core/ids/properties.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "engine/numbers.h"
#include "save/item_records.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor {
namespace {

constexpr int kLinesWithSkillLevels = 6;

SkillObject* findSkill(const SkillList& skills, int skillId) {
    const auto found = std::ranges::find(skills, skillId, &SkillObject::skillId);
    // The list still owns the skill; null means that it holds none with that id.
    return found == skills.end() ? nullptr : found->get();
}

SkillList decodeSkills(const SaveForm& file, const PlayerClass& player) {
    SkillList skills;
    for (const pugi::xml_node record : file.records()) {
        const SkillObject skill = readSkillNode(record);
        // Without repeats, no file can hold more skills than the game has.
        if (!player.skillOpens.contains(skill.skillId) || findSkill(skills, skill.skillId)) continue;
        skills.push_back(std::make_shared<SkillObject>(skill));
    }
    return skills;
}

ItemList decodeItems(const SaveForm& file, const PlayerClass& player, int heroClass) {
    ItemList items;
    for (const pugi::xml_node record : file.records()) {
        ItemObject item = readItemNode(record);
        const ItemObjectOpen* definition = player.itemOpens.findForeign(item.itemId);
        if (!definition || item.itemLocation != Location::WornByHero) continue;
        // A value below 1 suits any class, whereas 2 passes for a hero of class 2 only.
        if (definition->classDigits >= 1 && definition->classDigits != heroClass) continue;

        // Others are not shown these.
        item.count = 0;
        item.soulCode = 0;
        item.noRequirements = false;
        item.ck4 = 0;
        items.push_back(std::make_shared<ItemObject>(item));
    }
    return items;
}

/// Keeps both the bonus and the total level within an int.
void addBonusLevels(SkillObject& skill, int levels) {
    // Summed in 64 bits, as an int could overflow before it is limited.
    const int bonus = saturate(std::int64_t{skill.bonusLevel} + levels);
    // With level 20 and a bonus of 2147483647 the total is held at 2147483647, which leaves a
    // bonus of 2147483627.
    skill.bonusLevel = saturate(std::int64_t{skill.level} + bonus) - skill.level;
}

void grantSkillLevels(const ItemObject& item, const SkillList& skills) {
    for (int number = 1; number <= kLinesWithSkillLevels; ++number) {
        const OptionLine& line = item.line(number);
        if (line.code <= prop::kSkillLineBase) continue;
        // An item does not teach a skill: one missing from the list is passed over. Several lines
        // for the same skill add up.
        if (SkillObject* skill = findSkill(skills, prop::skillOfLine(line.code))) addBonusLevels(*skill, line.value);
    }
}

}  // namespace

RankedHero decodeRankedHero(const RankObjectOpen& entry, const PlayerClass& player) {
    RankedHero hero{decodeSkills(SaveForm::decode(entry.skills, player.saveKey), player),
                    decodeItems(SaveForm::decode(entry.items, player.saveKey), player, entry.heroClass)};
    for (const ItemPtr& item : hero.items) grantSkillLevels(*item, hero.skills);
    return hero;
}

}  // namespace velor
