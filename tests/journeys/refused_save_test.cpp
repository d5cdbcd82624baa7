// A save that the device refuses keeps the old files and goes along with the next one; the player is told each time.
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "drive/setup.h"
#include "engine/files.h"
#include "journeys/novice.h"
#include "save/file_names.h"
#include "scene/windows/inventory_windows.h"
#include "support/inventory_journey.h"
#include "support/way_out.h"

namespace velor {
namespace {

/// The real disk, which takes no new bytes while it is full.
struct FillingDisk final : DiskFileSystem {
    bool write(const std::string& path, std::string_view bytes) override {
        return !isFull && DiskFileSystem::write(path, bytes);
    }
    bool writeAll(const std::vector<FileWrite>& writes) override { return !isFull && DiskFileSystem::writeAll(writes); }

    bool isFull = false;
};

/// Made before the game, which saves to it from the start.
struct Device {
    FillingDisk disk;
};

class RefusedSave : protected Device, public InventoryJourney {
protected:
    RefusedSave() : InventoryJourney({.disk = &disk}) {}

    bool isToldOfRefusal() const { return driver.sees(player().getText(Text::SaveRefused)); }
    std::optional<std::string> firstChest() const {
        return driver.files().read(save_file::chest(character().slotId, Location::FirstChest));
    }
};

TEST_F(RefusedSave, InTheWorldIsToldAndTheChestWaitsForTheNextSave) {
    ASSERT_TRUE(startEmpty());
    give(item::kPlainAmulet);
    openCube(scene(), Location::FirstChest);
    driver.wait(1);
    const std::optional<std::string> before = firstChest();
    ASSERT_TRUE(before);

    disk.isFull = true;
    driver.drag(bagCell(0), chestCell(0));
    driver.step();
    EXPECT_TRUE(isToldOfRefusal());
    EXPECT_EQ(firstChest(), before);
    driver.wait(6);
    EXPECT_FALSE(isToldOfRefusal()) << "the toast goes as any other";

    // Each refusal is told again, also on the way out.
    ASSERT_TRUE(closeEveryWindow(driver));
    ASSERT_TRUE(play("back\nwait 0.5"));
    ASSERT_FALSE(inWorld());
    EXPECT_TRUE(isToldOfRefusal());
    EXPECT_EQ(firstChest(), before);

    disk.isFull = false;
    driver.wait(6);
    ASSERT_TRUE(driver.tap(player().getText(Text::Play)));
    ASSERT_TRUE(driver.waitUntil([this] { return inWorld(); }, 5));
    ASSERT_TRUE(play("back\nwait 0.5"));
    ASSERT_FALSE(inWorld());
    EXPECT_FALSE(isToldOfRefusal());
    EXPECT_NE(firstChest(), before) << "the chest went along with the save on the way out";
}

TEST_F(RefusedSave, OfANewCharacterIsToldOnTheCharacterList) {
    ASSERT_TRUE(reachTitle(driver));
    Novice novice(driver);
    const std::string& play = player().getText(Text::Play);
    ASSERT_TRUE(novice.tap({"@btplaygo.png", play, nameIn(player().heroOpens, HeroClass::Knight), "@mvtxt.png"}));
    ASSERT_TRUE(plays(driver, "type Newcomer"));
    disk.isFull = true;
    ASSERT_TRUE(novice.tap({player().getText(Text::Create)}));
    EXPECT_EQ(game().modelType(), ScreenType::CharacterList);
    EXPECT_TRUE(isToldOfRefusal());
}

}  // namespace
}  // namespace velor
