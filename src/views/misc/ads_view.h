#pragma once

#include <span>

#include "views/world_popup.h"

namespace velor {

/// Offers a rewarded video, and shows what every view and every tenth and hundredth may bring. Its own words are in
/// Vietnamese only.
class AdsView : public WorldPopup {
public:
    static constexpr WindowTag kTag = WindowTag::VideoOffer;

    struct Prize {
        int itemId;
        int percent;
    };

    /// `answers` hears that the offer is taken, and then removes the window.
    AdsView(ActionDelegate& owner, DialogDelegate& answers);

private:
    void iniView();
    void addHeading(float y, std::string_view heading);
    void addPrizes(float y, std::span<const Prize> prizes);
};

}  // namespace velor
