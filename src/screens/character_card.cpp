/*
 * Builds one card of the character list and switches its look between chosen and dimmed. The
 * constructor fixes the size, then adds the figure with its wings and weapon, then the captions,
 * and keeps plain pointers to these children. `setChosen` relies on all of them being set, so each
 * label is created even when its text is empty. The character is held by reference and must
 * outlive the card.
 */
#include "screens/character_card.h"

#include "core/figures/figures.h"
#include "core/figures/hero_gear.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "screens/screen_parts.h"

namespace velor {
namespace {

constexpr Color kDimFigure{127, 127, 127};
constexpr Color kDimCaption{115, 115, 115};
constexpr Color kMint{100, 255, 168};

float wingShift(HeroClass heroClass) {
    if (heroClass == HeroClass::Spellblade) return 0;
    return isOneOf(heroClass, HeroClass::Archer, HeroClass::Summoner) ? -2.2f : 4.4f;
}

}  // namespace

CharacterCard::CharacterCard(const PlayerClass& player, CharObject& character, float dropSeconds)
    : MenuItem("mvherostand_dis.png", "mvherostand.png"), character_(character) {
    setSize({180, 200});
    addFigure(player, dropSeconds);
    addCaptions(player);
}

void CharacterCard::addFigure(const PlayerClass& player, float dropSeconds) {
    // Starts at y 450, well above the 200-high card, and drops straight down to y 90.
    const auto figure = makePortrait(player, character_.hero.heroClass, {90, 450});
    addChild(figure, 5, Part::Figure);
    // Has to be set before `updateWing`, which hangs the wings on `figure_`.
    figure_ = figure.get();
    updateWing(player);
    changeWeporn(player, character_.hero.heroClass, *figure, character_.wornWeaponCode);
    figure->run(act::moveTo(dropSeconds, {90, 90}));
}

void CharacterCard::updateWing(const PlayerClass& player) {
    const auto wings = makeWings(player, character_.wornWingId);
    if (!wings) return;
    // The negative x factor mirrors the wings, while their own scale and the portrait's are both
    // kept.
    wings->setScale(wings->scale() * kPortraitScale * Vec2{-1, 1});
    wings->setX(wingShift(character_.hero.heroClass));
    figure_->addChild(wings, -10);
}

void CharacterCard::addCaptions(const PlayerClass& player) {
    constexpr float kLeft = 10;
    constexpr float kTierGap = 5;
    constexpr int kTierZ = 600;
    // 180 wide less 10 on each side leaves 160 for a line; longer text is shrunk to fit.
    const float room = size().x - 2 * kLeft;
    const auto addLine = [&](Part part, float y, const std::string& text) {
        Label& label = addLabel(*this, {.at = {kLeft, y}, .z = 100, .tag = part, .anchor = anchor::kLeft}, text);
        label.shrinkToWidth(room);
        return &label;
    };
    const HeroObject& hero = character_.hero;
    // A class without a definition gives null, and its line stays empty.
    const HeroObjectOpen* definition = player.heroOpens.findForeign(hero.heroClass);
    name_ = addLine(Part::Name, 63, character_.name);
    details_ = {addLine(Part::HeroClass, 38, definition ? definition->name : ""),
                addLine(Part::Level, 15,
                        formatText("%s %d (%s %d)", player.getText(Text::Level), hero.level,
                                   player.getText(Text::Reset), hero.resets))};

    const int tier = hero.masterTier;
    // Tier 1 takes `Tier1` itself and tier 3 the text two places on. Outside that range the label
    // is empty, but it still exists for `setChosen` to colour.
    const bool isMaster = isBetween(tier, 1, 3);
    masterTier_ = &addLabel(*this,
                            {.at = {0, name_->position().y},
                             .z = kTierZ,
                             .tag = Part::MasterTier,
                             .anchor = anchor::kLeft,
                             .color = color::ofMasterTier(tier)},
                            isMaster ? formatText("(%s)", player.getText(Text::Tier1 + (tier - 1))) : "");
    // A long name makes room for the tier.
    if (isMaster) name_->shrinkToWidth(room - kTierGap - masterTier_->boundingBox().size.x);
    // Placed after the name has its final width. With a tier label 30 wide, a long name shrinks to
    // 160 - 5 - 30 = 125 and ends at 135, so the tier runs from 140 to 170, just inside the right
    // margin.
    masterTier_->setX(name_->boundingBox().right() + kTierGap);
}

void CharacterCard::setChosen(bool chosen) {
    setEnabled(!chosen);
    figure_->setColor(chosen ? color::kWhite : kDimFigure);
    for (Label* caption : {name_, masterTier_}) caption->setColor(chosen ? color::kYellow : kDimCaption);
    for (Label* caption : details_) caption->setColor(chosen ? kMint : kDimCaption);
    // Plays on every call with true, even if the card was already chosen.
    if (chosen) figure_->play(movement::kAttack, Armature::Loop::Once);
}

}  // namespace velor
