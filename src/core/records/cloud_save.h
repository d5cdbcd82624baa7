#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velor {

/// What the server shows and ranks of one character slot, and the slot's files as stored (empty when missing).
struct CloudSlot {
    int boundAccountId = 0;
    std::string name;
    int level = 0;
    int heroClass = 0;
    int lockId = 0;
    int adsWatched = 0;
    int expPercent = 0;
    int bc = 0;
    std::uint32_t createTime = 0;
    int idrd = 0;
    int dataVersion = 0;
    int tp = 0;
    int resets = 0;
    int money = 0;
    int honour = 0;
    int masterTier = 0;
    bool isfake2 = false;
    int meridianSum = 0;
    int hig = 0;
    int vlo = 0;

    std::string bagFile;
    std::string skillFile;
    std::string achievementFile;
    std::string questFile;
    std::string firstChestFile;
    std::string secondChestFile;
    std::string wornFile;
    std::string thirdChestFile;
};

/// One upload of all characters.
struct CloudSave {
    int types = 0;  ///< 1 to sign out and clear the device afterwards, else 0.
    std::string user;
    std::string password;
    std::array<CloudSlot, 3> slots;
    std::string charactersFile;
    std::string sharedChestFile;
};

}  // namespace velor
