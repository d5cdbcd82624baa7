#pragma once

#include <array>

#include "engine/nodes/menu.h"

namespace velor {

class Armature;
class Label;
struct CharObject;
struct PlayerClass;

/// One character on the list: its figure, with weapons and wings, over its name, class and level.
class CharacterCard : public MenuItem {
public:
    /// The tags of its parts.
    enum class Part : int { Figure = 10, Name = 11, MasterTier = 12, HeroClass = 13, Level = 14 };

    /// The figure drops into place in `dropSeconds`.
    CharacterCard(const PlayerClass& player, CharObject& character, float dropSeconds);

    CharObject& character() const { return character_; }
    /// The chosen card is lit and takes no press; its hero strikes once.
    void setChosen(bool chosen);

private:
    void addFigure(const PlayerClass& player, float dropSeconds);
    void updateWing(const PlayerClass& player);
    void addCaptions(const PlayerClass& player);

    CharObject& character_;
    Armature* figure_ = nullptr;
    Label* name_ = nullptr;
    Label* masterTier_ = nullptr;
    std::array<Label*, 2> details_{};  ///< The class and the level.
};

}  // namespace velor
