#pragma once

#include <array>

#include "core/check_value.h"

namespace velor {

class Files;
class SaveForm;
class Settings;
struct PlayerClass;

enum class DataKind { Text, Hero, Item, Skill, Monster, Npc, Quest, Achievement, World };

struct DataFile {
    DataKind kind;
    const char* path;        ///< Among the assets.
    const char* keySetting;  ///< The name of the setting that holds its key.
};

inline constexpr std::array kDataFiles{
    DataFile{DataKind::Text, "datastatic/text10202021.bin", "textKey"},
    DataFile{DataKind::Hero, "datastatic/hero10202021.bin", "heroKey"},
    DataFile{DataKind::Item, "datastatic/item10202021.bin", "itemKey"},
    DataFile{DataKind::Skill, "datastatic/skill10202021.bin", "skillKey"},
    DataFile{DataKind::Monster, "datastatic/monter10202021.bin", "monsterKey"},
    DataFile{DataKind::Npc, "datastatic/npc10202021.bin", "npcKey"},
    DataFile{DataKind::Quest, "datastatic/quest10202021.bin", "questKey"},
    DataFile{DataKind::Achievement, "datastatic/archi10202021.bin", "achievementKey"},
    DataFile{DataKind::World, "datastatic/world10202021.bin", "worldKey"},
};

/// The asset that holds, in decimal, what the records of the data files add up to (see LoadClass::readRecords).
constexpr const char* kStaticSumPath = "datastatic/sum10202021.bin";

/// Reads the game's fixed content: the text table and the eight tables of definitions.
class LoadClass {
public:
    LoadClass(Files& files, const Settings& settings) : files_(files), settings_(settings) {}

    /// Replaces the player's static data with the shipped data, in the player's language. False when a file cannot
    /// be read or a number in one was changed; the other files are loaded all the same.
    bool setPlayer(PlayerClass& player) const;

    /// Adds the records of one data file to the player's tables, and gives their share of the static sum.
    static CheckValue readRecords(DataKind kind, const SaveForm& file, PlayerClass& player);

private:
    Files& files_;
    const Settings& settings_;
};

}  // namespace velor
