#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/widgets/controls.h"
#include "engine/nodes/sprite.h"

namespace velor {

class EditBox;
class GameplayDelegate;
enum class Text : int;
struct PlayerClass;

/// What a label or button says: an entry of the text table, or the text itself. Only for passing as an argument.
using Wording = std::variant<Text, std::string_view>;

/// The base of every window. A window builds itself in its constructor: first one of the frames, then its content.
///
///     QuestLog::QuestLog(...) : Popup(game, player) {
///         setSidePanel(Side::Left);
///         addTitle(Text::Quest);
///         addCloseButton([this] { menuCloseCallback(); });
///         goal_ = &addLabel({.at = {10, 200}, .anchor = anchor::kLeft, .color = color::kGold}, "");
///         addButton({.at = {133, 30}}, Text::Receive, [this] { claim(); });
///     }
///
/// The `add...` calls place things from the frame's lower left corner, and all buttons join one menu. They hide the
/// free functions of controls.h, which serve any other parent: `velor::addLabel(row, ...)`.
class Popup : public Sprite {
public:
    using Callback = MenuItem::Callback;

    /// Switches the window's menus and edit boxes. Its lists and the popups inside it keep their own switches.
    virtual void setEnable(bool enabled);
    /// Whether its frame, or that of a popup inside it, lies over that point of the window.
    bool hides(Vec2 inWindow) const;
    /// No button or list takes a touch through a frame.
    TouchClaim claimTouch(const Touch& touch) override;
    /// Over its mask a dialog takes every touch until it is answered, the HUD's too.
    bool isModal() const override { return body_ != this; }

protected:
    enum class Side { Left, Right };
    enum class Banner { Popup, Dialog };

    Popup(GameplayDelegate& game, PlayerClass& player);

    GameplayDelegate& game() const { return game_; }
    PlayerClass& player() const { return player_; }
    const std::string& text(Text id) const;
    /// For a text id that is data, such as a property code.
    const std::string& text(int id) const;

    // Frames

    /// Any frame, stretched to `size` and centred on `at`.
    void setWindow(std::string_view frameName, Vec2 size, Vec2 at);
    /// The tall panel, 266 x 480, beside the screen's left or right edge, with its ornaments.
    void setSidePanel(Side side = Side::Left);
    /// The wide panel, 466 x 480, on the left, with its ornaments.
    void setWidePanel();
    /// The dark pane, 600 x 350, in the middle of the screen, with a title bar and the cross in it.
    void setWideDialog(Wording title, Callback closePressed);
    /// The small frame of dialogs over a mask that dims the screen and takes every touch. It springs up from below to
    /// `restScale`.
    void popIn(float restScale);
    /// The same with another frame, which it gives back.
    Sprite& popIn(std::string_view frameName, Vec2 restScale);
    /// Switches the window off and plays `popIn` backwards.
    void popOut(Callback closed);
    /// Flies in from beyond the top left corner to the window's position.
    void slideIn();
    /// Switches the window off and flies out, by default the way it came.
    void slideOut(Callback closed, Vec2 to = kOffScreen);
    /// Asks the host for a banner, if the game shows any, and has it hidden when the window goes.
    void showBanner(Banner place = Banner::Popup);

    // Content

    /// The parent of the content: the window itself or, after `popIn`, its frame.
    Node& body() const { return *body_; }
    /// The menu of all the buttons below. It comes back, empty, after the body's children have been removed.
    Menu& menu();

    Sprite& addSprite(const Placement& placement, std::string_view frameName);
    Label& addLabel(const Placement& placement, Wording wording);
    /// In the font of figures.
    Label& addNumber(const Placement& placement, std::string_view figure);
    /// Wraps at `width`; placed by its top left corner.
    Label& addParagraph(const Placement& placement, Wording wording, float width);
    /// How far below the top of the frame a title stands: most windows set it one point above their close button, some
    /// level with it.
    static constexpr float kTitleDrop = 14;
    static constexpr float kLowTitleDrop = 15;
    /// Centred in the frame's title strip, and shrunk to fit it.
    Label& addTitle(Wording wording, float drop = kTitleDrop);

    Button& addButton(const Placement& placement, Wording caption, Callback pressed,
                      const ButtonLook& look = look::kButton);
    /// A button that is only a picture.
    MenuItem& addIconButton(const Placement& placement, std::string_view frameName, Callback pressed);
    MenuItem& addIconButton(const Placement& placement, std::string_view frameName, std::string_view disabledFrame,
                            Callback pressed);
    /// The cross, in the top right corner or at `at`.
    MenuItem& addCloseButton(Callback pressed);
    MenuItem& addCloseButton(Vec2 at, Callback pressed);
    /// Joins `tabs`, and becomes the chosen one before `pressed` runs.
    Button& addTab(ChoiceGroup& tabs, const Placement& placement, Wording caption, Callback pressed);
    CheckBox& addCheckBox(const Placement& placement, bool checked, std::function<void(bool)> toggled);
    /// 200 x 32; it empties itself when the editing begins.
    EditBox& addEditBox(const Placement& placement, Wording placeholder);

private:
    static constexpr Vec2 kOffScreen{-400, 540};

    bool frameCovers(Vec2 inWindow) const { return frame() && body_->covers(inWindow); }
    std::string_view resolve(const Wording& wording) const;
    void addOrnaments(Side side);

    GameplayDelegate& game_;
    PlayerClass& player_;
    Node* body_ = this;  ///< Only a dialog over its mask has a frame of its own.
    Watch<Menu> menu_;
};

/// Makes a window and adds it. Unlike `Node::add`, this leaves it where it has placed itself.
template <class Window, class... Arguments>
Window& addPopup(Node& parent, int z, Tag tag, Arguments&&... arguments) {
    const auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
    parent.addChild(window, z, tag);
    return *window;
}

}  // namespace velor
