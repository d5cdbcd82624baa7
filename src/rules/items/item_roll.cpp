/*
 * Gathers candidate skills as pointers into the player's definitions, then draws winners from that
 * pool by chance.
 */
#include "rules/items/item_roll.h"

#include "core/definitions/static_checks.h"

namespace velor {

SkillPool ItemRoll::skillsWhere(const std::function<bool(const SkillObjectOpen&)>& passes) const {
    SkillPool pool;
    for (const SkillObjectOpen& skill : player.skillOpens) {
        if (isSealed(skill) && passes(skill)) pool.push_back(&skill);
    }
    return pool;
}

std::vector<int> ItemRoll::winSkills(SkillPool& pool, int attempts, bool (*isRare)(const SkillObjectOpen&)) const {
    std::vector<int> won;
    for (int attempt = 0; attempt < attempts && !pool.empty(); ++attempt) {
        if (dice.happens(0.2f)) continue;
        const SkillObjectOpen* skill = dice.pick(pool);
        // Attempts that came to nothing count too, so a rare skill can be the first one won, from
        // the second attempt on. A favoured character skips the later test.
        if (isRare(*skill) && (attempt == 0 || !(isFavoured() || dice.reaches(0.6f)))) continue;
        won.push_back(skill->id);
        std::erase(pool, skill);
    }
    return won;
}

}  // namespace velor
