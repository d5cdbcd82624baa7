#pragma once

#include <cstddef>

#include "core/player_class.h"

namespace velor {

/// One recomputation of the pet's stats: a plainer sibling of GameClass. updatePetUpc() calls the passes in order.
class GamePetClass {
public:
    GamePetClass(PlayerClass& player, const ItemObject& pet);

    void resetUpc();
    /// One item that the pet wears.
    void updateItem(const ItemObject& item, const ItemObjectOpen& definition);
    /// A set of which `count` pieces are worn.
    void updateGroup(int setId, int count);
    /// Adds the bonus to all skills to that of each, once items and sets are in.
    void spreadAllSkillBonus();
    void updateSkill(const SkillObjectOpen& definition, int level);
    /// The attributes.
    void updateTiemnang();
    /// The percentages, once all flat values are in.
    void updatePer();
    /// Diminishes the resists, and turns the guards against statuses into their risk.
    void settleDefences();

private:
    /// Raises what the property code of an item's line names.
    void checkUpcItemType(OptionLine line);
    /// The same for a skill's effect, which cannot raise one of the pet's own skills.
    void checkUpcSkillType(OptionLine line);
    void applySealLine(OptionLine line);
    void raiseResists(int value);
    bool suitsAttack(int code) const;
    bool mayWear(const ItemObjectOpen& definition) const;
    int& stat(std::size_t index) { return player_.petStats[index]; }

    PlayerClass& player_;
    const ItemObject& pet_;
    bool petPlainAttack_;
    int petDamagePct_ = 0;
    int petHpPct_ = 0;
    int allSkillBonus_ = 0;
};

}  // namespace velor
