/*
 * Shows the hero behind a leaderboard entry: facts and equipment on the left, skills under three
 * tabs on the right. The constructor decodes the entry into hero_ and notes the class and level,
 * and the skill pages are built from these. A change of tab empties page_ and lays the skills out
 * again, while the rest of the window stays. Taps on items and skills go to the owner, which opens
 * their cards.
 */
#include "views/misc/ranking/rank_hero_view.h"

#include <algorithm>
#include <array>

#include "core/game_layer.h"
#include "core/ids/slots.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/bag_objects.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "views/common/design_point.h"
#include "views/hero/skill_cells.h"
#include "views/hero/skill_headings.h"
#include "views/inventory/equipment_panels.h"
#include "views/misc/ranking/rank_labels.h"
#include "views/misc/ranking/rank_object_open.h"

namespace velor {
namespace {

// Each entry gives the page, its caption and the x of its tab.
constexpr PageTab kTabs[]{{SkillPage::Tree, Text::Basic, 300},
                          {SkillPage::Tiers, Text::Advanced, 383},
                          {SkillPage::Master, Text::Tier3, 466}};

/// The skills stand as they do in the player's own window, this far to the right.
constexpr Vec2 kSkillsOrigin{250, 0};
/// From a slot's place in the view to where on the screen its card opens.
constexpr Vec2 kCardOffset{160, 30};

/// The hero's twelve slots, of which those that hold an item are buttons.
class RankedEquipment : public SlotPanel {
public:
    using Tapped = std::function<void(const ItemPtr&, Vec2 slotAt)>;

    RankedEquipment(const PlayerClass& player, const ItemList& items, const Tapped& tapped)
        : SlotPanel(player, heroSlots()) {
        Menu& buttons = addMenu(*this, 0);
        for (int cell = 0; cell < slot::kHeroPanelCount; ++cell) {
            // The search runs from the back, so of several items with the same cell the last one
            // is shown. A cell without an item gets neither picture nor button.
            const auto last = std::ranges::find(items.rbegin(), items.rend(), cell, &ItemObject::cell);
            if (last == items.rend()) continue;
            show(*last);
            const Vec2 at = box(cell).position();
            // The button has no caption and lies over the slot, as large as the slot is drawn. It
            // copies the callback, the item and the place, because the constructor's references
            // and loop variables are gone by the time of a tap.
            buttons.add<MenuItem>({.at = at}, "", [tapped, item = *last, at] { tapped(item, at); })
                .setSize(box(cell).size() * box(cell).scale());
        }
    }
};

}  // namespace

RankHeroView::RankHeroView(ActionDelegate& owner, const RankObjectOpen& entry, Callback closed)
    : WorldPopup(owner, WindowTag::Rankings),
      hero_(decodeRankedHero(entry, player())),
      heroClass_(static_cast<HeroClass>(entry.heroClass)),
      level_(entry.level) {
    setWindow("formsarun1.png", {532, 480}, kDesignCentre);
    addTitle(Text::Info);
    // An open card is closed first. What happens to the view itself is up to the callback that the
    // creator passed in.
    addCloseButton([this, closed = std::move(closed)] {
        closeInfo();
        closed();
    });
    addFacts(entry);
    addEquipment();

    addSprite({.at = {392, 266}}, "formview3.png").setSize({276, 368});
    for (const PageTab& tab : kTabs) {
        addTab(tabs_, {.at = {tab.x, 433}, .scale = 0.83f}, tab.caption, [this, page = tab.page] { showPage(page); });
    }
    // Holds only what changes with the tab, so that showPage can empty it without touching the
    // rest. It must exist before the first page is shown.
    page_ = &add({.z = 15});
    tabs_.choose(0);
    showPage(SkillPage::Tree);
}

void RankHeroView::addFacts(const RankObjectOpen& entry) {
    constexpr Vec2 kPlace{30, 170};
    constexpr float kLeft = 60;
    constexpr float kWidth = 188;

    addSprite({.at = kPlace}, medalOf(entry.rank));
    // A rank without a medal of its own has its number written over the picture, narrowed to fit
    // 22.
    if (!isBetween(entry.rank, 1, kRanksWithMedal)) {
        addNumber({.at = kPlace}, std::to_string(entry.rank)).shrinkToWidth(22);
    }
    addRankedName(*this, {kLeft, 190}, kWidth, entry);
    addRankedClass(*this, {kLeft, 170}, kWidth, entry, player());
    addLabel({.at = {kLeft, 150}, .anchor = anchor::kLeft}, formatText("%s: %d", text(Text::Reset), entry.resets));
    addLabel({.at = {kLeft, 130}, .anchor = anchor::kLeft}, formatText("%s: %d", text(Text::Level), entry.level));
}

void RankHeroView::addEquipment() {
    // The card gets the hero's whole list along with the item that was tapped. A slot at (50, 100)
    // opens its card at (210, 130).
    add<RankedEquipment>({.z = 100}, player(), hero_.items, [this](const ItemPtr& item, Vec2 slotAt) {
        owner().viewItem(item, false, slotAt + kCardOffset, hero_.items);
    });
}

void RankHeroView::showPage(SkillPage page) {
    // A card may belong to a skill of the page that is about to go.
    closeInfo();
    page_->removeAllChildren();
    if (page == SkillPage::Tiers) {
        // The three headings stand 80 apart. The first pair spells out its type so that the
        // compiler can deduce the list from it; the others are then converted to match.
        for (const auto& [y, tier] : {std::pair{395.0f, Text::Advanced}, {315, Text::Tier1}, {235, Text::Tier2}}) {
            addHeading(y, skillsOf(player(), tier));
        }
    }

    const auto places = layOutSkills(player(), hero_.skills, heroClass_, page, kSkillsOrigin);
    // No value means that the skills could not be laid out, which is not the same as an empty
    // layout. The message takes the place of the cells, though headings already added remain.
    if (!places) return game().openMessage(foreignSkillMessage(player()));
    // An empty layout is a normal result; only the master page puts it into words.
    if (page == SkillPage::Master && places->empty()) {
        addHeading(395, player().inLanguage("Chưa có kỹ năng Tông sư", "No master skills yet"), color::kRed);
    }
    addSkills(page, *places);
}

void RankHeroView::addHeading(float y, std::string_view heading, Color color) {
    velor::addLabel(*page_, {.at = {265, y}, .anchor = anchor::kLeft, .color = color}, heading);
}

void RankHeroView::addSkills(SkillPage page, const std::vector<SkillPlace>& places) {
    const bool isMasterPage = page == SkillPage::Master;
    // The master page colours its levels by another rule than the other two pages. The level
    // passed is the ranked hero's, not the player's own.
    const auto& skills = page_->add<SkillMenu>(
        {}, places, level_, isMasterPage ? LevelColour::BonusWins : LevelColour::MaximumWins,
        [this](const SkillCell& cell) { owner().viewSkill(cell.skill(), false, designPointOf(game(), cell)); });
    for (const SkillCell* cell : skills.cells()) {
        // A master skill that is out of reach keeps its cell but shows no level.
        if (isMasterPage && cell->isOutOfReach()) cell->levelLabel().setText("");
    }
}

}  // namespace velor
