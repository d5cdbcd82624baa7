/*
 * Builds the names of the save files from a character's slot and, for containers, a number that
 * tells them apart. Worn items and chests share one pattern, so their numbers must not collide.
 */
#include "save/file_names.h"

#include <fmt/format.h>

namespace velor::save_file {
namespace {

// Stands where a chest has its Location value, so it must differ from those.
constexpr int kWornContainer = 222;

std::string container(int slotId, int kind) {
    return fmt::format("\\key_veloritemin_{}_{}.xml", slotId, kind);
}

}  // namespace

std::string bag(int slotId) {
    return fmt::format("\\key_veloritem_{}.xml", slotId);
}

std::string worn(int slotId) {
    return container(slotId, kWornContainer);
}

std::string skills(int slotId) {
    return fmt::format("\\key_velorskill_{}.xml", slotId);
}

std::string achievements(int slotId) {
    return fmt::format("\\key_velorarchi4_{}.xml", slotId);
}

std::string quests(int slotId) {
    return fmt::format("\\key_velorquest_{}.xml", slotId);
}

std::string chest(int slotId, Location chest) {
    // Slot 0 is put in for the shared chest, so slots 1 and 4 get the same name.
    return container(chest == Location::SharedChest ? 0 : slotId, static_cast<int>(chest));
}

// The shared chest is left out, since removing one character must not empty it for the others.
std::array<std::string, 8> ofCharacter(int slotId) {
    return {bag(slotId),
            worn(slotId),
            skills(slotId),
            achievements(slotId),
            quests(slotId),
            chest(slotId, Location::FirstChest),
            chest(slotId, Location::SecondChest),
            chest(slotId, Location::ThirdChest)};
}

std::string formerWorld(int slotId) {
    return fmt::format("\\key_velorworld4_{}.xml", slotId);
}

std::array<std::string, 4> formerContainers(int slotId) {
    // Takes `auto` because both Location values and the plain worn number go through it.
    const auto name = [slotId](auto kind) {
        return fmt::format("\\veloritemin_{}_{}.xml", slotId, static_cast<int>(kind));
    };
    return {name(Location::FirstChest), name(Location::SecondChest), name(kWornContainer), name(Location::ThirdChest)};
}

}  // namespace velor::save_file
