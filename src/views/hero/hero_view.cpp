/*
 * Builds the hero window as a scrolling list of rows once, then keeps the changing parts current
 * through updateView. Rows are added in reading order, and pointers to the labels that change are
 * kept for later refreshes. A press on a plus button goes out as an action to the owner, and
 * openTiemnang or openReset then spends a point directly or opens a side popup. The popup reports
 * back through the private NaptheDelegate base, so the points are written in one place,
 * updateTiemnang, which also renews the character's seal.
 */
#include "views/hero/hero_view.h"

#include <cstdint>

#include "core/gameplay_delegate.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/rune_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/rebirth.h"
#include "rules/stats/potential.h"
#include "views/hero/hero_view_add.h"
#include "views/hero/hero_view_reset.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

/// Up to this many free points, a press spends one without asking.
constexpr int kFewPoints = 10;
/// From here on the amounts of experience are too long for the bar.
constexpr int kLevelOfPercentBar = 100;
constexpr float kLongLineScale = 0.48f;
constexpr float kTotalScale = 0.75f;
constexpr float kPlateWidth = 54;
constexpr float kMiddle = StatList::kMiddle;
constexpr int kPopupZ = 500;

float rightEnd(const Label& label) {
    return label.boundingBox().right();
}

// Below level 100 the bar reads like "250/1000"; from 100 on the same numbers read "25%". The
// product is taken in 64 bits because 50,000,000 * 100 would already overflow an int. When no
// experience is needed the answer is 0%, which avoids a division by zero.
std::string progressText(const HeroObject& hero, int needed) {
    if (hero.level < kLevelOfPercentBar) return formatText("%d/%d", hero.exp, needed);
    return formatText("%d%%", needed > 0 ? std::int64_t{hero.exp} * 100 / needed : 0);
}

void addPlusButton(AppObject& row, ActionDelegate& owner, Action code) {
    row.addButton({.at = {225, kMiddle}}, "btadd.png", "btadd_dis.png");
    row.setDelegate(owner, code);
}

}  // namespace

HeroView::HeroView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(Text::Info, kLowTitleDrop);
    addIconButton({.at = {50, 38}}, "btherokm.png", [this] {
        // The side popup and any open info are taken down first, before the choice is reported.
        CancelNap();
        closeInfo();
        report(HeroChoice::Meridians);
    });
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // The list has to exist before setHeroInfoView, which fills it.
    list_ = &add<StatList>({.at = {15, 90}, .z = 10}, 355.0f);
    setHeroInfoView();
}

// The rows

void HeroView::setHeroInfoView() {
    const HeroObjectOpen* heroClass = player().heroOpens.find(player().hero().heroClass);
    // With an unknown class or a broken seal no rows are made. freePoints_ then stays null, and
    // updateView takes that as its sign to do nothing.
    if (!heroClass || !game().isCharacterSealed()) return;
    addPortraitRow(*heroClass);
    addLevelRow();
    addResetRow();
    addPotentialRow();
    addAttributesWithTheirStats();
    addOtherStats();
    list_->setPro();
    // Comes last because it writes to the level, potential and attribute labels that the calls
    // above create.
    updateView();
}

void HeroView::addPortraitRow(const HeroObjectOpen& heroClass) {
    AppObject& row = list_->addRow();
    auto& portrait = row.add<Sprite>({.at = {20, kMiddle}}, formatText("heroimg%d.png", heroClass.id));
    // Scaled down only when taller than a row; a portrait of twice the row's height gets scale
    // 0.5.
    if (portrait.size().y > StatList::kRowSize.y) portrait.setScale(StatList::kRowSize.y / portrait.size().y);

    const Label& name = StatList::addCaption(row, 42, heroClass.name);
    const int tier = player().hero().masterTier;
    // Only tiers 1 to 3 have a name to show. Tier 2, for example, takes the text one after Tier1,
    // and the name is shrunk to the width left in the row.
    if (!isBetween(tier, 1, 3)) return;
    const float x = rightEnd(name) + 5;
    StatList::addCaption(row, x, formatText("(%s)", text(Text::Tier1 + (tier - 1))), color::ofMasterTier(tier))
        .shrinkToWidth(StatList::kRowSize.x - x);
}

