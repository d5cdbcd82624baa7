#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/ids/locations.h"
#include "core/records/item_object.h"

namespace velor {

class SaveForm;
struct CharObject;
struct PlayerClass;

// The files of one character, always PlayerClass::currentChar. Each ends with a check record that ties its records
// to the character and to a save counter, so that an edited, borrowed or outdated file is refused.

/// Why a character's file was not accepted.
struct FileRefusal {
    std::string message;          ///< For the player, in the player's language.
    int kind = 1;                 ///< The number that the notice carries.
    bool asksForAccount = false;  ///< Not damage: the file is so old that only an account can vouch for it.
};

/// Nothing when the file was accepted.
using FileVerdict = std::optional<FileRefusal>;

/// Marks the cells of an item that lies in the bag.
using TakeBagCells = std::function<void(const ItemObject&)>;

SaveForm writeBagFile(const PlayerClass& player);
SaveForm writeWornFile(const PlayerClass& player);
SaveForm writeSkillFile(const PlayerClass& player);
SaveForm writeAchievementFile(const PlayerClass& player);
SaveForm writeQuestFile(const PlayerClass& player);
SaveForm writeChestFile(const PlayerClass& player, const ItemList& items, int saveCounter);

/// Each adds what it reads to the player's lists or tables, also when it then refuses the file.
FileVerdict readBagFile(const SaveForm& file, PlayerClass& player, const TakeBagCells& takeCells);
FileVerdict readWornFile(const SaveForm& file, PlayerClass& player);
FileVerdict readSkillFile(const SaveForm& file, PlayerClass& player);
FileVerdict readAchievementFile(const SaveForm& file, PlayerClass& player);
FileVerdict readQuestFile(const SaveForm& file, PlayerClass& player);

/// A chest's save counter accepts any file while it holds this.
constexpr int kChestRepairValue = -113;

using ChestContents = std::variant<ItemList, FileRefusal>;
ChestContents readChestFile(const SaveForm& file, const PlayerClass& player, int saveCounter);

/// The save counter of one of the current character's chests; null for the shared chest, which has none.
int* chestCounter(PlayerClass& player, Location chest);
const int* chestCounter(const PlayerClass& player, Location chest);

/// A file as it is stored, in its save form; nothing when there is none.
using StoredFile = std::optional<std::string>;
/// Gives each file of a character by its name (save/file_names.h).
using StoredFiles = std::function<StoredFile(const std::string& name)>;

/// Reads the five files of the current character, as before play. resetProgress and clearBelongings come first.
FileVerdict readCharacterFiles(PlayerClass& player, const StoredFiles& stored, const TakeBagCells& takeCells);
/// One of the current character's chests. A missing file is an empty chest only while the chest's counter shows
/// that it was never saved: otherwise it is refused as a damaged one is.
ChestContents readChest(const PlayerClass& player, Location chest, const StoredFile& stored);

/// Whether the character's files would be accepted before play, its three chests with them, had it been the
/// current one. The player state is left as it was.
FileVerdict verifyCharacterFiles(PlayerClass& player, const CharObject& character, const StoredFiles& stored);

/// Empties the item and skill lists, frees the bag's cells and zeroes the chest counters.
void clearBelongings(PlayerClass& player);

/// How achievements stand after resetProgress. Before a load they are closed, so that deleting a record from the
/// file earns no second reward.
enum class Achievements { Open, Closed };

/// Takes quests, world nodes and achievements back to the start. A definition that fails its check is left alone.
void resetProgress(PlayerClass& player, Achievements achievements);

}  // namespace velor
