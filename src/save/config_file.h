#pragma once

#include "core/save_form.h"

namespace velor {

class Clock;
class KeyValueStore;
struct PlayerClass;

/// The settings file: switches, the date window and the account.
SaveForm writeConfigFile(const PlayerClass& player);
/// A file that is not readable changes nothing. One without a date window gets a few days around today.
void readConfigFile(const SaveForm& file, PlayerClass& player, const Clock& clock);

/// The settings file of a new device. It names no language, so that the device's own applies, and its date window is
/// wide enough to play with no server.
SaveForm defaultConfigFile();

/// The key-value store is kept in the clear, so it gets decoys; the real account is in the settings file.
void writeAccountSlots(KeyValueStore& store, const PlayerClass& player);
void readAccountSlots(const KeyValueStore& store, PlayerClass& player);

}  // namespace velor