void HeroView::addLevelRow() {
    AppObject& row = list_->addRow();
    // The captions start empty; showLevel fills them, at first from the updateView that ends the
    // setup.
    level_.level = &StatList::addCaption(row, 3, "");
    level_.bar = &row.add<RuneClass>({.at = {163, kMiddle}, .scale = 0.7f},
                                     BarFrames{"mvrunect.png", "mvrune.png", "mvrune_dis.png"}, Vec2{204, 16});
    level_.progress = &velor::addLabel(*level_.bar, {.at = {102, 8}, .z = 20}, "", font::kNumber);
}

void HeroView::showLevel() {
    constexpr float kLevelWidth = 85;
    constexpr float kProgressWidth = 196;
    constexpr float kProgressScale = 0.8f;
    const HeroObject& hero = player().hero();
    setLine(*level_.level, captioned(text(Text::Level), hero.level), kLevelWidth);
    // The maximum goes in before the value, and progressText below reads it back from the bar
    // instead of asking for it again.
    level_.bar->setMax(game().getExp(hero.level));
    level_.bar->setEmpty();
    level_.bar->setValue(hero.exp);
    setLine(*level_.progress, progressText(hero, level_.bar->maxValue()), kProgressWidth, kProgressScale);
}

void HeroView::addResetRow() {
    const int resets = player().hero().resets;
    // At the most resets the count changes colour and the row gets no button at all.
    const bool mayBeReborn = resets < kMostResets;
    AppObject& row = list_->addRow();
    const Label& caption = StatList::addCaption(row, 3, text(Text::Reset) + ':');
    StatList::addCaption(row, rightEnd(caption) + 5, std::to_string(resets), color::ofRequirement(mayBeReborn));
    if (mayBeReborn) addPlusButton(row, owner(), Action::OpenRebirth);
}

void HeroView::addPotentialRow() {
    AppObject& row = list_->addRow();
    const Label& caption = StatList::addCaption(row, 3, text(Text::Potential) + ':');
    freePoints_ = &StatList::addCaption(row, rightEnd(caption) + 5, "", color::kGreen);
}

void HeroView::addAttributeRow(int index) {
    // The four attributes follow one another from kStrength in the same order as their indexes, so
    // index 2 stands for code kStrength + 2. updateTiemnang turns the code back into an index by
    // the same rule; reordering either side would spend points on the wrong attribute.
    const int code = prop::kStrength + index;
    AppObject& row = list_->addRow("barherostat.png");
    row.value1 = code;
    StatList::addCaption(row, 12, text(code), color::kGold).shrinkToWidth(100);
    row.add<Sprite>({.at = {150, kMiddle}, .scale = 0.8f}, "mvmoneyct2.png");
    Label& total = velor::addLabel(row, {.at = {150, kMiddle}, .z = 5}, "", font::kNumber);
    addPlusButton(row, owner(), Action::SpendStatPoint);
    attributes_[static_cast<std::size_t>(index)] = {&row, &total};
}

void HeroView::addAttributesWithTheirStats() {
    const HeroObject& hero = player().hero();
    addAttributeRow(attribute::kStrength);
    // The line reads the damage range through the hero when it is called, not when the row is
    // added, so the HeroObject has to stay in place as long as the list does.
    list_->addLine([this, &hero] {
        return formatText("%s: %d-%d", text(Text::PhysicalDamage), hero.damageMinB, hero.damageMaxB);
    });
    list_->addValue(text(Text::HitRating), hero.hitRating);

    addAttributeRow(attribute::kAgility);
    list_->addValue(text(Text::Defence), hero.defence);
    list_->addValue(text(Text::AttackSpeed), hero.stat49);
    list_->addValue(text(Text::Evasion), hero.evasionRating);

    addAttributeRow(attribute::kVitality);
    list_->addValue(text(Text::Hp), hero.hpMax);

    addAttributeRow(attribute::kEnergy);
    list_->addValue(text(Text::Mp), hero.mpMax);
    list_->addLine([this, &hero] {
        return formatText("%s: %d%%-%d%%", text(Text::SkillDamage), hero.attr4DamageMin, hero.attr4DamageMax);
    });
}

