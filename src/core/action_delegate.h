#pragma once

#include <type_traits>

#include "core/dialog_delegate.h"
#include "core/ids/actions.h"
#include "core/records/item_object.h"
#include "core/records/skill_object.h"
#include "engine/geometry.h"

namespace velor {

class GameplayDelegate;
struct ItemObjectOpen;
struct PlayerClass;
struct SkillObjectOpen;

/// The world screen, as its windows, its HUD and the world itself see it. Any of these calls may remove the caller's
/// window or leave the world; once the world has been left they do nothing.
class ActionDelegate {
public:
    /// Texts, toasts, sounds, items, the wallet, seals and the outside world.
    virtual GameplayDelegate& game() = 0;
    virtual PlayerClass& player() = 0;
    /// After this, change nothing more: the character has been saved and is out of play.
    virtual bool hasLeft() const = 0;

    /// The hub: closes, opens and refreshes windows, saves, and starts requests. An unknown code does nothing.
    void actionDelegate(Action code, int a = 0, int b = 0) { perform(code, a, b); }
    /// For the codes whose arguments have names: `actionDelegate(Action::Bag, BagChoice::Pet)`.
    template <class A, class B = int>
    requires std::is_enum_v<A> || std::is_enum_v<B>
    void actionDelegate(Action code, A a, B b = 0) { perform(code, static_cast<int>(a), static_cast<int>(b)); }

    /// Replaces the dialog that is open. The screen carries out what the player confirms.
    virtual void viewDialog(const DialogRequest& request) = 0;
    /// A tap on NPC `id`, or the service, map, quest or class `id` chosen in an NPC's dialog.
    virtual void openNpc(NpcChoice choice, int id) = 0;
    /// Names a gained item or a learned skill in the chat panel.
    virtual void openChat(const ItemObject& item) = 0;
    virtual void openChat(const SkillObject& skill) = 0;

    // The info popup, shown near a design point. Each replaces the last; Action::CloseInfo or a touch closes it.

    /// `own` is false for another player's item. The card counts set pieces and materials in `list`.
    virtual void viewItem(const ItemPtr& item, bool own, Vec2 point, const ItemList& list) = 0;
    /// `own` gives the card its button.
    virtual void viewSkill(const SkillPtr& skill, bool own, Vec2 point) = 0;
    virtual void viewItemOpen(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) = 0;
    virtual void viewSkillOpen(const SkillObjectOpen& definition, Vec2 point) = 0;
    /// Starts the progress bar, and carries out the action when the bar reports its end.
    virtual void viewProgressOpen(TimedAction action, int value) = 0;
    virtual void finishProgressOpen(TimedAction action, int value) = 0;

    // The hero

    /// Recomputes the stats as GameplayDelegate does, then brings the bars, the open window and the figure up to date.
    virtual void updateHeroUpc(bool rebuildSkills) = 0;
    virtual void updatePetUpc() = 0;
    /// Uses one of a stack of consumables in the bag: counts it down, applies it, and re-seals or removes the stack.
    virtual void useConsumable(const ItemPtr& item) = 0;
    /// Whether the hero is on that map.
    virtual bool checkMap(int mapId) const = 0;

protected:
    ~ActionDelegate() = default;

private:
    virtual void perform(Action code, int a, int b) = 0;
};

}  // namespace velor
