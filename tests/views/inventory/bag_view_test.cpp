/*
 * Drives the bag window by taps and drags and then checks the player's items, the world map and
 * the save files behind it. Each test starts with an empty bag but a worn weapon, gives itself
 * items, opens the bag and drags pieces to cells, slots, the ground or a chest. Fields that a test
 * sets by hand have to be resealed before the game looks at them; a test that leaves this out
 * wants the item to count as edited. Where a result must last, the game is restarted and the state
 * read again.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/slots.h"
#include "core/save_form.h"
#include "core/widgets/bag_objects.h"
#include "engine/files.h"
#include "rules/bag_grid.h"
#include "save/character_files.h"
#include "save/file_names.h"
#include "save/wallet.h"
#include "scene/windows/inventory_windows.h"
#include "support/inventory_journey.h"
#include "views/inventory/equipment_panels.h"
#include "world/world.h"

namespace velor {
namespace {

using BagWindow = InventoryJourney;

TEST_F(BagWindow, DropsAnItemByItsMiddleAndRefusesWhatSticksOutOrOverlaps) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr wings = give(item::kWings1A);  // 3 x 2
    const ItemPtr ring = give(item::kFirstResistRing);
    ASSERT_TRUE(openBag());
    dragFromBag(*ring, bagCell(40));

    // The item hangs by its middle, so its anchor lies one row of 8 and one column before the
    // touched cell: 20 - 8 - 1 = 11. Touching 23 would put it at 14, where three columns run over
    // the right edge, and 41 would put it at 32, over the ring in 40. Both are refused and the old
    // anchor stays. Touching 0 ends at anchor 0, not at -9.
    const std::pair<int, int> touchedAndAnchor[] = {{20, 11}, {23, 11}, {12, 3}, {41, 3}, {42, 33}, {0, 0}};
    for (const auto& [touched, anchor] : touchedAndAnchor) {
        dragFromBag(*wings, bagCell(touched));
        EXPECT_EQ(wings->cell, anchor) << touched;
        // Of 48 cells the wings take 6 and the ring 1, which leaves 41 after a refused drop as
        // well as after an accepted one.
        EXPECT_EQ(freeBagCells(player()), 41);
    }
}

TEST_F(BagWindow, DressesTheHeroInWhatIsWorn) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr sword = give(item::kStarterSword);
    const ItemPtr wings = give(item::kWings1A);
    const ItemPtr mount = give(item::kMount);
    mount->lineValue(12) = 1;
    game().reseal(*mount);
    ASSERT_TRUE(openBag());
    const MapClass& map = scene().world().map;
    const int wealth = player().hero().tp;

    // The hero starts with a weapon in this slot, so the drop is refused; the same sword then goes
    // into the free off hand.
    dragFromBag(*sword, kWeaponSlot);
    EXPECT_EQ(sword->itemLocation, Location::Bag) << "a taken slot does not swap";
    dragFromBag(*sword, kOffHandSlot);
    dragFromBag(*wings, kWingSlot);
    dragFromBag(*mount, kCompanionSlot);
    EXPECT_EQ(character().wornWeaponCode, 1180118);
    EXPECT_TRUE(map.wingNode);
    EXPECT_TRUE(map.mountArmature);
    EXPECT_GT(player().hero().tp, wealth);

    driver.drag(kWingSlot, bagCell(1));
    driver.drag(kCompanionSlot, bagCell(47));
    EXPECT_FALSE(map.wingNode);
    EXPECT_FALSE(map.mountArmature);
    ASSERT_TRUE(restart());
    // Wings and mount came off again but the second sword stayed on, so the code has to be the one
    // from before the restart.
    EXPECT_EQ(character().wornWeaponCode, 1180118);
}

TEST_F(BagWindow, ShrinksOnlyThePlatesOfWhatIsWornInTheLargerSlots) {
    ASSERT_TRUE(startEmpty());
    const auto weapon = std::ranges::find(player().wornItems, slot::kWeapon, &ItemObject::cell);
    ASSERT_NE(weapon, player().wornItems.end());
    const ItemPtr sword = *weapon;
    const ItemPtr ring = give(item::kFirstResistRing);
    ASSERT_TRUE(openBag());
    // A bare screen point stands in for the ring's slot; the assertion after it proves that the
    // point hits.
    dragFromBag(*ring, {591.5f, 320});
    ASSERT_EQ(ring->itemLocation, Location::WornByHero);

    const BagViewHero panel(player());
    for (const auto& [worn, plateScale] : {std::pair{sword, 0.8f}, {ring, 1.0f}}) {
        const BagItemObject* icon = panel.iconOf(*worn);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->scale(), Vec2(1, 1));
        // Child 5 is the plate. Only its scale may differ between the slots, 0.8 for the weapon
        // and 1 for the ring, while the icon itself keeps scale 1.
        EXPECT_EQ(icon->child(5)->scale(), Vec2(plateScale, plateScale));
    }
}

TEST_F(BagWindow, AnIconStaysWithItsItemWhenThatHasToChangeItsId) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr worn = player().wornItems.front();
    const ItemPtr twin = give(item::kStarterSword);
    // Two items now share one id, which is accepted while one of them lies in the bag. Wearing it
    // forces a new id.
    twin->idrd = worn->idrd;
    game().reseal(*twin);
    ASSERT_TRUE(openBag());

    dragFromBag(*twin, kOffHandSlot);
    EXPECT_NE(twin->idrd, worn->idrd);
    // This drag works only if the icon in the slot still leads to the item under its new id.
    driver.drag(kOffHandSlot, bagCell(20));
    EXPECT_EQ(player().bagItems, ItemList{twin});
}

TEST_F(BagWindow, OffersThePetWindowWhileAGrownPetIsWornOnTheExtraPanel) {
    constexpr Vec2 kPetSlot{440, 205};
    // The button is on screen in both states, so its place tells them apart: left of x = 500 it
    // offers the pet.
    const auto offersPet = [&] { return driver.find("@btadd.png")->x < 500; };
    ASSERT_TRUE(startEmpty());
    const ItemPtr pet = give(item::kPet);
    pet->lineCode(1) = 30;
    game().reseal(*pet);
    ASSERT_TRUE(openBag());
    EXPECT_FALSE(driver.sees("@btheroexpand.png"));

    // The tier is raised after the bag was opened, and the button that widens the hero panel was
    // not there before. The taps that follow go through the window again to reach it.
    player().hero().masterTier = 2;
    game().resealCharacter();
    ASSERT_TRUE(play("tap 515 465\ntap @btoption2.png\ntap @btheroexpand.png"));
    dragFromBag(*pet, kGround);
    EXPECT_EQ(player().bagItems.size(), 1u) << "the panel covers the ground";
    EXPECT_FALSE(offersPet());
    dragFromBag(*pet, kPetSlot);
    EXPECT_EQ(pet->cell, slot::kPet);
    EXPECT_TRUE(offersPet());
    ASSERT_TRUE(play("tap @btadd.png"));
    ASSERT_TRUE(isOpen(WindowTag::Pet));
    // Taking the pet off has to close its window too, since that window was opened for the worn
    // pet.
    driver.drag(kPetSlot, bagCell(20));
    EXPECT_FALSE(offersPet());
    EXPECT_FALSE(isOpen(WindowTag::Pet));
}

TEST_F(BagWindow, AJoinUsesUpTheMaterialAndTheGoldAndLeavesASoundCharacter) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr stone = give(item::kSureStone);
    ASSERT_TRUE(openBag());
    dragFromBag(*stone, kWeaponSlot);
    EXPECT_EQ(player().bagItems.size(), 1u) << "no gold";

    // The join costs 400,000, so 7 is left over, a number that is easy to find on the screen and
    // in the save.
    ASSERT_TRUE(play("gold 400007"));
    dragFromBag(*stone, kWeaponSlot);
    EXPECT_TRUE(driver.sees("7"));
    EXPECT_FALSE(driver.sees("@itemicon651.png"));
    EXPECT_EQ(freeBagCells(player()), bag::kCells);

    ASSERT_TRUE(restart());
    EXPECT_EQ(character().gold, 7);
    EXPECT_EQ(player().wornItems.front()->upgradeLevel, 6);
    EXPECT_THAT(player().bagItems, testing::IsEmpty());
}

TEST_F(BagWindow, BringsGoldThatIsAboutToOverflowBackUnderTheLimit) {
    ASSERT_TRUE(startEmpty());
    for (const int gold : {2'000'000'000, 2'000'000'001, -1}) {
        character().gold = gold;
        // The wallet has its own seal, so both seals are renewed after gold is set by hand.
        sealWallet(character());
        game().resealCharacter();
        ASSERT_TRUE(play("tap @btoption2.png\ntap 515 465"));
        EXPECT_GE(character().gold, 1'800'000'000);
        // Exactly 2,000,000,000 is still allowed and stays. One more, or a negative amount, comes
        // back to at least 1,800,000,000 and below the limit.
        EXPECT_EQ(character().gold < 2'000'000'000, gold != 2'000'000'000);
        ASSERT_TRUE(game().pay(WalletKind::Gold, 1));
    }
    EXPECT_TRUE(restart());
}

TEST_F(BagWindow, KeepsButDoesNotShowAnItemThatIsEditedOrOutsideItsGrid) {
    ASSERT_TRUE(startEmpty());
    // Cell 47 is the last one, so anything larger than a single cell sticks out of the grid from
    // here.
    give(item::kPlainArmour)->cell = 47;
    give(item::kPlainArmour)->cell = -5;
    // The level is changed without a new seal, which makes this the edited item.
    give(item::kPlainArmour)->upgradeLevel = 15;
    give(item::kPlainArmour)->cell = 48;
    player().wornItems.front()->cell = 15;
    ASSERT_TRUE(openBag());
    EXPECT_FALSE(driver.sees("@itemicon1.png"));
    EXPECT_EQ(player().bagItems.size(), 3u);
}

TEST_F(BagWindow, ItsKeyOpensThePortableChestAndNeverGoesIntoIt) {
    ASSERT_TRUE(startEmpty());
    const ItemPtr key = give(item::kPortableChest);
    for (const Location never : {Location::SharedChest, Location{222}}) openCube(scene(), never);
    ASSERT_FALSE(isOpen(WindowTag::Chest)) << "the file of 222 is that of the worn items";
    ASSERT_TRUE(openBag());
    driver.tap(bagCell(key->cell));
    ASSERT_TRUE(isOpen(WindowTag::Chest));
    scene().actionDelegate(Action::CloseInfo);
    dragFromBag(*key, chestCell(0));
    EXPECT_EQ(player().bagItems, ItemList{key});
    EXPECT_EQ(key->itemLocation, Location::Bag);
}

TEST_F(BagWindow, ADamagedForeignOrStaleChestFileEndsTheVisitAndStaysOnDisk) {
    ASSERT_TRUE(startEmpty());
    const std::string name = save_file::chest(1, Location::FirstChest);
    // Taken before the ring goes in, so these bytes are a valid but outdated chest once the next
    // visit has saved.
    const std::string stale = *driver.files().read(name);
    const ItemPtr ring = give(item::kFirstResistRing);
    openCube(scene(), Location::FirstChest);
    dragFromBag(*ring, chestCell(0));
    const std::string sound = *driver.files().read(name);

    // The id is raised just long enough to encode a chest for another character, then put back so
    // that the player's own files still match.
    ++character().idrd;
    const std::string foreign = writeChestFile(player(), {}, player().chestCounter2).encode(player().saveKey);
    --character().idrd;

    const std::pair<std::string, const char*> files[] = {
        {stale, "[BACKUP NO SUPPORT]"}, {foreign, "[DATAIT013]"}, {sound.substr(0, sound.size() / 2), "[DATAIT013]"}};
    for (const auto& [bytes, message] : files) {
        // Each bad file throws the player out of the world, so every round needs a fresh start.
        ASSERT_TRUE(restart());
        driver.files().write(name, bytes);
        openCube(scene(), Location::FirstChest);
        EXPECT_FALSE(inWorld());
        EXPECT_TRUE(driver.sees(message)) << message;
        EXPECT_THAT(driver.takeProblems(), testing::ElementsAre(testing::HasSubstr("kill 24")));
        // The refused file must stay byte for byte as it was, not be replaced by an empty chest.
        EXPECT_EQ(driver.files().read(name), bytes);
    }
}

}  // namespace
}  // namespace velor
