#pragma once

#include <span>

#include "views/hero/hero_side_popup.h"

namespace velor {

struct RebirthTerms;

/// Shows what the next rebirth gives and asks for, and carries it out.
class HeroViewReset : public HeroSidePopup {
public:
    HeroViewReset(ActionDelegate& owner, NaptheDelegate& heroView);

private:
    void showGains(int resets);
    void showTerms(const RebirthTerms& terms);
    void showMaterials(std::span<const int> materials);
    void showMaterial(MenuItem& slot, int itemId);
    void menuNap1Callback();

    Button* rebirthButton_;
};

}  // namespace velor
