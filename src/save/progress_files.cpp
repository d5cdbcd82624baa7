// The files that hold progress: skills, achievements, and quests with the world nodes.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/ids/maps.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "save/attributes.h"
#include "save/character_files.h"
#include "save/check_values.h"
#include "save/file_check.h"
#include "save/item_records.h"

namespace velor {
namespace {

// Quests and world nodes share a file but have separate ids, so the record name tells them apart.
constexpr const char* kNodeRecord = "b";

/// The definition of a skill that is saved with this hero; null for those of other classes and those from items.
const SkillObjectOpen* savedSkill(const PlayerClass& player, int skillId) {
    // The writer and the reader of the skill file both filter through this function. If they
    // differed, their sums would cover different skills and the file would be refused.
    const SkillObjectOpen* skill = player.skillOpens.findForeign(skillId);
    if (!skill) return nullptr;
    const bool isOwn =
        skill->classCode == class_code::kMaster || class_code::belongsTo(skill->classCode, player.hero().heroClass);
    return isOwn ? skill : nullptr;
}

FileRefusal tooManySkillLevels(const PlayerClass& player, std::string_view prefix, std::int64_t levels) {
    FileRefusal refusal = invalidData(player, prefix);
    // Here the refusal's `kind` carries the level total that went over the limit.
    refusal.kind = static_cast<int>(levels);
    return refusal;
}

// Serves both directions: `field` is an AttributeWriter when saving and an AttributeReader when
// loading, so the attribute names cannot drift apart. The same goes for the two functions below.
void achievementFields(auto& achievement, auto field) {
    field("isok", achievement.isDone);
    field("isget", achievement.isTaken);
    field("ck", achievement.staticCk);
}

void questFields(auto& quest, auto field) {
    field("st", quest.step);
    field("cmq", quest.killCount);
    field("ck", quest.staticCk);
}

void nodeFields(auto& node, auto field) {
    field("o", node.opened);
    field("c", node.campaignScore);
    field("t", node.campaignCount);
    field("cd", node.worldCk);
}

// Writes the id itself and returns a writer on the same record for the remaining fields.
AttributeWriter startRecord(pugi::xml_node record, const char* idKey, int id) {
    record.append_attribute(idKey) = id;
    return {record};
}

/// The records that name a row of `table` by their `idKey`, each with its row. The others are passed over.
template <class Row>
std::vector<std::pair<Row*, AttributeReader>> namedRows(auto records, const char* idKey, DefinitionTable<Row>& table) {
    std::vector<std::pair<Row*, AttributeReader>> rows;
    for (const pugi::xml_node record : records) {
        // The pointers lead into the player's own table, so reading the fields changes it
        // directly. A row that the file does not name keeps its values and adds nothing to the
        // sum, which lets an older file still match after the table has grown.
        if (Row* row = table.findForeign(record.attribute(idKey).as_int()))
            rows.emplace_back(row, AttributeReader{record});
    }
    return rows;
}

// Compares owner, total and counter term in one go, for files whose refusal does not say which of
// them was wrong.
bool holds(const SaveForm& file, FileKind kind, const PlayerClass& player, CheckValue sum) {
    return FileCheck::read(kind, file) == FileCheck::of(kind, *player.currentChar, sum);
}

}  // namespace

SaveForm writeSkillFile(const PlayerClass& player) {
    SaveForm file;
    CheckValue sum = 0;
    for (const SkillPtr& skill : player.learnedSkills) {
        // Skills from items or of other classes are neither written nor summed.
        if (!savedSkill(player, skill->skillId)) continue;
        getSkillNode(file.root(), *skill);
        sum += skill->ck;
    }
    FileCheck::of(FileKind::Skills, *player.currentChar, sum).appendTo(FileKind::Skills, file);
    return file;
}

FileVerdict readSkillFile(const SaveForm& file, PlayerClass& player) {
    const CharObject& character = *player.currentChar;
    CheckValue sum = 0;
    // Wide enough that adding up large levels from a file cannot overflow.
    std::int64_t classLevels = 0;
    std::int64_t masterLevels = 0;
    for (const pugi::xml_node record : file.records()) {
        const SkillObject skill = readSkillNode(record);
        const SkillObjectOpen* definition = savedSkill(player, skill.skillId);
        if (!definition) continue;
        // Refused before it is added, since a level this low would pull the sum down and make room
        // for levels that are too high.
        if (skill.level < SkillObject::kLocked) return invalidData(player, fmt::format("[{}] ", definition->name));
        (definition->classCode == class_code::kMaster ? masterLevels : classLevels) += skill.level;
        // The check value is computed afresh; the one stored in the record does not count towards
        // the sum.
        sum += getSkillCk(skill, character);
        player.learnedSkills.push_back(std::make_shared<SkillObject>(skill));
    }
    // Class skills are limited by the hero's level and master skills by the resets. At level 30,
    // class skills of 12 and 19 add up to 31 and are refused with `kind` 31.
    if (classLevels > character.hero.level) return tooManySkillLevels(player, "[SK010] ", classLevels);
    if (masterLevels > character.hero.resets) return tooManySkillLevels(player, "[SK011] ", masterLevels);
    return verifyFileCheck(FileCheck::read(FileKind::Skills, file), FileCheck::of(FileKind::Skills, character, sum),
                           "DATASK", player);
}

SaveForm writeAchievementFile(const PlayerClass& player) {
    SaveForm file;
    CheckValue sum = 0;
    for (const ArchiObjectOpen& achievement : player.archiOpens) {
        achievementFields(achievement, startRecord(file.append(), "id", achievement.id));
        sum += achievement.staticCk;
    }
    FileCheck::of(FileKind::Achievements, *player.currentChar, sum).appendTo(FileKind::Achievements, file);
    return file;
}

FileVerdict readAchievementFile(const SaveForm& file, PlayerClass& player) {
    CheckValue sum = 0;
    int taken = 0;
    for (const auto& [achievement, fields] : namedRows(file.records(), "id", player.archiOpens)) {
        achievementFields(*achievement, fields);
        // Reading the fields has replaced `staticCk` with the stored value, so the sum takes a
        // fresh one from the values just read.
        sum += getStaticCk(*achievement);
        if (achievement->isTaken) ++taken;
    }
    // The file must agree with its closing record and also with the character: three rewards taken
    // require `cah` to be exactly 3 * kCahPerClaim. By this point the table already holds the
    // file's values, even if they are refused.
    if (holds(file, FileKind::Achievements, player, sum) &&
        player.currentChar->cah == taken * CharObject::kCahPerClaim) {
        return std::nullopt;
    }
    return invalidData(player, fmt::format("[{}] ", player.getText(Text::Achievements)));
}

SaveForm writeQuestFile(const PlayerClass& player) {
    SaveForm file;
    CheckValue sum = 0;
    for (const QuestObjectOpen& quest : player.questOpens) {
        questFields(quest, startRecord(file.append(), "id", quest.id));
        sum += quest.staticCk;
    }
    // Nodes add to the same sum as the quests, so one closing record covers both.
    for (const WorldObject& node : player.worldObjects) {
        nodeFields(node, startRecord(file.append(kNodeRecord), "i", node.id));
        sum += node.worldCk;
    }
    FileCheck::of(FileKind::Quests, *player.currentChar, sum).appendTo(FileKind::Quests, file);
    return file;
}

FileVerdict readQuestFile(const SaveForm& file, PlayerClass& player) {
    CheckValue sum = 0;
    int completed = 0;
    for (const auto& [quest, fields] : namedRows(file.records(), "id", player.questOpens)) {
        questFields(*quest, fields);
        sum += getStaticCk(*quest);
        // Only quests at the completed step count towards `cqt`; one under way adds nothing.
        if (quest->step == QuestObjectOpen::kCompletedStep) ++completed;
    }
    for (const auto& [node, fields] : namedRows(file.records(kNodeRecord), "i", player.worldObjects)) {
        nodeFields(*node, fields);
        sum += getWorldCk(*node);
    }
    // As with achievements, the character's own tally has to match what the file shows, here
    // kCqtPerQuest for each completed quest.
    if (holds(file, FileKind::Quests, player, sum) && player.currentChar->cqt == completed * CharObject::kCqtPerQuest) {
        return std::nullopt;
    }
    return invalidData(player);
}

void resetProgress(PlayerClass& player, Achievements achievements) {
    for (ArchiObjectOpen& achievement : player.archiOpens) {
        // Resealing would give a row with a broken seal a valid check value, so such a row is left
        // as it stands.
        if (!isSealed(achievement)) continue;
        // Closed sets both flags, which leaves no reward to claim; otherwise both are cleared and
        // the achievement can be earned again.
        achievement.isDone = achievement.isTaken = achievements == Achievements::Closed;
        reseal(achievement);
    }
    for (QuestObjectOpen& quest : player.questOpens) {
        if (!isSealed(quest)) continue;
        quest.step = QuestObjectOpen::kFirstStep;
        quest.killCount = 0;
        // Has to follow the changes, because the check value covers the new state.
        reseal(quest);
    }
    for (WorldObject& node : player.worldObjects) {
        // Nodes are reset whatever their seal, and only those of type kMainTown start out open.
        node.opened = node.nodeType == maptype::kMainTown;
        node.campaignCount = node.campaignScore = 0;
        reseal(node);
    }
}

}  // namespace velor
