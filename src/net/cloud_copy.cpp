#include "net/cloud_copy.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/receive_object.h"
#include "engine/numbers.h"
#include "net/cloud_files.h"
#include "save/character_files.h"
#include "save/characters_file.h"
#include "save/check_values.h"
#include "save/save_game.h"

namespace velor {
namespace {

/// Texts by file name; an empty one stands for no file.
using FileTexts = std::map<std::string, std::string>;

std::string sharedChestFile() {
    return save_file::chest(0, Location::SharedChest);
}

CloudSlot summaryOf(const GameplayDelegate& game, const CharObject& character) {
    const HeroObject& hero = character.hero;
    CloudSlot slot;
    slot.boundAccountId = character.boundAccountId;
    slot.name = character.name;
    slot.level = hero.level;
    slot.heroClass = raw(hero.heroClass);
    slot.lockId = character.lockId;
    slot.adsWatched = character.adsWatched;
    slot.expPercent = toInt(static_cast<float>(hero.exp) * 100 / static_cast<float>(game.getExp(hero.level)));
    slot.bc = hero.bc;
    slot.createTime = character.createTime;
    slot.idrd = character.idrd;
    slot.dataVersion = character.dataVersion;
    slot.tp = hero.tp;
    slot.resets = hero.resets;
    slot.money = character.money;
    slot.honour = character.honour;
    slot.masterTier = hero.masterTier;
    slot.isfake2 = character.isfake2;
    slot.meridianSum = std::accumulate(hero.meridians.begin(), hero.meridians.end(), 0, wrappingAdd);
    slot.hig = character.hig;
    slot.vlo = character.vlo;
    return slot;
}

bool holdsFirstCheck(const CharObject& character) {
    return character.dataCk2 == getDataCk2(character);
}

/// Changes a record whose first check value holds. A second one that was broken stays broken.
template <class Change>
void amend(CharObject& character, Change change) {
    if (!holdsFirstCheck(character)) return;
    const bool heldSecond = character.dataCk4 == getDataCk4(character);
    change();
    character.dataCk2 = getDataCk2(character);
    if (heldSecond) character.dataCk4 = getDataCk4(character);
}

void markAsBackedUp(CharObject& character, int accountId) {
    amend(character, [&] {
        character.playCount = 0;
        if (character.isEmpty() || character.boundAccountId != 0) return;
        const bool heldGuard = character.guardSumB == getGuardSumB(character);
        character.boundAccountId = accountId;
        if (heldGuard) character.guardSumB = getGuardSumB(character);
    });
}

bool isSound(const CharacterRecord& record) {
    return record.hasSoundClass && (record.character.isEmpty() || holdsFirstCheck(record.character));
}

/// Writes the characters in memory and these files as one.
bool commit(SaveGame& saves, const FileTexts& files) {
    return saves.together([&] {
        saves.saveData();
        for (const auto& [name, text] : files) saves.writeFile(name, text);
    });
}

/// Without them the character could never be played again, and its files on the device would be gone.
bool comesWithItsFiles(const CharObject& character, const Payload& reply) {
    return character.isEmpty() || std::ranges::all_of(cloudFilesOf(character.slotId), [&](const CloudFile& file) {
               return !file.isNeeded || !reply.text(file.member).empty();
           });
}

StoredFiles storedIn(const FileTexts& files) {
    return [&files](const std::string& name) -> StoredFile {
        const auto found = files.find(name);
        if (found == files.end() || found->second.empty()) return std::nullopt;
        return found->second;
    };
}

/// As the account will have it once the copy is stored or taken, with the files that the account vouches for.
CharObject asBackedUp(CharObject character, int accountId) {
    markAsBackedUp(character, accountId);
    return character;
}

/// Whether the game would let the character play with those files.
bool isAccepted(PlayerClass& player, const CharObject& character, const StoredFiles& files) {
    if (character.isEmpty()) return true;
    return holdsFirstCheck(character) && !verifyCharacterFiles(player, character, files);
}

/// Puts the reply's characters in their slots, and gathers the files of those slots. False, with the slots left half
/// changed for the caller to take back, when a character of the copy is damaged or lacks a file that it needs, or
/// when one of its files would be refused.
bool takeCharacters(PlayerClass& player, const Payload& reply, FileTexts& files) {
    for (CharacterRecord& record :
         readCharactersFile(SaveForm::decode(reply.text(kCharactersMember), player.saveKey))) {
        const int slotId = record.character.slotId;
        if (!isBetween(slotId, 1, PlayerClass::kCharacterSlots)) continue;
        if (!isSound(record) || !comesWithItsFiles(record.character, reply)) return false;

        FileTexts slotFiles;
        for (const CloudFile& file : cloudFilesOf(slotId)) slotFiles[file.fileName] = reply.text(file.member);
        const CharObject restored = asBackedUp(std::move(record.character), player.accountId);
        if (!isAccepted(player, restored, storedIn(slotFiles))) return false;
        player.characters[static_cast<std::size_t>(slotId - 1)] = restored;
        files.merge(slotFiles);
    }
    return true;
}

/// Each file of a copy as it was read: nothing when it is missing, and an empty text when it cannot be read.
using FileReads = std::map<std::string, StoredFile>;

FileReads readCopyFiles(const SaveGame& saves) {
    const StoredFiles stored = saves.storedFiles();
    FileReads files;
    for (const std::string& name : {std::string(save_file::kCharacters), sharedChestFile()}) files[name] = stored(name);
    for (int slotId = 1; slotId <= PlayerClass::kCharacterSlots; ++slotId) {
        for (const CloudFile& file : cloudFilesOf(slotId)) files[file.fileName] = stored(file.fileName);
    }
    return files;
}

CloudSave copyOf(const GameplayDelegate& game, const PlayerClass& player, int types, const FileReads& files) {
    const auto text = [&files](const std::string& name) { return files.at(name).value_or(""); };
    CloudSave save;
    save.types = types;
    save.user = player.userName;
    save.password = player.password;
    save.charactersFile = text(save_file::kCharacters);
    save.sharedChestFile = text(sharedChestFile());
    for (std::size_t index = 0; index < save.slots.size(); ++index) {
        CloudSlot& slot = save.slots[index] = summaryOf(game, player.characters[index]);
        for (const CloudFile& file : cloudFilesOf(static_cast<int>(index) + 1)) slot.*file.text = text(file.fileName);
    }
    return save;
}

}  // namespace

void storeAccount(PlayerClass& player, const Payload& reply) {
    player.serverId = reply.integer("svid");
    player.accountId = reply.integer("accid");
    player.userName = cutUtf8(reply.text("user"), PlayerClass::kMaxUserNameBytes - 1);
    player.password = cutUtf8(reply.text("pass"), PlayerClass::kMaxPasswordBytes - 1);
}

void clearAccount(PlayerClass& player) {
    player.accountSaved = false;
    player.accountId = 0;
    player.userName.clear();
    player.password.clear();
    player.accountText.clear();
}

CloudSave collectCloudSave(GameplayDelegate& game, const PlayerClass& player, int types) {
    return copyOf(game, player, types, readCopyFiles(game.saves()));
}

std::variant<CloudSave, std::string> copyToUpload(GameplayDelegate& game, PlayerClass& player, int types) {
    // Checked as it is sent: a file that is read a second time may fail to be read, and go as a missing one.
    const FileReads files = readCopyFiles(game.saves());
    const StoredFile& characters = files.at(save_file::kCharacters);
    const StoredFiles stored = [&files](const std::string& name) { return files.at(name); };
    for (const CharObject& character : player.characters) {
        const bool hasRecord = character.isEmpty() || (characters && !characters->empty());
        if (!hasRecord || !isAccepted(player, asBackedUp(character, player.accountId), stored)) return character.name;
    }
    return copyOf(game, player, types, files);
}

void bindCharacters(PlayerClass& player) {
    for (CharObject& character : player.characters) {
        if (!character.isEmpty()) {
            markAsBackedUp(character, player.accountId);
        } else if (character.boundAccountId >= 1) {
            amend(character, [&] { character.playCount = character.boundAccountId = 0; });
        }
    }
}

bool restoreCloudCopy(GameplayDelegate& game, PlayerClass& player, const Payload& reply) {
    const std::vector<CharObject> before = player.characters;
    FileTexts files;
    if (!takeCharacters(player, reply, files) || files.empty()) {
        std::ranges::copy(before, player.characters.begin());
        return false;
    }
    files[sharedChestFile()] = reply.text(kSharedChestMember);

    SaveGame& saves = game.saves();
    FileTexts oldFiles;
    for (const auto& file : files) oldFiles[file.first] = saves.readFile(file.first);
    if (commit(saves, files)) return true;

    // A refused commit waits for the next one, so it has to be taken back.
    std::ranges::copy(before, player.characters.begin());
    commit(saves, oldFiles);
    return false;
}

}  // namespace velor
