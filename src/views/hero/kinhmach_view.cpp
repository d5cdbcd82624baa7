/*
 * Lets the player pick a meridian sign, raise it with inner energy, and gain energy from pills.
 * selectSign stores the chosen sign and rebuilds the bar, and updateTab then refreshes everything
 * that depends on that sign. Energy changes go through changeEnergy, which compares the hero's
 * energy with a sealed copy held by the view. Each change to points or pills renews the
 * character's seal and is saved; if the accounts disagree, the seal is voided and the view's
 * actions are refused from then on.
 */
#include "views/hero/kinhmach_view.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/rune_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/belongings.h"
#include "rules/bonuses/meridians.h"
#include "save/check_values.h"
#include "views/common/design_point.h"
#include "views/hero/meridian_training.h"
#include "views/hero/stat_list.h"
#include "views/item_window.h"

namespace velor {
namespace {

constexpr Vec2 kCircleCentre{148, 295};
constexpr float kCircleRadius = 120;
constexpr float kColumnLeft = 297;
constexpr float kColumnWidth = 160;
constexpr int kLabelZ = 100;

constexpr int kFullPoints = kTopMeridianTier * kPointsPerMeridianTier;
// Affects only the numbers under the circle: 7 stored points are shown as 21, and the full count
// is multiplied likewise.
constexpr int kShownPerPoint = 3;
constexpr int kMostEnergyForPills = 999'999'999;
constexpr int kMostPillsCounted = 99'999'999;

}  // namespace

KinhmachView::KinhmachView(ActionDelegate& owner)
    : WorldPopup(owner, kTag), state_(State{1, player().hero().innerEnergy}) {
    setWidePanel();
    addTitle(Text::InnerEnergy);
    addSprite({.at = {147, 265}}, "formview3.png").setSize({288, 372});
    addSigns();
    addButtons();
    addLabels();
    // Needs the signs, buttons and labels made above, because it marks a sign, writes the labels
    // and sets the upgrade button.
    selectSign(1);
    showPills();
}

// Layout

void KinhmachView::addSigns() {
    Menu& circle = addMenu(*this, kLabelZ);
    for (int sign = 1; sign <= kMeridianCount; ++sign) {
        // Sine gives x and cosine gives y, so sign 1 at angle 0 lies at {148, 415}, straight above
        // the centre in y, and the next signs move towards greater x. Positions are cut to whole
        // numbers.
        const float angle = glm::radians(360.0f / kMeridianCount * static_cast<float>(sign - 1));
        const Vec2 at = glm::trunc(kCircleCentre + kCircleRadius * Vec2{std::sin(angle), std::cos(angle)});
        signs_.add(circle.add<MenuItem>({.at = at, .scale = 0.9f}, formatText("hoangdaoicon%d.png", sign),
                                        formatText("hoangdaoicon%d_select.png", sign),
                                        [this, sign] { selectSign(sign); }));
    }
}

void KinhmachView::addButtons() {
    MenuItem& pill = addIconButton({.at = {30, 105}}, "mvitembag1.png", {});
    pill.add<Sprite>({.at = {15, 15}}, formatText("itemicon%d.png", item::kEnergyPill));
    pill.setCallback([this, &pill] {
        if (const ItemObjectOpen* definition = player().itemOpens.find(item::kEnergyPill)) {
            owner().viewItemOpen(*definition, designPointOf(game(), pill), PreviewMode::Ranges);
        }
    });
    MenuItem& reward = addIconButton({.at = {324, 250}}, formatText("skillicon%d.png", skill::kMeridian), {});
    reward.setCallback([this, &reward] { showMeridianSkill(reward); });

    useButton_ = &addButton({.at = {175, 105}}, Text::Use, [this] { menuUseItemCallback(); });
    upgradeButton_ = &addButton({.at = {374, 105}}, Text::Upgrade, [this] { menuUpCallback(); });
    addCloseButton([this] {
        closeInfo();
        close();
    });
}

void KinhmachView::addLabels() {
    // Returns the label's address so that changing lines can be kept; the two fixed captions
    // ignore it.
    const auto inColumn = [this](float y, Vec2 anchor, Color color, std::string_view line = "") {
        return &addLabel({.at = {kColumnLeft, y}, .z = kLabelZ, .anchor = anchor, .color = color}, line);
    };
    energy_ = inColumn(420, anchor::kLeft, color::kWhite);
    inColumn(390, anchor::kLeft, color::kMagenta, text(Text::Effect) + ':');
    effect_ = inColumn(370, anchor::kTopLeft, color::kWhite);
    completed_ = inColumn(305, anchor::kTopLeft, color::kMagenta);
    inColumn(215, anchor::kLeft, color::kMagenta, text(Text::Requires) + ':');
    cost_ = inColumn(185, anchor::kLeft, color::kWhite);
    chance_ = inColumn(165, anchor::kTopLeft, color::kWhite);
    effect_->setWrapWidth(kColumnWidth / font::kScale);

    pills_ = &addLabel({.at = {55, 105}, .z = kLabelZ, .anchor = anchor::kLeft}, "");
    progress_ = &addLabel({.at = {kCircleCentre.x, 140}, .z = kLabelZ, .color = color::kMagenta}, "");
}

// Showing

void KinhmachView::selectSign(int sign) {
    closeInfo();
    signs_.choose(sign - 1);
    // Without a sound state there is no sign to work with, so the bar and texts are left as they
    // were and upgrading is switched off.
    if (!state_.holds()) return upgradeButton_->setEnabled(false);
    state_.edit()->selectedSign = sign;

    const std::string unlit = formatText("hoangdao%d_bg.png", sign);
    const std::string lit = formatText("hoangdao%d.png", sign);
    // The bar's pictures belong to one sign, so it is made anew for each choice. The old one goes
    // first, or both would lie on the same spot.
    bar_.remove();
    bar_ = add<RuneClass>({.at = kCircleCentre, .z = 40}, BarFrames{unlit, lit, "hoangdao_dis.png"}, Vec2{256, 170},
                          RuneClass::Orientation::Upward);
    bar_->setMax(kFullPoints);
    bar_->setEmpty();
    updateTab();
}

void KinhmachView::updateTab() {
    bar_->setValue(points());
    progress_->setText(formatText("%d/%d", kShownPerPoint * bar_->value(), kShownPerPoint * kFullPoints));
    updateChankhi();
    updateHieuqua();
}

void KinhmachView::updateChankhi() {
    // Switched off up front, so that leaving early or being at the top tier needs no further step.
    // Only a tier that can still rise and enough energy turn it on again.
    upgradeButton_->setEnabled(false);
    if (!isSound()) return;
    const std::string& energyName = text(Text::InnerEnergy);
    const int energy = player().hero().innerEnergy;
    setLine(*energy_, captioned(energyName, energy), kColumnWidth);

    if (tier() == kTopMeridianTier) {
        setLine(*cost_, '-' + text(Text::AtMaximum), kColumnWidth);
        chance_->setText("");
    } else {
        const int cost = meridianCost(state_->selectedSign, tier());
        setLine(*cost_, '-' + captioned(energyName, cost), kColumnWidth);
        setLine(*chance_, '-' + captioned(text(Text::SuccessRate), meridianChance(tier())) + '%', kColumnWidth);
        upgradeButton_->setEnabled(energy >= cost);
    }
    // Uses the button as the verdict, so it must follow the branch above. At the top tier the line
    // therefore gets the colour of an unmet requirement.
    cost_->setColor(color::ofRequirement(upgradeButton_->enabled()));
}

void KinhmachView::updateHieuqua() {
    // meridianLine counts signs from 0, whereas meridianCost takes them from 1, hence the - 1 here
    // and not there.
    const OptionLine line = meridianLine(state_->selectedSign - 1, tier());
    effect_->setText(formatText("%s: +%d", text(line.code), line.value));
    setLine(*completed_, captioned(text(Text::CurrentLevel), completedMeridians(player().hero())), kColumnWidth);
}

void KinhmachView::showPills() {
    int count = 0;
    for (const ItemPtr& stack : allInBag(player(), item::kEnergyPill)) {
        // Stacks whose seal fails add nothing, so the number shown matches what
        // menuUseItemCallback can find.
        if (game().isSealed(*stack)) count = wrappingAdd(count, stack->count);
    }
    setLine(*pills_, std::to_string(count), 65);
    pills_->setColor(color::ofRequirement(count >= 1));
    useButton_->setEnabled(count >= 1 && isSound());
}

void KinhmachView::showMeridianSkill(const Node& button) {
    const SkillObjectOpen* definition = player().skillOpens.find(skill::kMeridian);
    if (!definition) return;
    const Vec2 point = designPointOf(game(), button);
    const auto learned = std::ranges::find(player().learnedSkills, skill::kMeridian, &SkillObject::skillId);
    // A skill not yet learned is shown from its general definition, a learned one from the hero's
    // own entry.
    if (learned == player().learnedSkills.end()) return owner().viewSkillOpen(*definition, point);
    owner().viewSkill(*learned, true, point);
}

// Changing

void KinhmachView::menuUpCallback() {
    if (!isSound()) return upgradeButton_->setEnabled(false);
    const int cost = meridianCost(state_->selectedSign, tier());
    // Payment comes before the roll, so a failed attempt costs the energy too. If the payment is
    // refused, nothing is rolled.
    if (player().hero().innerEnergy < cost || !changeEnergy(-cost)) return;

    const int gain = rollMeridianGain(tier(), game().random());
    points() += gain;
    // Renewed on failure as well as success, then saved at once, so the spent energy and the
    // outcome are stored together.
    game().resealCharacter();
    saveAll();
    game().openMessage(formatText("%s [%s] %s", text(Text::Upgrade), text(Text::InnerEnergy),
                                  text(gain > 0 ? Text::Succeeded : Text::Failed)));
    updateTab();
    if (gain > 0) owner().updateHeroUpc(true);
}

void KinhmachView::menuUseItemCallback() {
    // The limit is tested before the pill, not after: at 999,999,999 one more may be used, at
    // 1,000,000,000 none.
    if (player().hero().innerEnergy > kMostEnergyForPills) return;
    if (!isSound()) return useButton_->setEnabled(false);

    if (const ItemPtr stack = findSealedInBag(player(), item::kEnergyPill)) {
        if (!changeEnergy(rollPillEnergy(game().random()))) return;
        // The gate of play allows only as much energy as the pills counted here can have given.
        int& pillsUsed = player().currentChar->cc30;
        if (pillsUsed < kMostPillsCounted) ++pillsUsed;
        game().resealCharacter();
        // The energy has already been given at this point, so a pill that cannot be removed voids
        // the character's seal instead of being saved as a gain for nothing.
        if (!takeOnePill(stack)) return voidSeal(*player().currentChar);
        saveAll();
    }
    // Also runs when no pill was found, which brings an outdated count and button up to date.
    showPills();
    updateChankhi();
}

// Applies the amount to the wallet and to the view's copy, then compares them. With both at 500,
// spending 120 leaves 380 and 380. Had the hero's energy become 900 by another route, it would be
// 780 against 380, and the seal would be voided. While this view is open, energy must therefore
// change through here alone.
bool KinhmachView::changeEnergy(int amount) {
    if (!game().changeWallet(WalletKind::Energy, amount, amount < 0 ? WalletCode::Loss : WalletCode::Gain))
        return false;
    state_.edit()->energyCopy += amount;
    if (player().hero().innerEnergy == state_->energyCopy) return true;
    voidSeal(*player().currentChar);
    return false;
}

bool KinhmachView::takeOnePill(const ItemPtr& stack) {
    owner().actionDelegate(Action::BagItemRemoved, stack->idrd);
    if (stack->count <= 1) {
        takeFromBag(player(), stack);
        return true;
    }
    // The stack is not lowered in place: a stack of 5 gives way to a new item with a count of 4,
    // which takes over its cell and its position in the list. noBag is set because the replacement
    // is put into the list by hand below.
    const ItemPtr rest = game().newItem(item::kEnergyPill, {.count = stack->count - 1, .noBag = true});
    if (!rest) return false;
    rest->cell = stack->cell;
    game().updateIdrd(kIdrdTries, *rest, player().bagItems);
    std::ranges::replace(player().bagItems, stack, rest);
    owner().actionDelegate(Action::BagItemAdded, rest->idrd);
    return true;
}

bool KinhmachView::isSound() const {
    return game().isCharacterSealed() && state_.holds();
}

// Hands out the stored number itself, so menuUpCallback can add to it; whoever writes through it
// has to reseal the character afterwards. selectedSign must be at least 1, since sign 1 uses index
// 0.
int& KinhmachView::points() const {
    return player().hero().meridians[static_cast<std::size_t>(state_->selectedSign - 1)];
}

int KinhmachView::tier() const {
    return meridianTier(points());
}

}  // namespace velor
