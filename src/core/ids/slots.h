// The values of an item's `cell`, by container.
#pragma once

/// The bag's grid. A cell is row * kColumns + column, counted from the top left.
namespace velor::bag {
constexpr int kColumns = 8;
constexpr int kRows = 6;
constexpr int kCells = kColumns * kRows;
constexpr int kNoRoom = 1000;  ///< In place of a cell: the item fits nowhere.
}  // namespace velor::bag

/// Where the hero wears an item.
namespace velor::slot {
constexpr int kWeapon = 0;
constexpr int kOffHand = 1;
constexpr int kAmulet = 2;
constexpr int kLeftRing = 3;
constexpr int kRightRing = 4;
constexpr int kHelmet = 5;
constexpr int kArmour = 6;
constexpr int kGloves = 7;
constexpr int kBoots = 8;
constexpr int kTrousers = 9;
constexpr int kWings = 10;
constexpr int kCompanion = 11;
constexpr int kHeroPanelCount = 12;

// The extra panel.
constexpr int kFirstExtra = 21;
constexpr int kFirstCharm = 21;
constexpr int kCharmCount = 10;
constexpr int kOptionTalisman = 31;
constexpr int kSkillTalisman = 32;
constexpr int kManual = 33;
constexpr int kPet = 34;
constexpr int kExtraPanelCount = 14;
}  // namespace velor::slot

/// Where the pet wears an item.
namespace velor::pet_slot {
constexpr int kWeapon = 0;
constexpr int kHelmet = 1;
constexpr int kArmour = 2;
constexpr int kBoots = 3;
constexpr int kLeftRing = 4;
constexpr int kRightRing = 5;
constexpr int kAmulet = 6;
constexpr int kGloves = 7;
constexpr int kWings = 8;
constexpr int kCount = 9;
}  // namespace velor::pet_slot
