#pragma once

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace velor {

/// A button of a `Menu`, anchored at its centre. Its size is its touch box: that of the normal picture until it is set
/// apart. The pictures stay unstretched at its lower left, behind its children, and take its colour and opacity.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    MenuItem();
    explicit MenuItem(std::string_view normalFrame, Callback callback = {});
    MenuItem(std::string_view normalFrame, std::string_view disabledFrame, Callback callback = {});

    /// Also resets the size.
    void setNormalFrame(std::string_view frameName);
    /// Shown while the item itself is disabled. Without one the normal picture stays.
    void setDisabledFrame(std::string_view frameName) { disabled_->setFrame(frameName); }
    Sprite& shownPicture() const;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Runs the callback, as a release inside the item does.
    void activate();

protected:
    void draw(Renderer& renderer, const Paint& paint) override;

private:
    friend class Menu;

    Sprite* addPicture();

    Sprite* normal_;
    Sprite* disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// Gives touches to the `MenuItem`s among its children: any visible one under the finger swallows the touch, on or off,
/// and the first that is enabled fires on a release inside it. A new menu sits at the window's centre until it is
/// placed.
class Menu : public Layer {
public:
    Menu();

    /// Apart from the items' own flags, and changes no picture.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

protected:
    void onEnter() override { press(nullptr); }

private:
    struct Hit {
        bool shown = false;        ///< A visible item lies under the point, on or off.
        MenuItem* item = nullptr;  ///< The first of them that takes a press.
    };
    Hit hitAt(Vec2 inWindow) const;
    void press(MenuItem* item);

    bool enabled_ = true;
    Watch<MenuItem> pressed_;
};

}  // namespace velor
