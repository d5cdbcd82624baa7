/*
 * Offers fixed amounts of potential points for one attribute and passes the chosen one to the hero
 * window, which does the spending. After each spend the free points, the total and the buttons are
 * brought up to date. The attribute's code is kept sealed and checked before use.
 */
#include "views/hero/hero_view_add.h"

#include "core/gameplay_delegate.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/stats/potential.h"
#include "views/hero/stat_list.h"

namespace velor {

HeroViewAdd::HeroViewAdd(ActionDelegate& owner, NaptheDelegate& heroView, int code)
    : HeroSidePopup(owner, heroView, Text::Potential), target_(Target{code}) {
    freePoints_ = &addHeading(430, "");
    addLabel({.at = {kMiddle, 390}}, text(code));
    total_ = &addLabel({.at = {kMiddle, 350}, .color = color::kGold}, "");

    float y = 290;
    // Places the four buttons at y 290, 250, 210 and 170.
    for (std::size_t step = 0; step < kSteps.size(); ++step, y -= 40) {
        const int amount = kSteps[step];
        stepButtons_[step] =
            &addButton({.at = {kMiddle, y}}, formatText("+%d", amount), [this, amount] { spend(amount); });
    }
    updateTiemnang();
}

void HeroViewAdd::spend(int amount) {
    if (!game().isCharacterSealed() || !target_.holds()) return;
    // The free points may have dropped since the buttons were last updated; the popup then closes
    // instead of spending.
    if (unspentPotential(player().hero()) < amount) return heroView().CancelNap();
    heroView().OkNap(target_->statCode, amount);
    // Spending reaches the owner, so the labels are touched only if it has not left meanwhile.
    if (!owner().hasLeft()) updateTiemnang();
}

void HeroViewAdd::updateTiemnang() {
    const HeroObject& hero = player().hero();
    const int free = unspentPotential(hero);
    setLine(*freePoints_, captioned(text(Text::Potential), free), kLineWidth);
    total_->setText(std::to_string(attributeTotal(hero, target_->statCode - prop::kStrength)));
    for (std::size_t step = 0; step < kSteps.size(); ++step) {
        // With 25 points free, +1 and +10 stay usable while +100 and +1000 are switched off.
        if (free < kSteps[step]) stepButtons_[step]->setEnabled(false);
    }
}

}  // namespace velor
