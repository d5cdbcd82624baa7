#include <gmock/gmock.h>

#include <set>

#include "core/ids/items.h"
#include "core/widgets/bag_objects.h"
#include "engine/random.h"
#include "rules/bag_grid.h"
#include "save/save_game.h"
#include "scene/windows/inventory_windows.h"
#include "support/inventory_journey.h"
#include "world/world.h"

namespace velor {
namespace {

void collectIcons(const Node& node, std::vector<Vec2>& found) {
    for (const auto& child : node.children()) {
        if (!child->visible()) continue;
        if (dynamic_cast<const BagItemObject*>(child.get())) found.push_back(child->toWindow(child->size() / 2.0f));
        collectIcons(*child, found);
    }
}

/// Bag, equipment and chest, all open, on a screen of the given size.
class RandomDrags : public InventoryJourney, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// What an item is, wherever it lies: its id, count and rolls.
    using Census = std::multiset<std::array<int, 5>>;

    RandomDrags() : InventoryJourney({.size = Vec2(GetParam().first, GetParam().second)}) {}

    void openAll() {
        openCube(scene(), Location::FirstChest);
        ASSERT_TRUE(play("tap @btheroexpand.png"));
    }

    /// The chest counts as its file has it.
    ItemList everything() const {
        ItemList items = std::get<ItemList>(game().saves().loadChest(Location::FirstChest));
        for (const ItemList* list : {&player().bagItems, &player().wornItems}) {
            items.insert(items.end(), list->begin(), list->end());
        }
        return items;
    }

    Census census() const {
        Census found;
        for (const ItemPtr& item : everything()) {
            found.insert({item->itemId, item->count, item->upgradeLevel, item->roll1, item->lineValue(1)});
        }
        return found;
    }

    std::vector<Vec2> icons() const {
        std::vector<Vec2> found;
        collectIcons(scene(), found);
        for (Vec2& point : found) point = driver.toDesign(point);
        return found;
    }

    /// Every item is sealed and has one icon, none overlaps another, and the bag's cells are those under its items.
    void expectOrder() const {
        std::array<bool, bag::kCells> bagCells{};
        std::array<bool, 88> chestCells{};
        std::set<int> slots;
        const ItemList items = everything();
        for (const ItemPtr& item : items) {
            ASSERT_TRUE(game().isSealed(*item));
            if (item->itemLocation == Location::WornByHero) {
                ASSERT_TRUE(slots.insert(item->cell).second);
                continue;
            }
            const bool inBag = item->itemLocation == Location::Bag;
            const Grid grid{8, inBag ? 6 : 11};
            const std::span<bool> cells = inBag ? std::span<bool>(bagCells) : chestCells;
            const ItemObjectOpen& definition = *player().itemOpens.find(item->itemId);
            ASSERT_TRUE(grid.fits(cells, item->cell, definition));
            grid.mark(cells, item->cell, definition, true);
        }
        ASSERT_EQ(slots.size(), player().wornItems.size());
        ASSERT_EQ(bagCells, player().bagCells);
        ASSERT_EQ(icons().size(), items.size());
        ASSERT_TRUE(game().isCharacterSealed());
    }

    /// Anywhere on the three windows, clear of their close buttons.
    Vec2 anywhere() {
        const float x = 36 + 728 * dice.unit();
        return {x, 240 + (-150 + 350 * dice.unit()) * player().uiScale};
    }

    void dragSomething() {
        const std::vector<Vec2> sources = icons();
        const Vec2 from = sources[static_cast<std::size_t>(dice.below(static_cast<int>(sources.size())))];
        const Vec2 to = anywhere();
        lift(from, from + Vec2{10, 0});
        switch (dice.below(20)) {
            case 0: return driver.touch(TouchPhase::Cancelled, to);
            case 1: {
                const Vec2 second = anywhere();
                driver.touch(TouchPhase::Began, second, 1);
                driver.touch(TouchPhase::Ended, second, 1);
                break;
            }
            case 2:
                scene().windows().dismiss(dice.chance(50) ? WindowTag::Bag : WindowTag::Chest);
                driver.touch(TouchPhase::Ended, to);
                cityBagCallback(scene());
                return openAll();
            default: break;
        }
        driver.touch(TouchPhase::Ended, to);
    }

    SeededRandom dice{7};
};

TEST_P(RandomDrags, KeepEveryItemAndEveryCheckValueEvenWhenTheProcessDies) {
    ASSERT_TRUE(startEmpty());
    player().hero().masterTier = 2;
    game().resealCharacter();
    for (const int id : {item::kWings1A, item::kStarterSword, item::kStarterStaff, item::kPlainArmour,
                         item::kPlainShield, item::kManual, item::kPet, item::kMount}) {
        give(id);
    }
    for (int i = 0; freeBagCells(player()) > 0; ++i) {
        give(std::array{item::kFirstResistRing, item::kFirstCharm, item::kLargeMixedPotion, item::kPlainAmulet}[i % 4]);
    }
    game().saveAll();
    const Census owned = census();

    std::set<Location> used;
    for (int life = 0; life < 3; ++life) {
        openAll();
        for (int drag = 0; drag < 120; ++drag) {
            dragSomething();
            driver.step();
            ASSERT_NO_FATAL_FAILURE(expectOrder()) << "life " << life << ", drag " << drag;
            ASSERT_EQ(census(), owned) << "life " << life << ", drag " << drag;
        }
        for (const ItemPtr& item : everything()) used.insert(item->itemLocation);
        driver.kill();
        ASSERT_TRUE(restart());
        ASSERT_EQ(census(), owned);
    }
    EXPECT_EQ(used.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomDrags, testing::Values(std::pair{800, 480}, std::pair{800, 700}));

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
    lift(bagCell(potion->cell), chestCell(0));
    scene().useConsumable(potion);
    driver.touch(TouchPhase::Ended, chestCell(0));
    EXPECT_THAT(std::get<ItemList>(game().saves().loadChest(Location::FirstChest)), testing::IsEmpty());
    EXPECT_EQ(freeBagCells(player()), bag::kCells);
}

TEST_F(Throwing, ASummoningItemIsUsedUpOnlyWhereItWorks) {
    ASSERT_TRUE(startEmpty());
    World& world = scene().world();
    const auto summonsWith = [&](int itemId, int subject = 0) {
        const ItemPtr item = give(itemId);
        if (subject != 0) item->lineValue(1) = subject;
        game().reseal(*item);
        cityBagCallback(scene());
        const auto standing = [&] { return world.map.enemies.size() + world.map.allies.size() + world.map.portals.size(); };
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
    while (world.map.allies.size() < 5) ASSERT_TRUE(summonsWith(item::kAllySummon));
    EXPECT_FALSE(summonsWith(item::kAllySummon));

    world.goTo(mapid::kMirror);
    EXPECT_FALSE(summonsWith(item::kBossSummon));
    EXPECT_FALSE(summonsWith(item::kAllySummon));
}

}  // namespace
}  // namespace velor
