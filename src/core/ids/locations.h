#pragma once

namespace velor {

/// The container that an item lies in. The numbers are saved with the item and name the chests' files.
enum class Location : int {
    Bag = 0,
    WornByHero = 1,
    WornByPet = 11,

    FirstChest = 2,
    SecondChest = 22,
    ThirdChest = 22222,
    SharedChest = 2222,  ///< Open to every character of the device.

    // The working panels. An item on one of them stays in the bag's list, but takes no cell of the bag.
    HandInPanel = 5,
    EventPanel = 44,
    SmithPanel = 330,
    LuckyStickPanel = 777,
};

constexpr bool isChest(Location location) {
    return location == Location::FirstChest || location == Location::SecondChest || location == Location::ThirdChest ||
           location == Location::SharedChest;
}

}  // namespace velor
