// The files that hold items: the bag, what is worn, and the chests.
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "save/character_files.h"
#include "save/check_values.h"
#include "save/file_check.h"
#include "save/item_records.h"

namespace velor {
namespace {

// More items than this in either list and the worn file is refused, even when each kind is within
// its own limit.
constexpr std::size_t kMostWornByHero = 41;
constexpr std::size_t kMostWornByPet = 9;

/// Appends the items, or only those at one location, and gives the sum of their stored check values.
CheckValue appendItems(SaveForm& file, const ItemList& items, IdDisguise disguise,
                       std::optional<Location> onlyAt = std::nullopt) {
    CheckValue sum = 0;
    for (const ItemPtr& item : items) {
        // Items left out here stay out of the sum as well, so that it covers just the records in
        // the file.
        if (onlyAt && item->itemLocation != *onlyAt) continue;
        getItemNode(file.root(), *item, disguise);
        // The item's own `ck` goes into the sum, while readItems adds a fresh getItemCk2. The
        // totals agree on loading only if `ck` was brought up to date after the item's last
        // change.
        sum += item->ck;
    }
    return sum;
}

/// Items from before there was a `ck4` get one, if the character belongs to one of the early accounts.
/// False when the character has no account to vouch for such an item.
bool admitOldItem(ItemObject& item, const CharObject& owner) {
    constexpr int kLastEarlyAccount = 19999;
    constexpr int kFirstVersionWithCk4 = 36057;
    // An item that has a `ck4` is admitted whatever the account.
    if (item.ck4 != 0) return true;
    const bool isEarlyAccount = owner.boundAccountId >= 1 && owner.boundAccountId <= kLastEarlyAccount;
    // With data version 36000, account 15000 gets a `ck4` for the item. Account 25000 is admitted
    // with `ck4` still 0, and a character with account 0 is turned away.
    if (isEarlyAccount && owner.dataVersion < kFirstVersionWithCk4) item.ck4 = getItemCk4(item, owner);
    return owner.boundAccountId != 0;
}

/// Hands each item that has a definition to `take`, until one is refused; `sum` gathers their fresh check values.
template <class Take>
FileVerdict readItems(const SaveForm& file, IdDisguise disguise, const PlayerClass& player, CheckValue& sum,
                      Take take) {
    // A current character must be set before any item file is read, as the check values are
    // computed for it.
    const CharObject& owner = *player.currentChar;
    for (const pugi::xml_node record : file.records()) {
        const auto item = std::make_shared<ItemObject>(readItemNode(record, disguise));
        const ItemObjectOpen* definition = player.itemOpens.findForeign(item->itemId);
        // An item without a definition reaches neither `take` nor the sum, although the writer
        // counted its check value.
        if (!definition) continue;
        // Runs before the item is summed and handed on, because it may fill in `ck4`.
        if (!admitOldItem(*item, owner)) {
            return FileRefusal{.message = player.getText(Text::SignInToPlay), .asksForAccount = true};
        }
        sum += getItemCk2(*item, owner);
        // Reading stops at the first refusal, and the items taken before it stay where `take` put
        // them.
        if (FileVerdict refusal = take(item, *definition)) return refusal;
    }
    return std::nullopt;
}

// Looks at the first six lines only, and each on its own: two lines of 2 pass, a single line of 3
// does not. The kind test relies on the order of ItemKind, with all kinds up to LastCharm
// included.
bool hasImpossibleSkillBonus(const ItemObject& item, ItemKind kind) {
    constexpr int kRolledLines = 6;
    constexpr int kHighestBonus = 2;
    return kind <= ItemKind::LastCharm &&
           std::any_of(item.lines.begin(), item.lines.begin() + kRolledLines, [](const OptionLine& line) {
               return line.code == prop::kAllSkills && line.value > kHighestBonus;
           });
}

// Rings have two cells to choose from and the other listed kinds one. A kind that is not listed
// fits any cell.
bool fitsPetSlot(ItemKind kind, int cell) {
    switch (kind) {
        case ItemKind::Weapon: return cell == pet_slot::kWeapon;
        case ItemKind::Amulet: return cell == pet_slot::kAmulet;
        case ItemKind::Ring: return cell == pet_slot::kLeftRing || cell == pet_slot::kRightRing;
        case ItemKind::Helmet: return cell == pet_slot::kHelmet;
        case ItemKind::Armour: return cell == pet_slot::kArmour;
        case ItemKind::Gloves: return cell == pet_slot::kGloves;
        case ItemKind::Boots: return cell == pet_slot::kBoots;
        case ItemKind::Wings: return cell == pet_slot::kWings;
        default: return true;
    }
}

/// The kind whose slots an item of this kind takes.
ItemKind slotKind(ItemKind kind) {
    // Kinds that compete for the same slots are counted as one. A Pet and a PetAlias worn together
    // make two of kind Pet, which canWearSoMany refuses.
    switch (kind) {
        case ItemKind::AttributeCharm: return ItemKind::Charm;
        case ItemKind::ManualAlias: return ItemKind::Manual;
        case ItemKind::PetAlias: return ItemKind::Pet;
        default: return kind;
    }
}

bool canWearSoMany(HeroClass heroClass, ItemKind kind, int count) {
    switch (kind) {
        case ItemKind::Weapon: return count <= (dualWields(heroClass) ? 2 : 1);
        case ItemKind::Ring: return count <= 2;
        case ItemKind::Charm: return count <= slot::kCharmCount;
        case ItemKind::Manual:
        case ItemKind::Pet: return count <= 1;
        // The limit of one holds for the kinds from Weapon to Companion in enum order; kinds
        // outside that range may be worn in any number. A kind added to the enum gets its limit
        // from its position.
        default: return count <= 1 || kind < ItemKind::Weapon || kind > ItemKind::Companion;
    }
}

// The map counts what the hero wears. Pet items are not in it; they are limited by fitsPetSlot and
// by the size of their list.
FileVerdict verifyWornCounts(const PlayerClass& player, const std::map<ItemKind, int>& wornByKind) {
    for (const auto& [kind, count] : wornByKind) {
        if (canWearSoMany(player.hero().heroClass, kind, count)) continue;
        return FileRefusal{.message = fmt::format("{} - {} {}", player.getText(Text::InvalidData),
                                                  player.getText(Text::Item), player.getText(Text::IsNotValid))};
    }
    if (player.wornItems.size() > kMostWornByHero) return invalidData(player);
    if (player.petItems.size() > kMostWornByPet) return invalidData(player, "[PIT]");
    return std::nullopt;
}

// Compares the file's closing record with one built for the current character from the freshly
// computed sum.
FileVerdict verify(const SaveForm& file, FileKind kind, CheckValue sum, std::string_view code,
                   const PlayerClass& player) {
    return verifyFileCheck(FileCheck::read(kind, file), FileCheck::of(kind, *player.currentChar, sum), code, player);
}

// Leaves the counter term at 0, as readChestFile does for the stored record, so that part of
// verifyFileCheck has no effect on chests. They keep a save counter of their own in `vl4`. The
// seed differs from that in FileCheck::of, which keeps chest totals apart from those of the other
// files.
FileCheck chestCheck(const CharObject& owner, CheckValue sum) {
    return {.total = sum + Digest(9901).add(owner.idrd).value(), .owner = owner.idrd};
}

}  // namespace

SaveForm writeBagFile(const PlayerClass& player) {
    SaveForm file;
    const CheckValue sum = appendItems(file, player.bagItems, IdDisguise::Carried);
    pugi::xml_node check = FileCheck::of(FileKind::Bag, *player.currentChar, sum).appendTo(FileKind::Bag, file);
    // The chest counters travel in the bag file's closing record. The bag must therefore be read
    // before the chests, because readChest compares each chest file with its counter.
    check.append_attribute("vl4_2") = player.chestCounter2;
    check.append_attribute("vl4_22") = player.chestCounter22;
    check.append_attribute("vl4_22222") = player.chestCounter22222;
    return file;
}

FileVerdict readBagFile(const SaveForm& file, PlayerClass& player, const TakeBagCells& takeCells) {
    const auto take = [&](const ItemPtr& item, const ItemObjectOpen&) -> FileVerdict {
        // Every item in the file joins the list, but only those located in the bag itself occupy
        // cells.
        player.bagItems.push_back(item);
        if (item->itemLocation == Location::Bag) takeCells(*item);
        return std::nullopt;
    };
    CheckValue sum = 0;
    if (FileVerdict refusal = readItems(file, IdDisguise::Carried, player, sum, take)) return refusal;

    // When the record has no `vl4_2`, all three counters keep the values the player already has.
    if (const pugi::xml_node check = file.last("a2"); check.attribute("vl4_2")) {
        player.chestCounter2 = check.attribute("vl4_2").as_int();
        player.chestCounter22 = check.attribute("vl4_22").as_int();
        player.chestCounter22222 = check.attribute("vl4_22222").as_int();
    }
    // Comes last because it needs the full sum; by then the items and counters are already in the
    // player, even if the file is refused.
    return verify(file, FileKind::Bag, sum, "DATAIT", player);
}

SaveForm writeWornFile(const PlayerClass& player) {
    SaveForm file;
    // The location filter leaves out an item whose location does not match the list it is in.
    CheckValue sum = appendItems(file, player.wornItems, IdDisguise::Carried, Location::WornByHero);
    sum += appendItems(file, player.petItems, IdDisguise::Carried, Location::WornByPet);
    FileCheck::of(FileKind::Worn, *player.currentChar, sum).appendTo(FileKind::Worn, file);
    return file;
}

FileVerdict readWornFile(const SaveForm& file, PlayerClass& player) {
    std::map<ItemKind, int> wornByKind;
    const auto take = [&](const ItemPtr& item, const ItemObjectOpen& definition) -> FileVerdict {
        // Tested before the location is looked at, so it applies to the pet's items and to the
        // hero's alike.
        if (hasImpossibleSkillBonus(*item, definition.kind)) return FileRefusal{.message = "[VIT] Không hợp lệ"};
        if (item->itemLocation == Location::WornByHero) {
            ++wornByKind[slotKind(definition.kind)];
            player.wornItems.push_back(item);
        } else if (item->itemLocation == Location::WornByPet) {
            if (!fitsPetSlot(definition.kind, item->cell)) return invalidData(player);
            player.petItems.push_back(item);
        }
        // An item at any other location joins neither list, yet its check value is already in the
        // sum.
        return std::nullopt;
    };
    CheckValue sum = 0;
    if (FileVerdict refusal = readItems(file, IdDisguise::Carried, player, sum, take)) return refusal;
    if (FileVerdict refusal = verifyWornCounts(player, wornByKind)) return refusal;
    return verify(file, FileKind::Worn, sum, "DATAITIN", player);
}

SaveForm writeChestFile(const PlayerClass& player, const ItemList& items, int saveCounter) {
    SaveForm file;
    // Building the check also appends the items, so it has to come before the closing record is
    // added.
    const FileCheck check = chestCheck(*player.currentChar, appendItems(file, items, IdDisguise::Chest));
    pugi::xml_node record = file.append("a2");
    record.append_attribute("vl") = check.total;
    record.append_attribute("vl2") = check.owner;
    record.append_attribute("vl4") = saveCounter;
    return file;
}

ChestContents readChestFile(const SaveForm& file, const PlayerClass& player, int saveCounter) {
    ItemList items;
    const auto take = [&items](const ItemPtr& item, const ItemObjectOpen&) -> FileVerdict {
        items.push_back(item);
        return std::nullopt;
    };
    CheckValue sum = 0;
    // ChestContents holds either the items or a refusal, so the refusal is unwrapped. The items
    // read so far are dropped with the local list.
    if (FileVerdict refusal = readItems(file, IdDisguise::Chest, player, sum, take)) return *refusal;

    const pugi::xml_node record = file.last("a2");
    const FileCheck stored{.total = record.attribute("vl").as_uint(), .owner = record.attribute("vl2").as_int()};
    if (FileVerdict refusal = verifyFileCheck(stored, chestCheck(*player.currentChar, sum), "DATAIT", player)) {
        return *refusal;
    }
    // The file must come from the very save that the counter names: one written at 4 is refused
    // once the counter stands at 5. The repair value lifts this test, but not those of owner and
    // total.
    if (saveCounter != kChestRepairValue && record.attribute("vl4").as_int() != saveCounter) {
        return invalidData(player, "[BACKUP NO SUPPORT] ");
    }
    return items;
}

// Null for a location without a counter, which readChest treats as a counter of 0.
const int* chestCounter(const PlayerClass& player, Location chest) {
    switch (chest) {
        case Location::FirstChest: return &player.chestCounter2;
        case Location::SecondChest: return &player.chestCounter22;
        case Location::ThirdChest: return &player.chestCounter22222;
        default: return nullptr;
    }
}

int* chestCounter(PlayerClass& player, Location chest) {
    // The cast is sound because the player came in as non-const.
    return const_cast<int*>(chestCounter(std::as_const(player), chest));
}

ChestContents readChest(const PlayerClass& player, Location chest, const StoredFile& stored) {
    const int* counter = chestCounter(player, chest);
    const int saveCounter = counter ? *counter : 0;
    // No chest is saved without raising its counter, and the repair value stands for any file, or none.
    const bool wasSaved = saveCounter != 0 && saveCounter != kChestRepairValue;
    // A missing file means an empty chest only if no save is on record. Otherwise it goes on to
    // readChestFile as empty text and has to pass the same tests as any other file.
    if (!stored && !wasSaved) return ItemList{};
    return readChestFile(SaveForm::decode(stored.value_or(""), player.saveKey), player, saveCounter);
}

// The readers append to these lists, so what is left from an earlier load would appear twice. The
// cells and counters are cleared along with the items they describe; with the counters at 0, a
// missing chest file counts as an empty chest.
void clearBelongings(PlayerClass& player) {
    player.bagItems.clear();
    player.wornItems.clear();
    player.petItems.clear();
    player.learnedSkills.clear();
    player.passiveSkills50.clear();
    player.cooldownSkills.clear();
    player.bagCells.fill(false);
    player.chestCounter2 = player.chestCounter22 = player.chestCounter22222 = 0;
}

}  // namespace velor
