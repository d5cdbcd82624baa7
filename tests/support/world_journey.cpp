/*
 * Turns the steps that world tests share into driver scripts and direct changes of the player.
 * After a direct change the helpers tell the scene or renew the seal, so that the display and the
 * checks agree with the new values. `TearDown` closes each test by demanding that no problem is
 * left untaken.
 */
#include "support/world_journey.h"

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "support/way_out.h"

namespace velor {

void WorldJourney::TearDown() {
    // Quitting comes first, so that problems raised on the way out are counted too.
    driver.quit();
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

testing::AssertionResult WorldJourney::start(HeroClass heroClass, int level, int mapId) {
    return play(formatText("start %d %d %d", heroClass, level, mapId));
}

ItemPtr WorldJourney::give(int itemId, int count) {
    const ItemPtr item = game().newItem(itemId, count);
    // A missing item fails the test but does not end it; the caller then receives null.
    EXPECT_TRUE(item) << "item " << itemId << " was not made";
    if (item) scene().actionDelegate(Action::BagItemAdded, item->idrd);
    scene().actionDelegate(Action::RefreshRing, RingPart::Consumables);
    return item;
}

void WorldJourney::fillBagFreeing(const std::function<bool(int row, int column)>& isFreed) {
    while (freeBagCells(player()) > 0) give(item::kSkillBook);
    // Walks a copy, because taking an item out changes the bag's own list. A cell number is split
    // into row and column: with 5 columns, cell 12 would be row 2, column 2.
    for (const ItemPtr& filler : ItemList(player().bagItems)) {
        if (filler->itemId == item::kSkillBook && isFreed(filler->cell / bag::kColumns, filler->cell % bag::kColumns)) {
            takeFromBag(player(), filler);
        }
    }
}

void WorldJourney::learn(int skillId, int level) {
    // A skill already learned is changed in place, so that the list gets no second entry for it.
    SkillObject* skill = findLearnedSkill(player(), skillId);
    if (!skill) skill = player().learnedSkills.emplace_back(std::make_shared<SkillObject>()).get();
    skill->skillId = skillId;
    skill->level = level;
    game().reseal(*skill);
    scene().updateHeroUpc(true);
}

testing::AssertionResult WorldJourney::worldAnswers() const {
    // Asked first, since `scene()` may be used only in the world.
    if (!inWorld()) return testing::AssertionFailure() << "the world has been left";
    const Outcome answers = takesAllInput(scene());
    return answers ? testing::AssertionSuccess() : testing::AssertionFailure() << answers.reason();
}

}  // namespace velor
