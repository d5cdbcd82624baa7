/*
 * Moves the player state between memory and the save files, with the store holding changes until
 * they are committed. iniPlayer comes first: it recovers the store, then reads slots, settings and
 * characters, and until that succeeds saveConfig writes nothing. File writes and removals run
 * inside together, whose outermost call commits what the nested ones have staged. A full save can
 * raise the character's save counter, and a refused commit puts it back so that it matches the
 * device.
 */
#include "save/save_game.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>

#include "core/load_class.h"
#include "core/player_class.h"
#include "core/save_form.h"
#include "engine/files.h"
#include "engine/key_value_store.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "save/characters_file.h"
#include "save/check_values.h"
#include "save/config_file.h"
#include "save/file_names.h"

namespace velor {
namespace {

// A character from before records carried a version.
constexpr int kFirstDataVersion = 2002;
// Without a version, a hero of level 100 is accepted and one of level 101 makes readCharacters
// fail.
constexpr int kFirstLevelCap = 100;

constexpr int kSaveCounterStep = 19;
constexpr int kSaveCounterLimit = 10'000;
constexpr int kChestCounterLimit = 1'000'000;
/// Counters move by a draw from this many values, so that the next one cannot be foretold.
constexpr int kCounterSpread = 9;

// Stays below the limit and restarts at the step. From 999'995 a step of 4 gives 999'999, while a
// step of 5 gives 5. Comparing with the limit less the step also keeps the sum from overflowing.
int nextChestCounter(int counter, Random& random) {
    const int step = 1 + random.below(kCounterSpread);
    return counter < 0 || counter >= kChestCounterLimit - step ? step : counter + step;
}

}  // namespace

SaveGame::SaveGame(PlayerClass& player, Services& services)
    : player_(player), services_(services), store_(services.files) {
    // Each form is encoded and decoded with this key, so it has to be set before the first read or
    // write.
    player_.saveKey = services.settings.get("saveKey");
}

bool SaveGame::iniPlayer() {
    const bool hasSavedGame = store_.recover() && readAccountAndCharacters();
    if (!hasSavedGame) logText("the saved game in %s cannot be read", services_.files.writablePath());
    // Loaded in any case: the failure's own message is among the texts.
    return LoadClass(services_.files, services_.settings).setPlayer(player_) && hasSavedGame;
}

bool SaveGame::readAccountAndCharacters() {
    // What cannot be read now may be read at the next start, unless it has been written over with what is known
    // without it.
    const FileRead settings = store_.find(save_file::kConfig);
    // A missing settings file passes and is read as the default asset; one that is there but
    // unreadable ends the start before anything is saved.
    if (!services_.store.isReadable() || settings.isUnreadable()) return false;
    readAccountSlots(services_.store, player_);
    readConfigFile(readFormOr(settings, save_file::kDefaultConfigAsset, IfUnreadable::ReadDefault), player_,
                   services_.clock);
    // Characters that cannot be read may be under another key, which would read the settings as damaged too.
    if (!readCharacters()) return false;

    // Set only once the characters are read too, and before saveConfig below, which would
    // otherwise do nothing.
    hasReadSettings_ = true;
    // Emptied as it is applied, so that running iniPlayer again does not put the same early value
    // over newer settings.
    if (earlyAct_) player_.act = *std::exchange(earlyAct_, std::nullopt);
    saveConfig();
    if (player_.gaId == 0) {
        drawInstallNumber();
        saveIni();
    }
    return true;
}

bool SaveGame::readCharacters() {
    player_.playerLoaded = false;
    player_.currentChar = nullptr;
    player_.characters.clear();
    // The heroes whose files these are would be lost to new ones in their slots.
    const auto slots = std::views::iota(1, PlayerClass::kCharacterSlots + 1);
    // The store gives an empty text, not nullopt, for a file that cannot be read, so only a truly
    // missing one counts here. An unreadable one is left to the record checks below.
    if (!store_.read(save_file::kCharacters) &&
        std::ranges::any_of(slots, [this](int slotId) { return holdsFilesOf(slotId); })) {
        logText("%s is missing, but heroes' files are there", save_file::kCharacters);
        return false;
    }
    bool recordsValid = true;
    for (CharacterRecord& record : readCharactersFile(
             readFormOr(save_file::kCharacters, save_file::kDefaultCharactersAsset, IfUnreadable::ReadEmpty))) {
        if (!record.hasVersion) record.character.dataVersion = kFirstDataVersion;
        const bool hasPossibleLevel = record.hasVersion || record.character.hero.level <= kFirstLevelCap;
        // One bad record fails the whole read, but the loop goes on so that the other characters
        // are still loaded.
        recordsValid = recordsValid && record.hasSoundClass && hasPossibleLevel;
        player_.characters.push_back(std::move(record.character));
    }
    return recordsValid && player_.characters.size() == PlayerClass::kCharacterSlots;
}

void SaveGame::drawInstallNumber() {
    for (const CharObject& c : player_.characters) {
        // The 64-bit first factor keeps large balances from overflowing the sum. Slot 1 with 155
        // from the other fields gives 1155; a draw of 0.5 then adds 1 + 577.5 to the number, and
        // the next character adds to that.
        const std::int64_t span = std::int64_t{1000} * c.slotId + c.idrd + c.money + c.gold + raw(c.hero.heroClass);
        const float draw = services_.random.unit();
        player_.gaId = toInt(static_cast<float>(player_.gaId) + 1 + draw * static_cast<float>(span));
    }
}

FileVerdict SaveGame::loadCharacter(const TakeBagCells& takeCells) {
    return readCharacterFiles(player_, storedFiles(), takeCells);
}

ChestContents SaveGame::loadChest(Location chest) const {
    return readChest(player_, chest, store_.read(save_file::chest(player_.currentChar->slotId, chest)));
}

StoredFiles SaveGame::storedFiles() const {
    // The function holds this object and must not outlive it. It also sees changes that are staged
    // but not yet committed.
    return [this](const std::string& name) { return store_.read(name); };
}

void SaveGame::saveIni() {
    // These slots are in the key-value store, so they take no part in a commit of the files.
    writeAccountSlots(services_.store, player_);
}

void SaveGame::saveConfig() {
    if (hasReadSettings_) writeForm(save_file::kConfig, writeConfigFile(player_));
}

void SaveGame::setAct(int act) {
    player_.act = act;
    if (!hasReadSettings_) earlyAct_ = act;
    saveConfig();
}

void SaveGame::saveData() {
    writeForm(save_file::kCharacters, writeCharactersFile(player_.characters));
}

void SaveGame::saveItemOpen() {
    together([this] {
        writeOwnFile(save_file::bag, writeBagFile);
        saveItemEquip();
    });
}

void SaveGame::saveItemEquip() {
    writeOwnFile(save_file::worn, writeWornFile);
}

void SaveGame::saveSkillOpen() {
    writeOwnFile(save_file::skills, writeSkillFile);
}

void SaveGame::saveArchiOpen() {
    writeOwnFile(save_file::achievements, writeAchievementFile);
}

void SaveGame::saveQuestOpen() {
    writeOwnFile(save_file::quests, writeQuestFile);
}

void SaveGame::saveAll() {
    if (!player_.playerLoaded || !player_.currentChar) return;
    together([this] {
        // Raised before the files are written, so that they carry the new counter. An unsealed
        // character skips this, because raising the counter would seal it anew.
        if (isSealed(*player_.currentChar)) raiseSaveCounter(*player_.currentChar);
        saveCharacter();
    });
}

void SaveGame::saveChest(Location chest, const ItemList& items) {
    // Without the full save the chest's counter, and the bag that its items came from, would stay behind.
    if (!player_.playerLoaded || !player_.currentChar) return;
    int* counter = chestCounter(player_, chest);
    // Advanced before both writes, so that the chest file and the full save agree on the number.
    if (counter) *counter = nextChestCounter(*counter, services_.random);
    together([&] {
        writeForm(save_file::chest(player_.currentChar->slotId, chest),
                  writeChestFile(player_, items, counter ? *counter : 0));
        saveAll();
    });
}

void SaveGame::saveEmptyChests() {
    const int slotId = player_.currentChar->slotId;
    together([&] {
        for (const std::string& name : save_file::formerContainers(slotId)) store_.remove(name);
        for (const Location chest : save_file::kOwnChests) {
            writeForm(save_file::chest(slotId, chest), writeChestFile(player_, {}, 0));
        }
    });
}

void SaveGame::removeCharacterFiles(int slotId) {
    together([&] {
        for (const std::string& name : save_file::ofCharacter(slotId)) store_.remove(name);
        store_.remove(save_file::formerWorld(slotId));
    });
}

bool SaveGame::holdsFilesOf(int slotId) const {
    // An unreadable file counts as present, and one whose removal is staged counts as gone.
    return std::ranges::any_of(save_file::ofCharacter(slotId),
                               [this](const std::string& name) { return store_.read(name).has_value(); });
}

bool SaveGame::together(const std::function<void()>& saves) {
    const bool isOutermost = !std::exchange(isGathering_, true);
    saves();
    // For a nested call, true means only that its changes are staged; the outermost call learns
    // whether they reached the device.
    if (!isOutermost) return true;

    const bool isCommitted = store_.commit();
    // Must run while isGathering_ is still true. It saves the character again, and those saves
    // would otherwise start a commit of their own from inside this one.
    if (!isCommitted) restoreSaveCounter();
    counterBefore_.reset();
    isGathering_ = false;
    // Comes after the state is reset, so that a save made by the notice is committed as a new one.
    if (!isCommitted && refusalNotice_) refusalNotice_();
    return isCommitted;
}

std::string SaveGame::readFile(const std::string& name) const {
    return store_.read(name).value_or("");
}

void SaveGame::writeFile(const std::string& name, std::string stored) {
    together([&] {
        if (stored.empty()) {
            store_.remove(name);
        } else {
            store_.write(name, std::move(stored));
        }
    });
}

SaveForm SaveGame::readFormOr(const std::string& name, const char* defaultAsset, IfUnreadable ifUnreadable) const {
    return readFormOr(store_.find(name), defaultAsset, ifUnreadable);
}

SaveForm SaveGame::readFormOr(const FileRead& stored, const char* defaultAsset, IfUnreadable ifUnreadable) const {
    if (!stored.isMissing()) {
        SaveForm form = SaveForm::decode(stored.bytes, player_.saveKey);
        if (form.isReadable() || ifUnreadable == IfUnreadable::ReadEmpty) return form;
        logText("a damaged file is read as the default %s", defaultAsset);
    }
    const std::optional<std::string> asset = services_.files.readAsset(defaultAsset);
    if (!asset) logMissing("data file", defaultAsset);
    return SaveForm::decode(asset.value_or(""), player_.saveKey);
}

void SaveGame::writeForm(const std::string& name, const SaveForm& form) {
    writeFile(name, form.encode(player_.saveKey));
}

void SaveGame::writeOwnFile(FileName name, SaveForm (*write)(const PlayerClass&)) {
    if (player_.currentChar) writeForm(name(player_.currentChar->slotId), write(player_));
}

// Makes several separate saves, so it relies on its callers already being inside together to have
// them committed as one.
void SaveGame::saveCharacter() {
    saveData();
    saveItemOpen();
    saveArchiOpen();
    saveSkillOpen();
    saveQuestOpen();
}

void SaveGame::raiseSaveCounter(CharObject& character) {
    const int before = character.saveCounter;
    const float draw = services_.random.unit();
    character.saveCounter = toInt(static_cast<float>(wrappingAdd(before, kSaveCounterStep)) + kCounterSpread * draw);
    // Near the top of int the sum wraps to a negative number, and the difference can then be too
    // large for int, hence the 64 bits. This way out leaves counterBefore_ unset, so a refused
    // commit does not bring the old counter back.
    if (std::int64_t{character.saveCounter} - before < kSaveCounterStep) {
        voidSeal(character);  // No save makes a counter so high that it fails to rise.
        return;
    }
    // From 9'990 a draw of 0.5 gives 10'013.5, which is past the limit, so the counter starts
    // again just above zero. The seal follows because it has to cover the final value.
    if (character.saveCounter >= kSaveCounterLimit) character.saveCounter = 1 + services_.random.below(kCounterSpread);
    reseal(character);
    // Several full saves can share one commit. Only the value before the first raise is what the
    // device has, so later ones do not replace it.
    if (!counterBefore_) counterBefore_ = before;
}

void SaveGame::restoreSaveCounter() {
    if (!counterBefore_ || !player_.currentChar) return;
    player_.currentChar->saveCounter = *counterBefore_;
    resealCheckValues(*player_.currentChar);
    saveCharacter();  // What waits for the next commit has to carry the same counter.
}

}  // namespace velor
