/*
 * Reads the skills that mounts and relics carry, and appends granted skills to the learned ones.
 * On such a line the code is the skill id and the value its level, held to at most 10; an id below
 * the lowest allowed gives no skill. Reading and appending are separate, so the caller decides
 * whether a grant is used.
 */
#include "rules/stats/granted_skills.h"

#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/mounts.h"
#include "core/ids/skills.h"
#include "core/player_class.h"

namespace velor {
namespace {

constexpr int kRelicSkillLine = 2;
constexpr int kMaxGrantedLevel = 10;

std::optional<SkillGrant> grantOf(const OptionLine& line, int lowestSkillId) {
    if (line.code < lowestSkillId) return std::nullopt;
    return SkillGrant{line.code, std::min(line.value, kMaxGrantedLevel)};
}

}  // namespace

void addSkillTo(PlayerClass& player, SkillGrant grant) {
    player.learnedSkills.push_back(std::make_shared<SkillObject>(
        SkillObject{.skillId = grant.skillId, .level = grant.level, .ck = SkillObject::kUnsealed}));
}

std::optional<SkillGrant> wearCompanion(PlayerClass& player, const ItemObject& item) {
    if (item.itemId != item::kMount) {
        // Other companions are told apart by item id alone, and leave the character's mountKind as
        // it was.
        player.mountLineValue = item.itemId - mount::kCompanionKindOffset;
        return std::nullopt;
    }
    player.mountLineValue = item.lineCode(mount::kKindLine);
    player.currentChar->mountKind = item.lineValue(mount::kKindLine);
    return grantOf(item.line(mount::kSkillLine), 1);
}

std::optional<SkillGrant> relicSkill(const ItemObject& relic) {
    return grantOf(relic.line(kRelicSkillLine), skill::kFirstRelicSkill);
}

}  // namespace velor
