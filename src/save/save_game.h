#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "save/character_files.h"
#include "save/save_store.h"

namespace velor {

struct CharObject;
struct Services;

/// Carries the player state to and from the device. Each save is durable and whole when it returns, or, when the
/// device refuses it, leaves the old files (or the new ones, if only their flush failed) and goes along with the next
/// one.
class SaveGame {
public:
    /// Also gives the player state its save key.
    SaveGame(PlayerClass& player, Services& services);

    // Reading

    /// At start: reads the key-value slots, the settings, the three characters and all static data. False when the
    /// game cannot go on; it has then written nothing.
    bool iniPlayer();

    /// Reads and verifies the five files of the current character. resetProgress and clearBelongings come first.
    FileVerdict loadCharacter(const TakeBagCells& takeCells);
    /// The items of one of the current character's chests; none when it has no file and was never saved.
    ChestContents loadChest(Location chest) const;

    // Writing

    void saveIni();
    /// Writes nothing before iniPlayer has read the saved game: it would replace the settings with blanks.
    void saveConfig();
    /// Stores and saves the host's `act` value; one that comes before the settings are read is applied after.
    void setAct(int act);
    void saveData();
    void saveItemOpen();
    void saveSkillOpen();
    void saveArchiOpen();
    void saveQuestOpen();
    /// The full save of the character in play; see GameplayDelegate::saveAll.
    void saveAll();
    /// Writes a chest, advances its counter and makes the full save that carries the counter, all as one.
    void saveChest(Location chest, const ItemList& items);
    /// Gives a new character its three empty chests, and removes what earlier versions left under its slot.
    void saveEmptyChests();
    /// Removes every file of the character in that slot. The shared chest stays.
    void removeCharacterFiles(int slotId);
    /// Whether any file of a character in that slot is there, whatever the characters file says of the slot.
    bool holdsFilesOf(int slotId) const;

    /// Runs `saves` and commits all that it saved or removed as one. False when the device refused.
    bool together(const std::function<void()>& saves);
    /// Called after each commit that the device refused, so that the player learns of it.
    void setRefusalNotice(std::function<void()> notice) { refusalNotice_ = std::move(notice); }

    // Files as they are stored, for the cloud copy; save/file_names.h has the names.

    /// Empty when there is no such file.
    std::string readFile(const std::string& name) const;
    /// Reads as readFile does, for the readers of character_files.h.
    StoredFiles storedFiles() const;
    /// An empty text removes the file.
    void writeFile(const std::string& name, std::string stored);

private:
    using FileName = std::string (*)(int slotId);

    bool readAccountAndCharacters();
    bool readCharacters();
    void drawInstallNumber();

    /// What to make of a file that is there but cannot be read: the settings are as good as missing, while the
    /// characters must not be replaced by empty slots.
    enum class IfUnreadable { ReadEmpty, ReadDefault };
    /// The default asset stands in for a file that is not there.
    SaveForm readFormOr(const std::string& name, const char* defaultAsset, IfUnreadable ifUnreadable) const;
    SaveForm readFormOr(const FileRead& stored, const char* defaultAsset, IfUnreadable ifUnreadable) const;
    void writeForm(const std::string& name, const SaveForm& form);
    void writeOwnFile(FileName name, SaveForm (*write)(const PlayerClass&));
    /// Never alone: an item that was put on or taken off must be in exactly one of the two item files.
    void saveItemEquip();
    void saveCharacter();
    void raiseSaveCounter(CharObject& character);
    void restoreSaveCounter();

    PlayerClass& player_;
    Services& services_;
    SaveStore store_;
    bool hasReadSettings_ = false;
    std::optional<int> earlyAct_;
    bool isGathering_ = false;
    /// The character's save counter as the files on the device have it, once the running commit has raised it.
    std::optional<int> counterBefore_;
    std::function<void()> refusalNotice_;
};

}  // namespace velor
