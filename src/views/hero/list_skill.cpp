/*
 * Builds the window that shows skills on three pages, one tab for each. The constructor lays out
 * the fixed parts, and each tab press goes to showPage(), which closes any open info, clears the
 * old headings and has showSkills() build the cells before page extras are added. Headings live in
 * a node of their own, so they can be swept away without touching the rest of the window.
 */
#include "views/hero/list_skill.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "rules/skill_points.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

// Page, caption and x of each tab, 83 apart. The constructor chooses tab 0 and shows
// SkillPage::Tree, so the tree has to stay first.
constexpr PageTab kTabs[]{{SkillPage::Tree, Text::Basic, 50},
                          {SkillPage::Tiers, Text::Advanced, 133},
                          {SkillPage::General, Text::Extra, 216}};

/// Empty frames fill the general page up to this many cells.
constexpr int kLeastGeneralCells = 12;

}  // namespace

ListSkill::ListSkill(ActionDelegate& owner) : SkillWindow(owner, kTag) {
    setSidePanel(Side::Right);
    addTitle(Text::Skill);
    for (const PageTab& tab : kTabs) {
        addTab(tabs_, {.at = {tab.x, 433}, .scale = 0.83f}, tab.caption, [this, page = tab.page] { showPage(page); });
    }
    addIconButton({.at = {241, 25}}, "btguide.png", [this] { game().openMessage(Text::SkillGuide); });
    addCloseButton({15, 465}, [this] {
        closeInfo();
        close();
    });
    // Must exist before showPage() runs below, since that clears it at once.
    headings_ = &add({.z = 15});
    freePoints_ = &addLabel({.at = {256, 60}, .z = 100, .scale = 0.55f, .anchor = anchor::kRight}, "");

    tabs_.choose(0);
    showPage(SkillPage::Tree);
}

void ListSkill::showPage(SkillPage page) {
    closeInfo();
    headings_->removeAllChildren();
    // Null when the page is refused. The headings are gone by then, so none from the previous page
    // remain.
    SkillMenu* cells = showSkills(page, LevelColour::MaximumWins);
    if (!cells) return;

    if (page == SkillPage::Tiers) {
        addHeading(395, Text::Advanced);
        addHeading(315, Text::Tier1);
        addHeading(235, Text::Tier2);
        addHeading(155, Text::Tier3);
        addMasterButton(*cells);
    } else if (page == SkillPage::General) {
        addHeading(395, Text::Item);
        // Tops up from the first unused place: 5 granted skills get empty cells at 5 to 11, while
        // 12 or more get none.
        for (auto index = static_cast<int>(cells->cells().size()); index < kLeastGeneralCells; ++index) {
            cells->add<SkillCell>({.at = generalSkillPlace(index)});
        }
    }
}

void ListSkill::addHeading(float y, Text group) {
    // The qualifier is needed because the member addLabel() hides the free function, which takes
    // the parent node.
    velor::addLabel(*headings_, {.at = {15, y}, .anchor = anchor::kLeft},
                    formatText("%s - %s", text(Text::Skill), text(group)));
}

/// Until the hero is a master it leads to the quests, which bring the promotions.
void ListSkill::addMasterButton(SkillMenu& cells) {
    const auto isMaster = [this] { return player().hero().masterTier >= kTierOfMasterSkills; };
    // The caption is settled when the page is built, but the press asks isMaster() again, so its
    // target follows the tier at that moment.
    cells.add<Button>({.at = {133, 110}}, text(isMaster() ? Text::Tier3 : Text::Quest), [this, isMaster] {
        closeInfo();
        report(isMaster() ? SkillTreeChoice::MasterSkills : SkillTreeChoice::QuestLog);
    });
}

void ListSkill::updateViewScore() {
    showFreePoints(*freePoints_, text(Text::SkillPoints), freeSkillPoints(player()));
}

}  // namespace velor
