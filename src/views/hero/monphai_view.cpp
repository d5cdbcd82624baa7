#include "views/hero/monphai_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "rules/skill_points.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

/// With no tabs above it, the tree stands one row higher.
constexpr Vec2 kTreeOrigin{0, 40.5f};

}  // namespace

MonphaiView::MonphaiView(ActionDelegate& owner) : SkillWindow(owner, kTag) {
    setSidePanel();
    addTitle(text(Text::Skill) + " Master");
    addIconButton({.at = {25, 25}}, "btguide.png", [this] {
        game().openMessage(
            "Mỗi lần reset được 1 điểm kỹ năng");  // "Each rebirth gives one skill point", in every language
    });
    addCloseButton([this] {
        closeInfo();
        close();
    });
    freePoints_ = &addLabel({.at = {10, 60}, .z = 100, .scale = 0.55f, .anchor = anchor::kLeft}, "");
    if (player().hero().masterTier >= kTierOfMasterSkills) showMasterSkills();
}

void MonphaiView::showMasterSkills() {
    // Only the pages of a class can be refused.
    const SkillMenu& skills = *showSkills(SkillPage::Master, LevelColour::BonusWins, kTreeOrigin);
    for (const SkillCell* cell : skills.cells()) {
        if (!cell->isOutOfReach()) continue;
        // Levels that were bought before a rebirth still show.
        cell->levelLabel().setColor(color::kMagenta);
        if (cell->skill()->totalLevel() < 1) cell->levelLabel().setText("");
    }
}

void MonphaiView::updateViewScore() {
    showFreePoints(*freePoints_, text(Text::SkillPoints) + " Master", freeMasterPoints(player()));
}

}  // namespace velor
