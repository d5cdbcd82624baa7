#pragma once

#include <cstddef>
#include <vector>

namespace velor {

class Label;
class Node;
class Sprite;
struct PlayerClass;

/// The row of running potions and buffs at the top of the screen, each with the time that it has left.
class SupportIcons {
public:
    SupportIcons(Node& parent, const PlayerClass& player) : parent_(parent), player_(player) {}

    /// Follows the player's two lists of effects. It touches only what has changed, so every frame may call it.
    void refresh();

private:
    struct Icon {
        Sprite* picture;
        Label* countdown;
        int effectId = 0;
        int seconds = -1;
    };

    void show(std::size_t place, int effectId, int seconds);

    Node& parent_;
    const PlayerClass& player_;
    std::vector<Icon> icons_;
};

}  // namespace velor
