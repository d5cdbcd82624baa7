#pragma once

#include <memory>
#include <string_view>

#include "core/action_delegate.h"
#include "core/game_layer.h"

namespace velor {

class CaseDelegate;
class ControlChatPlay;
class ControlHeroPlay;
class ControlMovePlay;
class ControlSkillPlay;
class Economy;
class HudMenu;
class InputLocks;
class ItemDrag;
class WindowStack;
class World;
class WorldReplies;
struct CharObject;

/// The world screen. It owns the `World`, the HUD and the windows, and is their meeting point; what they do is in the
/// folders beside this file. Like any removed node it lives until the frame ends, with all that it owns.
class city final : public GameLayer, public ActionDelegate, public DialogDelegate {
public:
    /// Enters the world with the character in play. If a check fails on the way it has left again, and is not shown.
    city(GameplayDelegate& game, CaseDelegate& server, PlayerClass& player);
    ~city() override;

    GameplayDelegate& game() override { return game_; }
    PlayerClass& player() override { return player_; }
    CaseDelegate& server() const { return server_; }
    CharObject& character() const;

    World& world() const;
    WindowStack& windows() const;
    InputLocks& locks() const;
    ItemDrag& drag() const;
    HudMenu& hud() const;
    ControlHeroPlay& bars() const;
    ControlSkillPlay& ring() const;
    ControlMovePlay& joystick() const;
    ControlChatPlay& chat() const;
    Economy& economy() const;
    WorldReplies& replies() const;

    /// Leaves the world for the character list and saves everything, once.
    void cityCloseCallback();
    /// The same, after logging which exit this is and showing the toast. Either may be empty.
    void leave(std::string_view marker, std::string_view toast = "");
    /// True when the character's check values hold; otherwise leaves in that way.
    bool verifyCharacter(std::string_view marker, std::string_view toast = "");
    bool hasLeft() const override { return phase_ == Phase::Left; }

    // ActionDelegate
    void viewDialog(const DialogRequest& request) override;
    void openNpc(NpcChoice choice, int id) override;
    void openChat(const ItemObject& item) override;
    void openChat(const SkillObject& skill) override;
    void viewItem(const ItemPtr& item, bool own, Vec2 point, const ItemList& list) override;
    void viewSkill(const SkillPtr& skill, bool own, Vec2 point) override;
    void viewItemOpen(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) override;
    void viewSkillOpen(const SkillObjectOpen& definition, Vec2 point) override;
    void viewProgressOpen(TimedAction action, int value) override;
    void finishProgressOpen(TimedAction action, int value) override;
    void updateHeroUpc(bool rebuildSkills) override;
    void updatePetUpc() override;
    void useConsumable(const ItemPtr& item) override;
    bool checkMap(int mapId) const override;

    // DialogDelegate
    void buttonDelegate(DialogType type, int kind, int itemId) override;
    void closeDelegate(DialogType type) override;

    // GameLayer
    void setEnablePopup(bool enabled) override;
    void onTouchesBegan(Touches touches) override;
    void onTouchesMoved(Touches touches) override;
    void onTouchesEnded(Touches touches) override;
    void onTouchesCancelled(Touches touches) override;
    void onBackKey() override;

private:
    /// While the windows are closing they may still put things back.
    enum class Phase { Playing, Closing, Left };
    struct Members;

    void perform(Action code, int a, int b) override;
    void onRemoved() override;
    void startLoop();
    void shutDown();

    CaseDelegate& server_;
    Phase phase_ = Phase::Playing;
    std::unique_ptr<Members> members_;
};

}  // namespace velor
