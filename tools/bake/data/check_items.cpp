/*
 * Validates the item table in three passes: each row by itself, then the sets as groups of rows,
 * then whether each class finds gear of each kind at the levels on offer. A fault is pinned on a
 * row where one is to blame and on the table otherwise. Checking goes on after most faults, so one
 * run can report many.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "bake/data/data_checks.h"
#include "bake/data/game_tables.h"
#include "core/ids/heroes.h"
#include "core/ids/items.h"

namespace velor {
namespace {

// 2147 * 999999 = 2146997853 still fits a signed 32-bit integer, while 2148 * 999999 = 2147997852
// does not.
constexpr int kHighestItemId = 2147;  // An instance id is drawn below id * 999999.
constexpr int kHighestSetPrice = 1000;
constexpr int kHighestShopLevel = 10;

// The number is cast without a range check, so a value that names no kind gets through; checkItem
// turns away those below Weapon.
ItemKind kindOf(const TableRow& row) {
    return static_cast<ItemKind>(row.integer("kind"));
}

/// The room in the item's slot, as columns and rows. Everything that has no slot is one cell.
std::pair<int, int> largestFootprint(ItemKind kind) {
    using enum ItemKind;
    switch (kind) {
        case Weapon:
        case Shield:
        case Armour: return {2, 3};
        case Wings: return {3, 2};
        case OptionTalisman:
        case SkillTalisman:
        case Companion:
        case Pet:
        case Manual: return {2, 2};
        // Body armour has its own case above, so isArmour() only decides for the remaining pieces
        // here.
        default: return isArmour(kind) ? std::pair{2, 2} : std::pair{1, 1};
    }
}

// Icons that can be held form two separate runs, weapons and then shields and orbs, both with
// their ends included.
bool hasGrip(int icon) {
    constexpr int kLastWeaponIcon = 144;
    return (icon >= item::kStarterStaff && icon <= kLastWeaponIcon) ||
           (icon >= item::kPlainShield && icon <= item::kSummonerOrb);
}

// `classes` is a string of digits, one for each class: "135" admits classes 1, 3 and 5. A row
// without the column's value is open to all. Searching for one character works only while class
// numbers have a single digit.
bool admits(const TableRow& row, HeroClass heroClass) {
    return !row.has("classes") ||
           row.text("classes").find(static_cast<char>('0' + static_cast<int>(heroClass))) != std::string::npos;
}

void checkItem(const GameTables& tables, const TableRow& row) {
    const int id = row.integer("id");
    const ItemKind kind = kindOf(row);
    if (id > kHighestItemId) row.fail(fmt::format("an item's id is at most {}", kHighestItemId));
    // The row is given up here, because the footprint and the checks below depend on the kind.
    if (kind < ItemKind::Weapon) return row.fail("the item has no kind");

    const auto [columns, rows] = largestFootprint(kind);
    const int width = row.integer("width");
    const int height = row.integer("height");
    if (width < 1 || height < 1 || width > columns || height > rows) {
        row.fail(fmt::format("an item of this kind covers from 1 x 1 to {} x {} cells", columns, rows));
    }

    const std::string& classes = row.text("classes");
    // An empty text passes both conditions, which is how an item for all classes is written.
    if (classes.size() > 3 || classes.find_first_not_of("1234567") != std::string::npos) {
        row.fail("`classes` is up to three digits from 1 to 7");
    }
    // Without an icon the item's own id stands in, and the row it names must exist in the item
    // table.
    const int icon = row.integer("icon", id);
    tables.expect(row, DataKind::Item, icon);
    if ((kind == ItemKind::Weapon || kind == ItemKind::Shield) && !hasGrip(icon)) {
        row.fail(fmt::format("icon {} has no grip, so it cannot be held", icon));
    }
    if (kind == ItemKind::Consumable && row.integer("level") < 1) row.fail("at level 0 it cannot be bought");
    // A quest item's id carries its quest: the distance from the base is the quest's number.
    if (kind == ItemKind::Quest) tables.expect(row, DataKind::Quest, id - item::kQuestItemBase);
}

/// The pieces that make the set full for the stat engine; 0 for a set that it does not know.
int fullSetSize(int set) {
    using namespace item_set;
    constexpr std::array kSetsOfFour{kSethra,         kOndel,         kKorrWyrm,       kSavageWyrm,     kLirenWarden,
                                     kDravosTempest,  kHalricTempest, kPyrrenIronclad, kBastorIronclad, kVeyraEmberveil,
                                     kNyssaEmberveil, kTarn,          kGrell};
    if (set == kTorvin) return 2;
    if (set == kBrand) return 3;
    if (set == kFaelinWarden) return 5;
    return std::ranges::count(kSetsOfFour, set) > 0 ? 4 : 0;
}

void checkSets(const Table& items) {
    std::map<int, std::vector<const TableRow*>> members;
    for (const TableRow& row : items) {
        const int set = row.integer("set");
        if (set == 0) continue;
        // The map is ordered, so rbegin() holds the highest set seen so far. In the order 3, 3, 5,
        // 4 the last row fails. Rows without a set were skipped above and do not disturb the
        // order.
        if (!members.empty() && set < members.rbegin()->first) row.fail("sets stand together, in rising order");
        // The pointers refer to rows of `items`, so the table has to outlive `members`.
        members[set].push_back(&row);
        const int price = row.integer("marker");
        if (price < 1 || price > kHighestSetPrice) row.fail("a set piece's `marker` is its price, from 1 to 1000");
        if (!isGear(kindOf(row))) row.fail("only weapons, jewellery and armour belong to sets");
    }
    for (const auto& [set, rows] : members) {
        // A set that fullSetSize() does not know has the size 0 and at least one row here, so it
        // is reported too.
        if (std::ssize(rows) == fullSetSize(set)) continue;
        rows.front()->fail(
            fmt::format("set {} has {} pieces, and its bonuses count {}", set, rows.size(), fullSetSize(set)));
    }
}

/// Whatever the class and the slot, the shops and each grade of drops have something to offer.
void checkCoverage(const GameTables& tables) {
    // The first band is a range, and one fitting item anywhere in it will do; the other three each
    // stand for a single level.
    const std::array<std::pair<int, int>, 4> bands{{{1, kHighestShopLevel},
                                                    {item_level::kCommonMax, item_level::kCommonMax},
                                                    {item_level::kFine, item_level::kFine},
                                                    {item_level::kSocketed, item_level::kSocketed}}};
    for (const HeroClass heroClass : kHeroClasses) {
        // The loop ends at the first kind that is not gear, so the gear kinds have to be numbered
        // from 1 without a gap.
        for (int kind = 1; isGear(static_cast<ItemKind>(kind)); ++kind) {
            for (const auto& band : bands) {
                const auto suits = [&](const TableRow& row) {
                    const int level = row.integer("level");
                    // Set pieces do not count, so a slot that only sets could fill is still
                    // reported as empty.
                    return row.integer("kind") == kind && level >= band.first && level <= band.second &&
                           !row.has("set") && admits(row, heroClass);
                };
                if (std::ranges::any_of(tables[DataKind::Item], suits)) continue;
                tables.fail(DataKind::Item, fmt::format("class {} has no item of kind {} at levels {} to {}",
                                                        static_cast<int>(heroClass), kind, band.first, band.second));
            }
        }
    }
}

}  // namespace

void checkItems(const GameTables& tables) {
    for (const TableRow& row : tables[DataKind::Item]) checkItem(tables, row);
    checkSets(tables[DataKind::Item]);
    checkCoverage(tables);
}

}  // namespace velor
