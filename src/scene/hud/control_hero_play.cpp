/*
 * Draws the hero's name, level and bars, and holds the current HP, mana and stamina, which are
 * read back from the bars themselves. Experience differs: it is kept in the hero's record and only
 * shown here. Maxima are copied from the record together with a digest of them, and later changes
 * of HP and mana or renewals of the maxima go through only while the bars still match that digest.
 */
#include "scene/hud/control_hero_play.h"

#include <algorithm>
#include <string>

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "core/widgets/rune_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "save/check_values.h"

namespace velor {
namespace {

constexpr int kBottomBarZ = 3000;
constexpr CheckValue kMaximaSeed = 8011;
/// A shorter name gives way to the full version number.
constexpr std::size_t kShortestShownName = 4;
/// From the portrait to the row of support effects.
constexpr float kNameWidth = 270;

Gauge gaugeOf(const RuneClass& bar) {
    return {bar.value(), bar.maxValue()};
}

int valueAfter(const RuneClass& bar, int delta) {
    // The sum is made in 64 bits so that a large delta cannot overflow. At 80 of 100, +50 gives
    // 100 and -200 gives 0. The inner maximum keeps the upper bound from falling below the lower
    // one, which std::clamp does not allow.
    return std::clamp(saturate(std::int64_t{bar.value()} + delta), 0, std::max(bar.maxValue(), 0));
}

}  // namespace

ControlHeroPlay::ControlHeroPlay(Node& parent, GameplayDelegate& game, PlayerClass& player) : player_(player) {
    using enum RuneClass::Orientation;
    levelLabel_ =
        &addLabel(parent, {.at = {75, 453}, .z = 20, .scale = 0.55f, .color = color::kGreen}, "", font::kNumber);
    const Color nameColor = player.timeTrusted ? Color{255, 162, 0} : color::kRed;
    nameLabel_ = &addLabel(parent, {.at = {50, 470}, .z = 10, .anchor = anchor::kLeft, .color = nameColor}, "");
    tpBar_ =
        &parent.add<RuneClass>({.at = {48, 446}, .z = 6},
                               BarFrames{"mvrunetpct.png", "mvrunetp.png", "mvrunetpct_dis.png"}, Vec2{19, 32}, Upward);
    parent.add<Sprite>({.at = {106, 448}, .z = 7}, "mvlevelct.png");
    hp_ = addOrb(parent, "mvrunehp.png", 265, 266);
    mp_ = addOrb(parent, "mvrunemp.png", 535, 534);
    expBar_ =
        &parent.add<RuneClass>({.at = {400, 40}, .z = kBottomBarZ},
                               BarFrames{"mvruneexpct.png", "mvruneexp.png", "mvruneexp.png"}, Vec2{180, 7}, FromLeft);

    const std::string& name = player.currentChar->name;
    // The length is counted in bytes: "Abcd" is shown as "Abcd (v70)", while "Abc" is replaced by
    // the version.
    showName(name.size() >= kShortestShownName ? name + " (v70)" : "V.1.0.70");
    showLevel();
    // The maxima must be in place first, because the three bars start full by reading their values
    // from them.
    takeMaxima();
    tpBar_->setValue(tpBar_->maxValue());
    hp_.show(hp().max);
    mp_.show(mp().max);
    // Loading the experience reseals the character, so it is done only while the present seal
    // holds.
    if (game.isCharacterSealed()) loadExperience(game);
}

ControlHeroPlay::Orb ControlHeroPlay::addOrb(Node& parent, std::string_view fill, float x, float numberX) {
    auto& bar =
        parent.add<RuneClass>({.at = {x, 39}, .z = kBottomBarZ}, BarFrames{"mvrunehpct.png", fill, "mvrunehp_dis.png"},
                              Vec2{70, 70}, RuneClass::Orientation::Upward);
    return {&bar, &addLabel(parent, {.at = {numberX, 28}, .z = kBottomBarZ, .scale = 0.45f}, "", font::kNumber)};
}

void ControlHeroPlay::loadExperience(GameplayDelegate& game) {
    HeroObject& hero = player_.hero();
    const int needed = game.getExp(hero.level);
    // A negative requirement means there is no usable figure for this level. The seal is voided
    // and the experience bar stays as it was.
    if (needed < 0) return voidSeal(*player_.currentChar);
    // With 500 needed, a stored 700 becomes 500 and a stored -5 becomes 0; the record is changed
    // too, hence the new seal.
    hero.exp = std::clamp(hero.exp, 0, needed);
    game.resealCharacter();
    expBar_->setEmpty();
    showExp(hero.exp, needed);
}

Gauge ControlHeroPlay::hp() const {
    return gaugeOf(*hp_.bar);
}

Gauge ControlHeroPlay::mp() const {
    return gaugeOf(*mp_.bar);
}

Gauge ControlHeroPlay::stamina() const {
    return gaugeOf(*tpBar_);
}

Gauge ControlHeroPlay::experience() const {
    return gaugeOf(*expBar_);
}

void ControlHeroPlay::updateTp(int delta) {
    if (const int value = valueAfter(*tpBar_, delta); value != tpBar_->value()) tpBar_->setValue(value);
}

void ControlHeroPlay::showExp(int exp, int needed) {
    expBar_->setMax(needed);
    expBar_->setValue(exp);
}

bool ControlHeroPlay::updateMax() {
    // Compares the bars with the digest from the last time the maxima were taken. On a mismatch
    // nothing is updated and the caller decides what follows.
    if (barsCk_ != maximaCk()) return false;
    takeMaxima();
    // The values are set again because the maxima beneath them may have changed.
    tpBar_->setValue(tpBar_->value());
    hp_.show(hp().value);
    mp_.show(mp().value);
    return true;
}

void ControlHeroPlay::showLevel() {
    levelLabel_->setText(std::to_string(player_.hero().level));
}

void ControlHeroPlay::showName(std::string_view name) {
    nameLabel_->setText(name);
    nameLabel_->setScale(font::kScale);
    nameLabel_->shrinkToWidth(kNameWidth);
}

void ControlHeroPlay::Orb::show(int value) const {
    bar->setValue(value);
    // Prints what the bar holds rather than the argument, so the number and the fill agree.
    number->setText(std::to_string(bar->value()));
}

void ControlHeroPlay::takeMaxima() {
    const HeroObject& hero = player_.hero();
    tpBar_->setMax(hero.tpMax);
    hp_.bar->setMax(hero.hpMax);
    mp_.bar->setMax(hero.mpMax);
    // Taken last, over the maxima just written; a digest of the earlier ones would make the next
    // check fail.
    barsCk_ = maximaCk();
}

CheckValue ControlHeroPlay::maximaCk() const {
    // Experience is left out because showExp changes its maximum without renewing the digest.
    return Digest(kMaximaSeed).add(stamina().max, hp().max, mp().max).value();
}

bool ControlHeroPlay::change(const Orb& orb, int delta, int base, int guard) const {
    // A zero delta, a guard that does not fit the delta and base, or altered maxima refuse the
    // change. Healing at full HP still returns true, though the orb is not redrawn.
    if (delta == 0 || guard != guard::barChange(delta, base) || barsCk_ != maximaCk()) return false;
    if (const int value = valueAfter(*orb.bar, delta); value != orb.bar->value()) orb.show(value);
    return true;
}

}  // namespace velor
