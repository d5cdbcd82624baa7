/*
 * Fills a disk with encoded sample data and default save files, and starts play on such a disk
 * without screens. The installer and the device take their keys from the same sampleSettings, so
 * what one encodes the other can decode.
 */
#include "support/sample_device.h"

#include <string>

#include "save/characters_file.h"
#include "save/config_file.h"
#include "save/file_names.h"

namespace velor {
namespace {

Settings sampleSettings() {
    Settings settings;
    settings.set("saveKey", "sample");
    for (const DataFile& file : kDataFiles) settings.set(file.keySetting, file.keySetting);
    return settings;
}

}  // namespace

void installSampleAssets(FileSystem& disk) {
    const Settings settings = sampleSettings();
    const auto install = [&disk](const char* path, const std::string& bytes) {
        disk.write(std::string(SampleDevice::kAssets) + path, bytes);
    };
    PlayerClass scratch;
    CheckValue staticSum = 0;
    for (const DataFile& file : kDataFiles) {
        const SaveForm records = sampleDataFile(file.kind);
        // The records are read into a scratch player just for their check value, so the stored sum
        // agrees with the very files installed beside it.
        staticSum += LoadClass::readRecords(file.kind, records, scratch);
        install(file.path, records.encode(settings.get(file.keySetting)));
    }
    install(kStaticSumPath, std::to_string(staticSum));
    install(save_file::kDefaultConfigAsset, defaultConfigFile().encode(settings.get("saveKey")));
    install(save_file::kDefaultCharactersAsset, defaultCharactersFile().encode(settings.get("saveKey")));
}

SampleDevice::SampleDevice(FileSystem& disk) : files(disk, kAssets, kSaves), settings(sampleSettings()) {}

FileVerdict SampleSession::play() {
    player.currentChar = &player.characters.at(0);
    resetProgress(player, Achievements::Closed);
    clearBelongings(player);
    FileVerdict refusal = saves.loadCharacter([](const ItemObject&) {});
    // A verdict that holds something is a refusal, so the player counts as loaded when it is
    // empty.
    player.playerLoaded = !refusal;
    return refusal;
}

}  // namespace velor
