/*
 * Drags items between the bag, the worn gear, a second window and the ground, and checks that none
 * is lost, doubled or left with a stale seal. RandomDrags runs once for each entry of kNeighbours:
 * it opens the windows, makes seeded random drags, some of them disturbed, and after each one
 * rebuilds the expected cells from the items alone. It kills the process at the end of each life
 * and compares what comes back. The Throwing tests play single cases by hand: throwing away, an
 * item used up while held, and items that summon.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/smith_modes.h"
#include "core/widgets/bag_objects.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "rules/bag_grid.h"
#include "rules/wealth.h"
#include "save/save_game.h"
#include "scene/hero/hero_state.h"
#include "scene/windows/hero_windows.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/npc_windows.h"
#include "scene/windows/smith_windows.h"
#include "support/hero_journey.h"
#include "views/item_window.h"
#include "views/smith/events/exchanges.h"
#include "world/world.h"

namespace velor {
namespace {

// Gathers, depth first, the visible nodes of type Part below node, without node itself. A hidden
// child is skipped with everything inside it, so an icon in a hidden panel does not count.
template <class Part>
void collect(const Node& node, std::vector<const Part*>& found) {
    for (const auto& child : node.children()) {
        if (!child->visible()) continue;
        if (const auto* part = dynamic_cast<const Part*>(child.get())) found.push_back(part);
        collect(*child, found);
    }
}

/// A window that stands beside the bag.
struct Neighbour {
    const char* name;
    WindowTag tag;
    void (*open)(city&);
    Location location;
    int wanted;  ///< An item that it takes.
    Vec2 screen{800, 480};
};

void openFirstChest(city& scene) {
    openCube(scene, Location::FirstChest);
}

// The test framework finds this by its name and uses it to print the parameter; otherwise it would
// show the bytes of the struct.
void PrintTo(const Neighbour& neighbour, std::ostream* out) {
    *out << neighbour.name;
}

const Neighbour kNeighbours[]{
    {"Chest", WindowTag::Chest, openFirstChest, Location::FirstChest, item::kPlainAmulet},
    {"ChestOnATallScreen", WindowTag::Chest, openFirstChest, Location::FirstChest, item::kPlainAmulet, {800, 700}},
    {"Pet", WindowTag::Pet, openPet, Location::WornByPet, item::kPlainAmulet, {800, 600}},
    {"Smith", WindowTag::Smith, [](city& scene) { openSmithy0(scene, SmithMode::Upgrade, 1); }, Location::SmithPanel,
     item::kCraftStone},
    {"Exchange", WindowTag::EventExchange, [](city& scene) { openEvent(scene, Exchange::EventDraw, 1); },
     Location::EventPanel, item::kEventToken1},
    {"Sticks", WindowTag::LuckySticks, [](city& scene) { openXinXam(scene, 1); }, Location::LuckyStickPanel,
     item::kLuckyStick},
    {"HandIn", WindowTag::HandIn, openDatau, Location::HandInPanel, item::kPlainAmulet},
    {"Shop", WindowTag::Shop, [](city& scene) { openShop(scene, ShopKind::Potions); }, kSold.location,
     item::kPlainAmulet},
};

/// The bag with both equipment panels, and one more window.
class RandomDrags : public HeroJourney, public testing::WithParamInterface<Neighbour> {
protected:
    /// What an item is, wherever it lies: its id, count and rolls.
    using Census = std::multiset<std::array<int, 5>>;

    RandomDrags() : HeroJourney({.size = GetParam().screen}) {}

    void openAll() {
        cityBagCallback(scene());
        GetParam().open(scene());
        // The new window is waited for until it has moved past 130, so that the tap and the drags
        // do not work with positions that still change.
        driver.waitUntil([this] { return scene().child(GetParam().tag)->position().x > 130; }, 1);
        ASSERT_TRUE(play("tap @btheroexpand.png"));
    }

    /// The chest counts as its file has it.
    ItemList everything() const {
        ItemList items = std::get<ItemList>(game().saves().loadChest(Location::FirstChest));
        for (const ItemList* list : {&player().bagItems, &player().wornItems, &player().petItems}) {
            items.insert(items.end(), list->begin(), list->end());
        }
        return items;
    }

    /// With what has been sold.
    Census census() const {
        Census found;
        for (const ItemList& items : {everything(), sold}) {
            for (const ItemPtr& item : items) {
                found.insert({item->itemId, item->count, item->upgradeLevel, item->roll1, item->lineValue(1)});
            }
        }
        return found;
    }

    /// Those of the player's own items.
    std::vector<const BagItemObject*> icons() const {
        std::vector<const BagItemObject*> found;
        // The shop's wares would be found as icons too, so only the bag is searched when the shop
        // stands beside it.
        collect(GetParam().tag == WindowTag::Shop ? *scene().child(WindowTag::Bag) : scene(), found);
        return found;
    }

    /// Every item is sealed and has one icon, none overlaps another, and the bag's cells are those under its items.
    void expectOrder() const {
        std::array<bool, bag::kCells> bagCells{};
        // 88 cells are the 8 x 11 of a chest, the largest grid that gridOf returns. One array does
        // for all places outside the bag, because a test has just one window beside it.
        std::array<bool, 88> otherCells{};
        std::set<std::pair<Location, int>> slots;
        const ItemList items = everything();
        for (const ItemPtr& item : items) {
            ASSERT_TRUE(game().isSealed(*item));
            if (isOneOf(item->itemLocation, Location::WornByHero, Location::WornByPet)) {
                // Worn items have one slot each instead of cells, so a second item in the same
                // slot fails at the insert.
                ASSERT_TRUE(slots.emplace(item->itemLocation, item->cell).second);
                continue;
            }
            // An item laid into a panel stays in bagItems and is told apart by itemLocation, which
            // is why the grid is chosen for each item.
            const bool inBag = item->itemLocation == Location::Bag;
            const Grid grid = inBag ? kBagGrid : gridOf(item->itemLocation);
            const std::span<bool> cells = inBag ? std::span<bool>(bagCells) : otherCells;
            const ItemObjectOpen& definition = *player().itemOpens.find(item->itemId);
            // The order matters: fits has to see the cells before this item is marked, or every
            // item would collide with itself. An overlap shows as cells that an earlier item took.
            ASSERT_TRUE(grid.fits(cells, item->cell, definition));
            grid.mark(cells, item->cell, definition, true);
        }
        ASSERT_EQ(slots.size(), player().wornItems.size() + player().petItems.size());
        ASSERT_EQ(bagCells, player().bagCells);
        ASSERT_EQ(icons().size(), items.size());
        ASSERT_EQ(hero().tp, wealthScore(player()));
        ASSERT_TRUE(game().isCharacterSealed());
    }

    static Grid gridOf(Location location) {
        if (isChest(location)) return {8, 11};
        return {isOneOf(location, Location::SmithPanel, Location::EventPanel) ? 6 : 5, 4};
    }

    template <class Part>
    const Part& anyOf(const std::vector<const Part*>& parts) {
        return *parts[static_cast<std::size_t>(dice.below(static_cast<int>(parts.size())))];
    }

    /// The shop is chosen seldom, so that something is left to drag.
    const Node& anyWindow() {
        return *scene().child(dice.chance(GetParam().tag == WindowTag::Shop ? 3 : 50) ? GetParam().tag
                                                                                      : WindowTag::Bag);
    }

    Vec2 anywhereOn(const Node& node) {
        const float x = dice.unit();
        return driver.toDesign(node.toWindow(node.size() * Vec2{x, dice.unit()}));
    }

    /// On a cell or a slot, and so on no button.
    Vec2 anyBox() {
        std::vector<const BagBoxObject*> boxes;
        collect(anyWindow(), boxes);
        return anywhereOn(anyOf(boxes));
    }

    void dragSomething() {
        const BagItemObject& icon = anyOf(icons());
        // Without its pet the pet's window would close.
        if (GetParam().tag == WindowTag::Pet && icon.idrd == findWornPet(player())->idrd) return;
        const Vec2 from = driver.toDesign(icon.toWindow(icon.size() / 2.0f));
        const Vec2 to = dice.chance(80) ? anyBox() : anywhereOn(anyWindow());
        lift(from, from + Vec2{10, 0});
        // On average seventeen drags in twenty end normally. One is cancelled, one has a second
        // finger tap on a box while the first still holds the item, and one loses a window before
        // the finger lets go; openAll then brings both windows back for the next drag.
        switch (dice.below(20)) {
            case 0: return driver.touch(TouchPhase::Cancelled, to);
            case 1: {
                const Vec2 second = anyBox();
                driver.touch(TouchPhase::Began, second, 1);
                driver.touch(TouchPhase::Ended, second, 1);
                break;
            }
            case 2:
                scene().windows().dismiss(dice.chance(50) ? WindowTag::Bag : GetParam().tag);
                driver.touch(TouchPhase::Ended, to);
                return openAll();
            default: break;
        }
        driver.touch(TouchPhase::Ended, to);
    }

    /// Gold changes by the price of what was sold, and in no other way.
    void dragAndKeepBooks() {
        // The list keeps the items alive after they are sold and have left the player's lists, so
        // their new location and price can still be read.
        const ItemList before = everything();
        int gold = character().gold;
        dragSomething();
        driver.step();
        for (const ItemPtr& item : before) {
            used.insert(item->itemLocation);
            if (item->itemLocation != kSold.location) continue;
            sold.push_back(item);
            gold += item->price;
        }
        EXPECT_EQ(character().gold, gold);
    }

    SeededRandom dice{7};
    ItemList sold;
    std::set<Location> used;
};

TEST_P(RandomDrags, KeepEveryItemAndEveryCheckValueEvenWhenTheProcessDies) {
    ASSERT_TRUE(startEmpty());
    promote(0, 2);
    wearPet(30, {});
    updateTaiphu(scene());
    for (const int id : {item::kWings1A, item::kStarterSword, item::kStarterStaff, item::kPlainArmour,
                         item::kPlainShield, item::kManual, item::kPet, item::kMount}) {
        give(id);
    }
    // Gives four kinds in turn until no cell is free, so every fourth item is the one that the
    // neighbour takes.
    for (int i = 0; freeBagCells(player()) > 0; ++i) {
        give(std::array{item::kFirstResistRing, item::kFirstCharm, item::kLargeMixedPotion, GetParam().wanted}[i % 4]);
    }
    game().saveAll();
    const Census owned = census();

    // Three lives of 120 drags each. The full save at drag 60 is followed by 59 more drags before
    // the kill, and the census after the restart has to match all the same: what those drags
    // moved, wore or sold must have been saved as it happened.
    for (int life = 0; life < 3; ++life) {
        openAll();
        for (int drag = 0; drag < 120; ++drag) {
            dragAndKeepBooks();
            ASSERT_NO_FATAL_FAILURE(expectOrder()) << "life " << life << ", drag " << drag;
            ASSERT_EQ(census(), owned) << "life " << life << ", drag " << drag;
            if (drag == 60) game().saveAll();
        }
        driver.kill();
        ASSERT_TRUE(restart());
        ASSERT_EQ(census(), owned);
    }
    // The set must match exactly: the random drags did reach the neighbour's place and the worn
    // gear, and nothing ended up anywhere else.
    EXPECT_THAT(used, testing::UnorderedElementsAre(Location::Bag, Location::WornByHero, GetParam().location));
}

INSTANTIATE_TEST_SUITE_P(Beside, RandomDrags, testing::ValuesIn(kNeighbours));

using Throwing = InventoryJourney;

TEST_F(Throwing, LaysABagItemOnTheGroundUnlessItIsBoundOrASecondFingerLetsGo) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr bound = give(item::kPlainArmour);
    bound->noRequirements = true;
    game().reseal(*bound);
    const ItemPtr ring = give(item::kFirstResistRing);
    ASSERT_TRUE(openBag());
    const auto& drops = scene().world().drops.all();

    dragFromBag(*bound, kGround);
    EXPECT_TRUE(driver.sees("cannot be thrown away"));
    driver.drag(kWeaponSlot, kGround);
    dragFromBag(*ring, {760, 100});
    // The second finger lets go first and ends the drag, so the ring is not thrown, and neither is
    // it when the first finger follows.
    lift(bagCell(ring->cell), kGround);
    driver.touch(TouchPhase::Began, kGround, 1);
    driver.touch(TouchPhase::Ended, kGround, 1);
    driver.touch(TouchPhase::Ended, kGround);
    EXPECT_THAT(drops, testing::IsEmpty());

    dragFromBag(*ring, kGround);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops.front().item, ring);
    EXPECT_EQ(player().bagItems, ItemList{bound});
    EXPECT_EQ(freeBagCells(player()), 44);
}

TEST_F(Throwing, AnItemThatIsUsedUpUnderTheFingerDoesNotComeBack) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr potion = give(item::kSmallHpPotion);
    openCube(scene(), Location::FirstChest);
    // The potion is used while the finger still holds it. Releasing it over the chest must neither
    // store it there nor mark bag cells again.
    lift(bagCell(potion->cell), chestCell(0));
    scene().useConsumable(potion);
    driver.touch(TouchPhase::Ended, chestCell(0));
    EXPECT_THAT(std::get<ItemList>(game().saves().loadChest(Location::FirstChest)), testing::IsEmpty());
    EXPECT_EQ(freeBagCells(player()), bag::kCells);
}

TEST_F(Throwing, ASummoningItemIsUsedUpOnlyWhereItWorks) {
    ASSERT_TRUE(startEmpty());
    World& world = scene().world();
    // Throws the item on the ground and returns true if it was used up there, false if it lies
    // there as a drop. Enemies, allies and portals are counted together, so one helper serves all
    // the items; the sum must rise by 1 when the item was used up and stay as it was otherwise.
    const auto summonsWith = [&](int itemId, int subject = 0) {
        const ItemPtr item = give(itemId);
        if (subject != 0) item->lineValue(1) = subject;
        game().reseal(*item);
        cityBagCallback(scene());
        const auto standing = [&] {
            return world.map.enemies.size() + world.map.allies.size() + world.map.portals.size();
        };
        const std::size_t before = standing();
        lift(bagCell(item->cell), kGround);
        driver.touch(TouchPhase::Ended, kGround);
        const bool liesThere = !world.drops.all().empty() && world.drops.all().back().item == item;
        EXPECT_EQ(standing(), before + (liesThere ? 0 : 1));
        EXPECT_THAT(player().bagItems, testing::IsEmpty());
        return !liesThere;
    };

    EXPECT_FALSE(summonsWith(item::kTreasureMap, mapid::kForestTown));
    EXPECT_TRUE(summonsWith(item::kTreasureMap, mapid::kMainTown));
    EXPECT_TRUE(summonsWith(item::kBossSummon));
    EXPECT_FALSE(summonsWith(item::kBossSummon, 9876)) << "there is no such monster";
    driver.takeProblems();
    while (world.map.allies.size() < 5) ASSERT_TRUE(summonsWith(item::kAllySummon));
    // Five allies are the limit, so one more item stays on the ground.
    EXPECT_FALSE(summonsWith(item::kAllySummon));

    world.goTo(mapid::kMirror);
    EXPECT_FALSE(summonsWith(item::kBossSummon));
    EXPECT_FALSE(summonsWith(item::kAllySummon));
}

}  // namespace
}  // namespace velor
