/*
 * Shows the worn pet's level, class and derived stats in a scrolling list, with a column for each
 * attribute below it. The constructor builds everything once; updateView() then rewrites only the
 * free points, bars, totals and buttons and refreshes the list. A press on a plus button goes
 * through updateTiemnang(), which checks the seals, spends one point on the item, reseals it and
 * calls updatePetUpc(). The list reads the player's pet stats, while spent points come from the
 * item.
 */
#include "views/hero/pet_view_info.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/rune_class.h"
#include "engine/strings.h"
#include "rules/stats/pet_stats.h"
#include "views/hero/pet_sheet.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

constexpr Color kRaisedAttribute{51, 157, 255};

}  // namespace

PetViewInfo::PetViewInfo(ActionDelegate& owner, ItemPtr pet) : WorldPopup(owner, WindowTag::Pet), pet_(std::move(pet)) {
    setWindow("", {266, 480}, {133, 240});
    // The list has to exist before addIdentity() and addStats(), which put their rows in it.
    list_ = &add<StatList>({.at = {15, 205}, .z = 10}, 240.0f);
    addIdentity();
    addStats();
    list_->setPro();

    for (int index = 0; Attribute & shown : attributes_) shown = addAttribute(index++);
    freePoints_ = &addLabel({.at = {30, 192}, .anchor = anchor::kLeft}, "");
    // Fills in the real numbers, so it needs the attribute columns and freePoints_ to be in place.
    updateView();
}

void PetViewInfo::addIdentity() {
    AppObject& levelRow = list_->addRow();
    levelRow.add<Sprite>({.at = {100, StatList::kMiddle}}, "mvtitle.png");
    levelRow.add<Sprite>({.at = {17, StatList::kMiddle}, .scale = 0.5f}, formatText("itemicon%d.png", item::kPet));
    StatList::addCaption(levelRow, 55, formatText("%s %d", text(Text::Level), petLevel(*pet_)));

    AppObject& classRow = list_->addRow();
    const Label& caption = StatList::addCaption(classRow, 3, text(Text::Pet));
    // Placed 10 past the right edge of the caption, so a translation of any length fits. Red marks
    // a pet with a plain attack and green one that fights by skill, the same test that picks the
    // damage caption in addStats().
    StatList::addCaption(classRow, caption.boundingBox().right() + 10, petClassName(player(), *pet_),
                         petPlainAttack(player(), *pet_) ? color::kRed : color::kGreen);
}

void PetViewInfo::addStats() {
    const auto& stats = player().petStats;
    const Text damage = petPlainAttack(player(), *pet_) ? Text::PhysicalDamage : Text::SkillDamage;
    list_->addHeading(text(Text::Attribute));
    // The line keeps a reference to the stat, not its value, so the range is worked out anew
    // whenever the text is made. Integer division sets the lower end: a base of 120 shows 110-122,
    // and one below 12 loses nothing.
    list_->addLine([this, damage, &base = stats[pet_stat::kDamage]] {
        return formatText("%s: %d-%d", text(damage), base - base / 12, base + 2);
    });
    list_->addValue(text(Text::Hp), stats[pet_stat::kHp]);
    list_->addValue(text(Text::Defence), stats[pet_stat::kDefence]);
    list_->addValue(text(Text::AttackSpeed), stats[pet_stat::kAttackSpeed]);
    list_->addValue(text(Text::HitRating), stats[pet_stat::kHitRating]);
    list_->addValue(text(Text::Evasion), stats[pet_stat::kEvasion]);

    list_->addHeading(text(Text::Resistances));
    Text caption = Text::Resist1;
    // Captions and stats advance together, so the resistance texts must be consecutive and in the
    // same order as the stat indices.
    for (std::size_t resist = pet_stat::kFirstResist; resist <= pet_stat::kOtherResist; ++resist) {
        list_->addPercent(text(caption), stats[resist]);
        caption = caption + 1;
    }
}

PetViewInfo::Attribute PetViewInfo::addAttribute(int index) {
    // Columns 63 apart, at x 38, 101, 164 and so on.
    const float x = 38 + 63 * static_cast<float>(index);
    const Vec2 orb{x, 143};
    auto& bar = add<RuneClass>({.at = orb}, BarFrames{"mvrunepetct.png", "mvrunepet.png", "mvrunepet_dis.png"},
                               Vec2{60, 60}, RuneClass::Orientation::Upward);
    bar.setEmpty();
    addSprite({.at = orb + Vec2{0, 6}, .z = 5, .scale = 0.7f}, formatText("mvrunepet%d.png", index + 1));
    Label& total = addLabel({.at = orb - Vec2{0, 16}, .z = 5, .scale = 0.5f}, "0");

    MenuItem& button = addIconButton({.at = {x, 95}}, "btadd.png", "btadd_dis.png", [this, index] {
        closeInfo();
        updateTiemnang(index);
    });
    // Stays off until updateView() finds a sound pet with free points.
    button.setEnabled(false);
    return {&button, &bar, &total};
}

void PetViewInfo::updateView() {
    // With an unsound pet nothing is rewritten. In a new window that leaves the bars empty, the
    // totals at 0 and the buttons disabled.
    if (!isPetSound(player(), *pet_)) return;
    const int free = freePetPotential(*pet_);
    showFreePoints(*freePoints_, text(Text::Potential), free);

    for (std::size_t index = 0; index < attributes_.size(); ++index) {
        const Attribute& shown = attributes_[index];
        const int bonus = player().petStats[pet_stat::kFirstAttribute + index];
        const int total = spentPetPoints(*pet_, static_cast<int>(index)) + bonus;
        shown.button->setEnabled(free > 0);
        // The bar is full only if the whole potential went to this attribute. At level 20 with a
        // bonus of 15 and 30 points spent it shows 45 of 115.
        shown.bar->setMax(petPotential(*pet_) + bonus);
        shown.bar->setValue(total);
        shown.total->setText(std::to_string(total));
        // Blue tells that part of the total comes from a bonus, not from spent points.
        shown.total->setColor(bonus == 0 ? color::kWhite : kRaisedAttribute);
    }
    list_->refresh();
}

void PetViewInfo::updateTiemnang(int index) {
    // The order matters: raisePetAttribute() changes the item, so it runs only once both seal
    // checks have passed, and false from it means no point was free.
    if (!game().isCharacterSealed() || !isPetSound(player(), *pet_) || !raisePetAttribute(*pet_, index)) return;
    // The item's lines have just changed, and isPetSound() tests their seal at the next update or
    // press.
    game().reseal(*pet_);
    owner().updatePetUpc();
}

}  // namespace velor
