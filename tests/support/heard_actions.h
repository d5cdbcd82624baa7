/*
 * Sits between a window and the real screen so that a test can see which actions the window sends.
 * Windows opened through it get it as their owner; their actions arrive in `perform`, which
 * records them and passes them on, while the other calls go straight through unrecorded. The
 * screen therefore reacts as usual, and the test compares `heard` with what it expects.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/action_delegate.h"

namespace velor {

/// Stands in for the world screen as the owner of a window: it passes every call on to the screen, and writes down
/// the action codes on the way.
///
///     HeardActions owner(scene());
///     owner.open<OpenName>(scene().windows());
class HeardActions final : public ActionDelegate {
public:
    // The numbers default to zero and equality covers all three fields, so a test can leave out
    // the numbers of an action that has none.
    struct Heard {
        Action code;
        int a = 0;
        int b = 0;
        bool operator==(const Heard&) const = default;
    };

    // Keeps only a reference, so the screen has to outlive this object.
    explicit HeardActions(ActionDelegate& screen) : screen_(screen) {}

    /// Opens the window on the screen's stack, as its opener would, with this as its owner.
    template <class Window, class Stack, class... Arguments>
    Window* open(Stack& stack, Arguments&&... arguments) {
        // A stack that refuses the tag gets no window, and the caller gets null.
        if (!stack.prepare(Window::kTag)) return nullptr;
        // The window is given a reference to this object, which must therefore live at least as
        // long as the window.
        const auto window = std::make_shared<Window>(*this, std::forward<Arguments>(arguments)...);
        // The returned pointer does not own the window. If `attach` refuses, the local pointer was
        // the last owner, and null is returned in place of a dangling address.
        return stack.attach(Window::kTag, window) ? window.get() : nullptr;
    }

    // In the order of arrival; nothing here clears it between steps of a test.
    std::vector<Heard> heard;

    GameplayDelegate& game() override { return screen_.game(); }
    PlayerClass& player() override { return screen_.player(); }
    bool hasLeft() const override { return screen_.hasLeft(); }
    void viewDialog(const DialogRequest& request) override { screen_.viewDialog(request); }
    void openNpc(NpcChoice choice, int id) override { screen_.openNpc(choice, id); }
    void openChat(const ItemObject& item) override { screen_.openChat(item); }
    void openChat(const SkillObject& skill) override { screen_.openChat(skill); }
    void viewItem(const ItemPtr& item, bool own, Vec2 point, const ItemList& list) override {
        screen_.viewItem(item, own, point, list);
    }
    void viewSkill(const SkillPtr& skill, bool own, Vec2 point) override { screen_.viewSkill(skill, own, point); }
    void viewItemOpen(const ItemObjectOpen& definition, Vec2 point, PreviewMode mode) override {
        screen_.viewItemOpen(definition, point, mode);
    }
    void viewSkillOpen(const SkillObjectOpen& definition, Vec2 point) override {
        screen_.viewSkillOpen(definition, point);
    }
    void viewProgressOpen(TimedAction action, int value) override { screen_.viewProgressOpen(action, value); }
    void finishProgressOpen(TimedAction action, int value) override { screen_.finishProgressOpen(action, value); }
    void updateHeroUpc(bool rebuildSkills) override { screen_.updateHeroUpc(rebuildSkills); }
    void updatePetUpc() override { screen_.updatePetUpc(); }
    void useConsumable(const ItemPtr& item) override { screen_.useConsumable(item); }
    bool checkMap(int mapId) const override { return screen_.checkMap(mapId); }

private:
    void perform(Action code, int a, int b) override {
        // Recorded before it is passed on, so that an action set off by the screen's reaction
        // comes after the one that caused it.
        heard.push_back({code, a, b});
        screen_.actionDelegate(code, a, b);
    }

    ActionDelegate& screen_;
};

}  // namespace velor
