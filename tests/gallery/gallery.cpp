/*
 * Provides what the picture scenes share: taking a shot, tapping a caption, clearing the screen
 * and dressing the hero. startVeteran() ties these to the journey fixture: it starts a hero, lets
 * bestOfKind() choose an item for each slot of the outfit, puts it on with wear(), and then plays
 * a short script to launch and resume the game. The scenes are instantiated at the end, once for
 * each language.
 */
#include "gallery.h"

#include <filesystem>

#include "core/ids/texts.h"
#include "engine/strings.h"
#include "rules/items/requirements.h"
#include "scene/windows/window_table.h"

namespace velor {
namespace {

// Indexed by the test parameter, for the folder of the pictures as well as the name of the test.
constexpr const char* kLanguages[] = {"en", "vi"};

constexpr std::pair<ItemKind, int> kOutfit[] = {
    {ItemKind::Weapon, slot::kWeapon}, {ItemKind::Helmet, slot::kHelmet}, {ItemKind::Armour, slot::kArmour},
    {ItemKind::Gloves, slot::kGloves}, {ItemKind::Boots, slot::kBoots},   {ItemKind::Trousers, slot::kTrousers},
    {ItemKind::Amulet, slot::kAmulet}, {ItemKind::Ring, slot::kLeftRing}, {ItemKind::Wings, slot::kWings},
};

// Picks the highest required level that the hero meets: at level 120, an item for 110 beats one
// for 100, and one for 130 is passed over. The first of equals wins, and null means that nothing
// fits.
const ItemObjectOpen* bestOfKind(const PlayerClass& player, const HeroObject& hero, ItemKind kind) {
    const ItemObjectOpen* best = nullptr;
    for (const ItemObjectOpen& definition : player.itemOpens) {
        if (definition.kind != kind || definition.requiredLevel > hero.level ||
            !admitsClass(definition, hero.heroClass))
            continue;
        if (!best || definition.requiredLevel > best->requiredLevel) best = &definition;
    }
    return best;
}

}  // namespace

// LocalServer is the first base, so url() can be used while SmithJourney is being built.
Gallery::Gallery() : SmithJourney({.language = GetParam(), .server = url(), .size = {1200, 720}}) {}

void Gallery::shoot(const std::string& name, float afterSeconds) {
    const std::filesystem::path file = formatText("%s/%s/%s.png", VELOR_GALLERY_FOLDER, kLanguages[GetParam()], name);
    // A name may hold a folder of its own, as in "screens/title", so the parent is made for each
    // shot.
    std::filesystem::create_directories(file.parent_path());
    driver.wait(afterSeconds);
    EXPECT_TRUE(driver.shot(file.string())) << name;
}

void Gallery::press(Text caption) {
    EXPECT_TRUE(driver.tap(game().getText(caption))) << game().getText(caption);
    driver.wait(0.5f);
}

void Gallery::closeWindows() {
    for (const WindowRule& rule : windowRules()) scene().windows().close(rule.tag);
    driver.wait(0.1f);
}

ItemPtr Gallery::wear(int itemId, int slot) {
    const ItemPtr item = game().newItem(itemId, {.noBag = true});
    item->itemLocation = Location::WornByHero;
    item->cell = slot;
    item->noRequirements = true;
    // Comes after the last change to the item. A caller that changes it further has to reseal it
    // again.
    game().reseal(*item);
    // A slot holds one item, so whatever was worn there goes first.
    std::erase_if(player().wornItems, [slot](const ItemPtr& worn) { return worn->cell == slot; });
    player().wornItems.push_back(item);
    return item;
}

testing::AssertionResult Gallery::startVeteran(HeroClass heroClass, int level, int mapId) {
    if (auto started = start(heroClass, level, mapId); !started) return started;
    for (const auto& [kind, slot] : kOutfit) {
        if (const ItemObjectOpen* best = bestOfKind(player(), player().hero(), kind)) wear(best->id, slot);
    }
    return play(formatText("gold %d\nlaunch\nresume\nwait 6", kPurse));
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::Values(0, 1), [](const auto& info) { return kLanguages[info.param]; });

}  // namespace velor
