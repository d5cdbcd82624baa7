#pragma once

#include "core/action_delegate.h"
#include "core/widgets/popup.h"

namespace velor {

/// The base of the windows of the world screen. Each names its tag, and takes its owner as the first argument:
///
///     class QuestView : public WorldPopup {
///     public:
///         static constexpr WindowTag kTag = WindowTag::QuestLog;
///         explicit QuestView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
///             setSidePanel();
///             addCloseButton([this] { close(); });
///         }
///     };
///
/// A popup inside such a window takes that window's tag. A constructor must not close its own window, which is not on
/// the screen yet: a set-up that can fail is a method that the opener calls.
class WorldPopup : public Popup {
public:
    /// Shows the player's state afresh. The screen calls it on the hero and pet windows when their stats have changed.
    virtual void updateView() {}
    /// Closes the window's own small popup, if it has one open.
    virtual void removePop() {}

protected:
    WorldPopup(ActionDelegate& owner, WindowTag tag) : Popup(owner.game(), owner.player()), owner_(owner), tag_(tag) {}

    ActionDelegate& owner() const { return owner_; }

    /// Sends the window's own action code: `report(BagChoice::Pet)`.
    template <class A, class B = int>
    void report(A a, B b = 0) const {
        owner_.actionDelegate(actionOf(tag_), a, b);
    }
    /// Has the screen remove the window at once. After an animation: `slideOut([this] { close(); })`.
    void close() const { report(0); }
    void closeInfo() const { owner_.actionDelegate(Action::CloseInfo); }
    void saveAll() const { owner_.actionDelegate(Action::SaveAll); }

private:
    ActionDelegate& owner_;
    WindowTag tag_;
};

}  // namespace velor