void HeroView::addOtherStats() {
    const HeroObject& hero = player().hero();
    list_->addHeading(text(Text::Extra));
    list_->addValue(text(Text::Stamina), hero.tpMax);
    list_->addValue(text(Text::MoveSpeed), hero.stat162);
    list_->addValue(text(Text::Luck), hero.stat52);
    list_->addValue(text(Text::BonusDamageChance), hero.stat176);
    list_->addValue(text(Text::BonusDamage), hero.stat177);
    list_->addValue(text(Text::ExcellentDamage), hero.stat37, kLongLineScale);
    list_->addValue(text(Text::ExcellentChance), hero.procChanceA, kLongLineScale);

    list_->addHeading(text(Text::Resistances));
    int element = 0;
    // The resistances and their names run in parallel: the first takes Resist1, the next Resist1 +
    // 1, and so on. The array's order must therefore match the order of the texts.
    for (const int& resist : hero.resist) list_->addPercent(text(Text::Resist1 + element++), resist);
    list_->addPercent(text(Text::ResistOther), hero.resistOther);
}

void HeroView::updateView() {
    if (!freePoints_) return;
    showLevel();
    const HeroObject& hero = player().hero();
    const int free = unspentPotential(hero);
    freePoints_->setText(std::to_string(free));
    // Points that come while the window is open can be spent once it has been opened again.
    if (free < 1) freePoints_->setColor(color::kRed);

    // Each total turns blue when bonus points are part of it and gold otherwise. With no free
    // points left the rows are disabled here, and nothing in this method enables them again.
    for (int index = 0; index < attribute::kCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        setLine(*attributes_[at].total, std::to_string(attributeTotal(hero, index)), kPlateWidth, kTotalScale);
        attributes_[at].total->setColor(hero.bonusPoints[at] > 0 ? color::kBonusBlue : color::kGold);
        if (free < 1) attributes_[at].row->setEnable(false);
    }
    list_->refresh();
}

// Spending, and the popups

template <class Window, class... Arguments>
void HeroView::openPopup(Arguments... arguments) {
    // Other side popups are closed and this window is brought forward before the new popup is
    // added as its child, so that one side popup is open at a time.
    owner().actionDelegate(Action::CloseWindows, CloseMode::SidePopups);
    owner().actionDelegate(Action::BringToFront, kTag);
    // The base is private, so the conversion to NaptheDelegate has to be made here inside the
    // class. popup_ keeps hold of the new window for CancelNap.
    popup_ = addPopup<Window>(*this, kPopupZ, kNoTag, owner(), static_cast<NaptheDelegate&>(*this), arguments...);
}

// With 11 free points the popup asks for an amount; with 10 or fewer one point is spent at once.
// With none, updateTiemnang turns the request down because 0 < 1. A code outside kStrength to
// kEnergy is dropped here, before it can become an array index.
void HeroView::openTiemnang(int code) {
    CancelNap();
    if (!game().isCharacterSealed() || !isBetween(code, prop::kStrength, prop::kEnergy)) return;
    if (unspentPotential(player().hero()) <= kFewPoints) return updateTiemnang(code, 1);
    openPopup<HeroViewAdd>(code);
}

// Checks the seal and the free points again, since the popup may have been open for a while. The
// seal has to be renewed straight after the write; otherwise isCharacterSealed would no longer
// match the changed points, and later steps would refuse to run.
void HeroView::updateTiemnang(int code, int amount) {
    HeroObject& hero = player().hero();
    if (!game().isCharacterSealed() || unspentPotential(hero) < amount) return;
    hero.spentPoints[static_cast<std::size_t>(code - prop::kStrength)] += amount;
    game().resealCharacter();
    owner().updateHeroUpc(false);
}

void HeroView::openReset() {
    CancelNap();
    openPopup<HeroViewReset>();
}

void HeroView::OkNap(int code, int value) {
    // A code that is not an attribute is taken as a wish to close the popup.
    isBetween(code, prop::kStrength, prop::kEnergy) ? updateTiemnang(code, value) : CancelNap();
}

void HeroView::OpenMess(std::string_view message) {
    owner().viewDialog({.text = std::string(message)});
}

// Called before each popup opens as well as on closing, so it also runs when none is open.
void HeroView::CancelNap() {
    popup_.remove();
}

}  // namespace velor
