#pragma once

#include "core/ids/heroes.h"
#include "views/hero/skill_layout.h"
#include "views/misc/ranking/ranked_hero.h"
#include "views/world_popup.h"

namespace velor {

/// Another player's hero, over the leaderboard: its equipment and three pages of skills, to be looked at only.
class RankHeroView : public WorldPopup {
public:
    /// `closed` is to remove the view.
    RankHeroView(ActionDelegate& owner, const RankObjectOpen& entry, Callback closed);

private:
    void addFacts(const RankObjectOpen& entry);
    void addEquipment();
    void showPage(SkillPage page);
    void addHeading(float y, std::string_view heading, Color color = color::kWhite);
    void addSkills(SkillPage page, const std::vector<SkillPlace>& places);

    RankedHero hero_;
    HeroClass heroClass_;
    int level_;
    ChoiceGroup tabs_;
    Node* page_;  ///< Holds the headings and the skills of the shown page.
};

}  // namespace velor
