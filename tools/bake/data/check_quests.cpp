/*
 * Checks that the quests and achievements can be played through as the tables describe them:
 * targets, maps and givers exist and fit together, and rewards have room in the bag. Quests are
 * examined in table order, because their numbering, levels and maps are judged against the rows
 * before them. Both tables share the reward check and pass it their own way of reading a reward
 * code and the number of free cells.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/achievements.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"

namespace velor {
namespace {

constexpr int kQuestCount = 24;
// A code above this base is an item id with the base added: 80111 means item 111. The base itself
// and lower codes are taken as plain ids.
constexpr int kBestRollBase = 80000;

// The free cells that a claim asks for. A reward that does not fit is lost.
constexpr int kQuestCells = 5;

int questRewardItem(int code) {
    return code > kBestRollBase ? code - kBestRollBase : code;
}

/// The two codes that depend on the class stand for the mage's item: no other class's is larger.
int achievementRewardItem(int code) {
    if (code == achievement::kClassArmourCode) return item::kMageRewardArmour;
    if (code == achievement::kClassWeaponCode) return item::kMageRewardStaff;
    return code;
}

void checkRewards(const GameTables& tables, const TableRow& row, int (*itemOf)(int code), int freeCells) {
    int cells = 0;
    for (const int code : row.integers("rewards")) {
        // An unknown item is reported by expect() and skipped, which is what makes the dereference
        // on the next line valid.
        if (!tables.expect(row, DataKind::Item, itemOf(code))) continue;
        const TableRow& reward = *tables.find(DataKind::Item, itemOf(code));
        if (reward.has("set")) row.fail("a set piece cannot be a reward");
        // Only areas are added up, not how the shapes fit. With five cells, a 2 x 2 and a 1 x 1
        // reward just pass, while a single 2 x 3 one is too large.
        cells += reward.integer("width") * reward.integer("height");
    }
    if (cells > freeCells)
        row.fail(fmt::format("the rewards cover {} cells, and only {} are sure to be free", cells, freeCells));
    if (row.integer("gold") < 0) row.fail("`gold` cannot be negative");
}

void checkHunt(const GameTables& tables, const TableRow& quest) {
    tables.expect(quest, DataKind::Monster, quest.integer("monster"));
    if (quest.integer("kills") < 1) quest.fail("`kills` must be 1 or more");
    if (quest.has("boss")) tables.expect(quest, DataKind::Monster, quest.integer("boss"));
    if (quest.has("item")) tables.expect(quest, DataKind::Item, quest.integer("item"));
    // The map's row is read below, so the check cannot go on without it.
    if (!tables.expect(quest, DataKind::World, quest.integer("map"))) return;

    const TableRow& map = *tables.find(DataKind::World, quest.integer("map"));
    const int type = map.integer("type");
    if ((type != maptype::kField && type != maptype::kUntimed) || !map.has("monster")) {
        quest.fail("a quest's monsters appear only on a field or an untimed map that has a monster");
    }
    if (quest.has("boss") && quest.integer("boss") == map.integer("monster")) {
        quest.fail("the boss is the map's own monster, so any kill would count");
    }
}

void checkGiver(const GameTables& tables, const TableRow& quest) {
    const int npc = quest.integer("npc");
    if (!tables.expect(quest, DataKind::Npc, npc)) return;
    // One other map is enough; the NPC may stand on the quest's own map as well.
    const auto standsElsewhere = [&](const TableRow& map) {
        return map.integer("id") != quest.integer("map") && std::ranges::count(map.integers("npcs"), npc) > 0;
    };
    if (!std::ranges::any_of(tables[DataKind::World], standsElsewhere)) {
        quest.fail("its NPC must stand on another map: the quest's monsters are called when its map is entered");
    }
}

void checkQuests(const GameTables& tables) {
    std::map<int, int> questOnMap;
    int count = 0;
    int level = 0;
    for (const TableRow& quest : tables[DataKind::Quest]) {
        // The expected number is the row's position, so after a gap the later rows fail too: with
        // 1, 2, 4, 5 both 4 and 5 are reported.
        if (quest.integer("id") != ++count) quest.fail("quests are numbered from 1, in order");
        if (quest.integer("level") < level) quest.fail("an earlier quest of a higher level hides this one");
        // The next row is compared with this one and not with the highest so far: of the levels
        // 10, 5, 7 only the 5 is reported.
        level = quest.integer("level");
        // try_emplace keeps the first quest on a map, so `first` names the one that any later
        // quest there collides with.
        const auto [first, isAlone] = questOnMap.try_emplace(quest.integer("map"), count);
        if (!isAlone) quest.fail(fmt::format("quest {} is on the same map, and takes all its kills", first->second));
        checkHunt(tables, quest);
        checkGiver(tables, quest);
        checkRewards(tables, quest, questRewardItem, kQuestCells);
    }
    // Together with the numbering above, this makes the ids run exactly from 1 to 24.
    if (count != kQuestCount) tables.fail(DataKind::Quest, fmt::format("the game needs {} quests", kQuestCount));
}

}  // namespace

void checkQuestsAndAchievements(const GameTables& tables) {
    checkQuests(tables);
    for (const TableRow& row : tables[DataKind::Achievement]) {
        // The room for rewards depends on the achievement, unlike the fixed number of cells for
        // quests.
        checkRewards(tables, row, achievementRewardItem, achievement::cellsToClaim(row.integer("id")));
        // The raw codes are searched here, before any translation into item ids.
        if (std::ranges::count(row.integers("rewards"), achievement::kForgedReward) > 0) {
            row.fail("this reward is the mark of edited data, and would lock the character out");
        }
    }
}

}  // namespace velor
