#pragma once

#include <array>

#include "views/common/sealed.h"
#include "views/hero/hero_side_popup.h"

namespace velor {

/// Asks how many potential points go to one attribute. The hero window spends them.
class HeroViewAdd : public HeroSidePopup {
public:
    /// `code` is the property code of an attribute.
    HeroViewAdd(ActionDelegate& owner, NaptheDelegate& heroView, int code);

private:
    static constexpr std::array kSteps{1, 10, 100, 1000};

    struct Target {
        int statCode;

        void addTo(Digest& digest) const { digest.add(statCode); }
    };

    void spend(int amount);
    void updateTiemnang();

    Sealed<Target> target_;
    std::array<Button*, kSteps.size()> stepButtons_{};
    Label* freePoints_;
    Label* total_;
};

}  // namespace velor
