#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace velor {

/// One line of typed text, black on a nine-slice. A tap starts the editing; a touch elsewhere, or return, ends it.
/// The handlers may set the text or remove the box.
class EditBox : public NineSlice {
public:
    static constexpr std::string_view kFontName = "arial.fnt";

    EditBox(std::string_view frameName, Vec2 size, float fontSize = 18);

    const std::string& text() const { return text_; }
    /// Does not call `onChanged`.
    void setText(std::string_view text);
    /// Shown in grey while the text is empty.
    void setPlaceholder(std::string_view placeholder);
    /// Shows a dot for each character.
    void setMasked(bool masked);
    /// Typing stops at this many bytes.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isEditing() const;

    std::function<void()> onBegan;
    std::function<void()> onChanged;
    std::function<void()> onEnded;
    /// After `onEnded`, when the return key ended the editing.
    std::function<void()> onReturn;

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(TouchPhase phase, const Touch& touch) override;

protected:
    void draw(Renderer& renderer, const Paint& paint) override;
    void animate(float seconds) override { caretAge_ += seconds; }

private:
    friend class Input;

    void insert(std::string_view typed);
    void eraseLast();
    void edited();
    void notify(const std::function<void()>& handler);
    void refresh();

    Label* label_;
    std::string text_;
    std::string placeholder_;
    std::size_t maxBytes_ = 256;
    float textScale_ = 1;
    float caretAge_ = 0;
    bool masked_ = false;
    bool enabled_ = true;
};

}  // namespace velor
