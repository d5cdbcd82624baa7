// What the world needs of the screen that shows it. The world screen and its HUD pieces implement these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velor {

class MonterObject;
struct ItemObject;

/// The value and the maximum of one status bar.
struct Gauge {
    int value = 0;
    int max = 0;
};

/// The hero's current HP, MP, stamina and experience, which live in the HUD's bars.
class HeroBars {
public:
    virtual Gauge hp() const = 0;
    virtual Gauge mp() const = 0;
    virtual Gauge stamina() const = 0;

    /// False, and no change, unless the guard is guard::barChange(delta, base) and the bars are untampered.
    virtual bool updateHp(int delta, int base, int guard) = 0;
    virtual bool updateMp(int delta, int base, int guard) = 0;
    /// Changes the stamina, within its bar.
    virtual void updateTp(int delta) = 0;
    /// Shows the hero's experience against what the next level needs.
    virtual void showExp(int exp, int needed) = 0;

protected:
    ~HeroBars() = default;
};

enum class ChatColour : int { Teal = 0, White = 1, Orange = 2, Magenta = 3, Yellow = 4, Red = 5 };

/// The chat panel.
class ChatLog {
public:
    virtual void addChat(ChatColour colour, const std::string& text) = 0;
    /// A negative amount is a loss; 0 writes nothing.
    virtual void addExp(int amount) = 0;
    virtual void addGold(int amount) = 0;
    virtual void addLv(int level, int exp) = 0;
    /// Names an item that the hero gained.
    virtual void addItem(const ItemObject& item) = 0;

protected:
    ~ChatLog() = default;
};

/// What auto-play can ask the ring to use up.
enum class AutoUse : int { HpButton = 1, MpButton = 2, ThirdButton = 3, ExpBooster = 4, LuckBooster = 5 };

/// The ring of skill and potion buttons, as auto-play presses it.
class SkillRing {
public:
    /// Casts the first attack that is ready; true when an attack began, false when none was ready or the hero lacked
    /// the mana for it.
    virtual bool updateAuto(MonterObject& target) = 0;
    /// Casts the first ready curse ("bùa") that the target lacks; true when it did.
    virtual bool updateBua(MonterObject& target) = 0;
    /// Casts every ready buff that is not running.
    virtual void updateBuff() = 0;
    /// Casts the summon of that monster kind, if it is ready.
    virtual void updateSum(int kind) = 0;
    /// True when an item was used. The third button may hold a return scroll, which changes the map.
    virtual bool updateHpMp(AutoUse what) = 0;
    /// Shows a skill's remaining cooldown; at 0 its buttons take the ready flag.
    virtual void updateTimeControl(int skillId, int seconds, bool ready) = 0;

protected:
    ~SkillRing() = default;
};

/// The world screen, beyond what its ActionDelegate offers to everyone.
class WorldHost {
public:
    // The HUD pieces exist from World::start on.
    virtual HeroBars& bars() = 0;
    virtual ChatLog& chat() = 0;
    virtual SkillRing& ring() = 0;

    /// Where the joystick points (radians, clockwise from the right), while a finger holds it.
    virtual std::optional<float> stickHeading() const = 0;

    /// Leaves the world: saves, calls World::close and switches screens. A second call does nothing.
    virtual void cityCloseCallback() = 0;

    // The hero's figure
    /// Puts the wing, the weapons and the mount on a new hero actor.
    virtual void dressHero() = 0;
    /// Applies or ends the bonus that the worn decree ("thánh chỉ") gives on the current map.
    virtual void updateThanhchi240() = 0;

    // Buttons that the game presses for the player
    virtual void menuRunCallback() = 0;
    virtual void menuRelaxCallback() = 0;
    /// Shows the battle table's button, or else the event button to a character who has earned it.
    virtual void showBattleButton(bool shown) = 0;
    /// Opens the score table of the current battle or arena with its result and its reward.
    virtual void showBattleResult() = 0;

    // Windows
    virtual void openPotionShop() = 0;
    virtual bool isDragging(const ItemObject& item) const = 0;
    /// Forgets a press on an item that has not become a drag yet.
    virtual void cancelItemPress() = 0;
    /// Lowers an open progress bar by a second, and ends it at 0.
    virtual void countProgressSecond() = 0;
    /// Closes the progress bar, if it is open, without its action.
    virtual void closeProgress() = 0;
    /// Scrolls the open minimap after the hero has moved.
    virtual void scrollMinimap() = 0;

    // Progress
    /// Counts a kill towards the quest of the current map.
    virtual void countQuestKill(int monsterKind) = 0;
    /// Grants up to that many points of honour ("danh vọng"), and voids the character if the grant went astray.
    virtual void grantHonour(int upTo) = 0;

protected:
    ~WorldHost() = default;
};

}  // namespace velor
