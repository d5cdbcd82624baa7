/*
 * Gives the hero window's side panels their shared frame, title, close button and text rows.
 * Answers and closing go back through the NaptheDelegate, which is kept by reference and must
 * outlive the panel.
 */
#pragma once

#include "core/napthe_delegate.h"
#include "views/world_popup.h"

namespace velor {

/// A narrow panel that opens to the right of the hero window, as its child.
class HeroSidePopup : public WorldPopup {
protected:
    static constexpr float kMiddle = 100;
    static constexpr float kLineWidth = 172;

    HeroSidePopup(ActionDelegate& owner, NaptheDelegate& heroView, Text title)
        : WorldPopup(owner, WindowTag::Hero), heroView_(heroView) {
        setWindow("formsarun2.png", {2 * kMiddle, 480}, {366, 240});
        addTitle(title, kLowTitleDrop);
        // Closing is left to the hero window, which holds the popup and removes it in CancelNap.
        addCloseButton([this] { heroView_.CancelNap(); });
    }

    NaptheDelegate& heroView() const { return heroView_; }

    Label& addLine(float y, std::string_view line, Color color = color::kWhite) {
        Label& label = addLabel({.at = {15, y}, .z = 100, .anchor = anchor::kLeft, .color = color}, line);
        // Shrunk to 172 so that a line starting at x 15 ends at 187, inside the panel's width of
        // 200.
        label.shrinkToWidth(kLineWidth);
        return label;
    }
    Label& addHeading(float y, std::string_view heading) {
        addSprite({.at = {kMiddle, y}}, "barherostat.png").setScaleX(0.78f);
        return addLine(y, heading, color::kGold);
    }

private:
    NaptheDelegate& heroView_;
};

}  // namespace velor
