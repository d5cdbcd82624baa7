/*
 * Draws skill icons with their levels and groups them into a page that can be tapped. `SkillMenu`
 * turns places worked out beforehand into cells, in the same order, and passes a tap on with the
 * cell itself. A cell keeps the record it was made for, while `showLevel` can repaint it from a
 * newer one.
 */
#include "views/hero/skill_cells.h"

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/strings.h"

namespace velor {

SkillCell::SkillCell() : MenuItem("mvskilllvct.png") {
    setSize({40, 51});
    setScale(0.8f);
    setEnabled(false);
}

SkillCell::SkillCell(const SkillPlace& place, int heroLevel, LevelColour colour) : SkillCell() {
    skill_ = place.skill;
    maxLevel_ = place.definition->maxLevel;
    isOutOfReach_ = place.definition->requiredLevel > heroLevel;
    setEnabled(true);
    add<Sprite>({.at = {20, 32}, .z = 5},
                formatText(isOutOfReach_ ? "skillicon%d_dis.png" : "skillicon%d.png", skill_->skillId));
    level_ = &addLabel(*this, {.at = {20, 6}, .z = 15, .scale = 0.5f}, "", font::kNumber);
    showLevel(*skill_, colour);
}

void SkillCell::showLevel(const SkillObject& skill, LevelColour colour) {
    // A skill below level 1 reads 0 even with a bonus. With a maximum of 20, level 20 and a bonus
    // of 3 is red under `MaximumWins` and blue under `BonusWins`.
    level_->setText(std::to_string(skill.level >= 1 ? skill.totalLevel() : 0));
    const bool hasBonus = skill.bonusLevel >= 1;
    const bool showsMaximum = skill.level >= maxLevel_ && (colour == LevelColour::MaximumWins || !hasBonus);
    level_->setColor(showsMaximum ? color::kRed : hasBonus ? color::kBonusBlue : color::kWhite);
}

SkillMenu::SkillMenu(std::span<const SkillPlace> places, int heroLevel, LevelColour colour,
                     const std::function<void(const SkillCell&)>& tapped) {
    for (const SkillPlace& place : places) {
        auto& cell = add<SkillCell>({.at = place.at}, place, heroLevel, colour);
        // `tapped` is copied, since the constructor's reference may not outlive the call.
        cell.setCallback([&cell, tapped] { tapped(cell); });
        cells_.push_back(&cell);
    }
}

std::string foreignSkillMessage(const PlayerClass& player) {
    return "[SKILL NOT SUPPORT] " + player.getText(Text::InvalidData);
}

}  // namespace velor
