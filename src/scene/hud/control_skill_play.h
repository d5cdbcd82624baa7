#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "core/ids/skills.h"
#include "scene/hud/consumable_buttons.h"
#include "world/world_host.h"

namespace velor {

class InputLocks;
class RingButton;
struct SkillObjectOpen;

/// The combat panel in the lower right corner: the main attack button, four skill buttons around it, and three
/// consumables above. The player presses it, and so does auto-play.
class ControlSkillPlay final : public SkillRing {
public:
    static constexpr std::size_t kButtons = 5;

    ControlSkillPlay(city& scene, InputLocks& locks);

    // Assigning the buttons. Their hotkeys are saved on the character.

    /// In setting mode a press opens the skill picker, and auto-play waits.
    bool settingMode() const { return settingMode_; }
    void updateSetting(bool settingMode);
    /// Gives the hotkey to a button; 0 empties it.
    void assign(std::size_t index, int hotkey);
    /// The same for the button that was pressed last.
    void updateControl(int hotkey) { assign(lastPressed_, hotkey); }
    /// Empties the buttons whose skills the hero has lost.
    void reUpdateSkillControl();
    /// Empties every skill's button, for a change of class.
    void resetAllSkill();
    /// Empties the buttons of the faction ("thế lực") skills.
    void resetThelucSkill();
    /// Chooses and counts the consumables afresh.
    void reUpdateItemControl() { consumables_.refresh(); }

    // Auto-play

    bool updateAuto(MonterObject& target) override;
    bool updateBua(MonterObject& target) override;
    void updateBuff() override;
    void updateSum(int kind) override;
    bool updateHpMp(AutoUse what) override { return !settingMode_ && consumables_.updateHpMp(what); }
    void updateTimeControl(int skillId, int seconds, bool ready) override;

    /// 0 is the main button.
    const RingButton& button(std::size_t index) const { return *buttons_[index]; }

private:
    void menuSkillCallback(std::size_t index);
    void plainAttack(MonterObject* target);
    enum class Cast { Unlearned, Refused, Began };
    /// Casts the skill at its learned level and starts its cooldown. Refused when the hero lacks the mana.
    Cast cast(SkillObjectOpen& skill, MonterObject* target);
    void pulse(RingButton& button) const;

    SkillObjectOpen* skillOf(const RingButton& button) const;
    /// The button's skill, if both are ready.
    SkillObjectOpen* readySkill(const RingButton& button) const;
    SkillObjectOpen* readySkill(const RingButton& button, SkillType type) const;
    std::span<RingButton* const> skillButtons() const { return std::span(buttons_).subspan(1); }

    void showHotkey(RingButton& button, int hotkey) const;
    void showReadiness(RingButton& button) const;
    void clearHotkeys(int first, int last);
    /// Saves a hotkey on a sound character.
    void updateIdData(std::size_t index, int hotkey);

    city& scene_;
    Menu& menu_;
    std::array<RingButton*, kButtons> buttons_{};
    ConsumableButtons consumables_;
    std::size_t lastPressed_ = 0;
    bool settingMode_ = false;
};

}  // namespace velor
