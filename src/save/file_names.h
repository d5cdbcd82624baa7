#pragma once

#include <array>
#include <string>

#include "core/ids/locations.h"

namespace velor {

/// The names of the save files within the writable folder. The leading backslash is part of each name.
namespace save_file {

constexpr const char* kConfig = "\\velorcf3.xml";
constexpr const char* kCharacters = "\\key_velordata.xml";

/// The assets that stand in for those two on a new device.
constexpr const char* kDefaultConfigAsset = "datastatic/cf10202021.bin";
constexpr const char* kDefaultCharactersAsset = "datastatic/data10202021.bin";

/// The chests that each character has a file for.
inline constexpr std::array kOwnChests{Location::FirstChest, Location::SecondChest, Location::ThirdChest};

std::string bag(int slotId);
std::string worn(int slotId);
std::string skills(int slotId);
std::string achievements(int slotId);
std::string quests(int slotId);
/// The shared chest has one file, whatever the slot.
std::string chest(int slotId, Location chest);

/// Every file that belongs to the character in that slot alone, in the order in which they are removed.
std::array<std::string, 8> ofCharacter(int slotId);

/// Files of earlier versions, which are only ever removed.
std::string formerWorld(int slotId);
std::array<std::string, 4> formerContainers(int slotId);

}  // namespace save_file

}  // namespace velor
