#pragma once

#include <array>
#include <optional>

#include "core/player_class.h"
#include "rules/stats/granted_skills.h"

namespace velor {

/// One recomputation of the hero's stats: the passes, and the sums that only a later pass turns into stats.
/// updateHeroUpc() calls the passes in their order.
class GameClass {
public:
    GameClass(PlayerClass& player, bool fullUpdate) : player_(player), hero_(player.hero()), fullUpdate_(fullUpdate) {}

    void resetHero();
    /// The meridians.
    void updateKinhmach();
    /// One worn item, with its sockets and souls; `index` is its place among the worn items.
    void updateItem(const ItemObject& item, const ItemObjectOpen& definition, int index);
    /// A set of which `count` pieces are worn.
    void updateGroup(int setId, int count);
    /// The effects of a passive skill or of a support.
    void updateSkill(const SkillObjectOpen& definition, int level);
    /// The running support effects.
    void updateSkillHotro();
    /// The percentages, once all flat values are in.
    void updatePer();

    /// Raises what the line's property code names (hero_properties.cpp).
    void checkUpcItemType(OptionLine line);

    int allSkillBonus() const { return allSkillBonus_; }

private:
    void applyLines(const ItemObject& item, int first, int last);
    void raiseSkill(int skillId, int levels);
    void grant(std::optional<SkillGrant> skill);
    bool meetsMastery(int skillId) const;

    void updateEquipment(const ItemObject& item, const ItemObjectOpen& definition);
    void updateManual(const ItemObject& manual);
    void updateSkillTalisman(const ItemObject& talisman);
    /// The soul gems of an item, and the soul world that they form.
    void openItemLinhhon(const ItemObject& item, ItemKind kind);

    PlayerClass& player_;
    HeroObject& hero_;
    bool fullUpdate_;

    int skillDamagePct_ = 0;
    int damageBPct_ = 0;
    int hpPct_ = 0;
    int mpPct_ = 0;
    int tpPct_ = 0;
    int allSkillBonus_ = 0;

    int weaponGroup_ = 0;
    bool kind4Worn_ = false;             ///< An off-hand item.
    bool kind10Worn_ = false;            ///< Wings.
    std::array<int, 5> slotSkillIds_{};  ///< What the manuals in the five slots have granted.
};

/// What `hotroStat` holds while the pet booster is in force; it is good for one update only.
int petBoosterMark(const PlayerClass& player);

}  // namespace velor
