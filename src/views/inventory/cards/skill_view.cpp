/*
 * Shows a skill's card and lets the hero learn or raise a skill of their own from it. setSkill
 * stores the skill, its definition and the point, and both showOwnSkill and the button's callback
 * depend on those three. Raising a skill changes the shared skill object, then seals it again,
 * redraws the card, saves and tells the owner, in that order.
 */
#include "views/inventory/cards/skill_view.h"

#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "rules/skill_points.h"
#include "views/inventory/cards/cards.h"

namespace velor {

bool SkillView::setSkill(SkillPtr skill, bool own, Vec2 point) {
    skill_ = std::move(skill);
    // Another player's skill may come from other data.
    const auto& table = player().skillOpens;
    definition_ = !skill_ ? nullptr : own ? table.find(skill_->skillId) : table.findForeign(skill_->skillId);
    point_ = point;
    // The members are already replaced here, so a false return leaves the new skill stored
    // although no card is shown. A null skill ends here too, because its definition is null.
    if (!definition_ || !game().isCharacterSealed()) return false;
    own ? showOwnSkill() : show(skillCard(player(), *skill_, *definition_), point, {.side = kSkillSide});
    return true;
}

void SkillView::showOwnSkill() {
    const bool locked = skill_->level < 0;
    // The button takes the bottom of the card, 20 more than the margin of a card without one.
    show(skillCard(player(), *skill_, *definition_), point_, {.bottom = 30, .side = kSkillSide});
    // The button is greyed out by the same checkCountSkill that the callback repeats before it
    // spends a point.
    addButton({.at = {size().x / 2, 16}, .scale = 0.8f}, locked ? Text::Learn : Text::Upgrade,
              [this] { menuTipCallback(); })
        .setCaptionScale(0.8f)
        .setEnabled(locked ? canLearnSkill(player().hero(), *definition_)
                           : checkCountSkill(player(), *skill_, *definition_));
}

void SkillView::menuTipCallback() {
    if (!game().isSealed(*skill_) || !isSealed(*definition_)) return;
    const int id = skill_->skillId;
    // Learning does not touch the level here. The owner is asked to offer the book, and the card
    // closes.
    if (skill_->level < 0) {
        owner().actionDelegate(Action::SkillLearn, id, SkillLearning::OfferBook);
        return close();
    }
    if (!checkCountSkill(player(), *skill_, *definition_)) return;

    ++skill_->level;
    // The level has just changed, so without a new seal the check at the top would turn down the
    // next press.
    game().reseal(*skill_);
    // Drawing the card anew updates the level, the figures and whether the button can be pressed
    // again.
    showOwnSkill();
    saveAll();
    const bool master = definition_->classCode == class_code::kMaster;
    owner().actionDelegate(Action::SkillLearn, id,
                           master ? SkillLearning::MasterSkillRaised : SkillLearning::ClassSkillRaised);
}

void SkillOpenView::setItem(const SkillObjectOpen& definition, Vec2 point) {
    showStill(skillPreview(player(), definition), point, kSkillSide);
}

}  // namespace velor
