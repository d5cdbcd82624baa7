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
    const auto figure = makePortrait(player, character_.hero.heroClass, {90, 450});
    addChild(figure, 5);
    figure_ = figure.get();
    updateWing(player);
    changeWeporn(player, character_.hero.heroClass, *figure, character_.wornWeaponCode);
    figure->run(act::moveTo(dropSeconds, {90, 90}));
}

void CharacterCard::updateWing(const PlayerClass& player) {
    const auto wings = makeWings(player, character_.wornWingId);
    if (!wings) return;
    wings->setScale(wings->scale() * kPortraitScale * Vec2{-1, 1});
    wings->setX(wingShift(character_.hero.heroClass));
    figure_->addChild(wings, -10);
}

void CharacterCard::addCaptions(const PlayerClass& player) {
    const auto addLine = [this](float y, const std::string& text) {
        Label& label = addLabel(*this, {.at = {10, y}, .z = 100, .anchor = anchor::kLeft}, text);
        label.shrinkToWidth(size().x - 20);
        return &label;
    };
    const HeroObject& hero = character_.hero;
    const HeroObjectOpen* definition = player.heroOpens.findForeign(hero.heroClass);
    std::string name = character_.name;
    if (isBetween(hero.masterTier, 1, 3))
        name += formatText(" (%s)", player.getText(Text::SkillGuide + hero.masterTier));

    captions_ = {addLine(63, name), addLine(38, definition ? definition->name : ""),
                 addLine(15, formatText("%s %d (%s %d)", player.getText(Text::Level), hero.level,
                                        player.getText(Text::Reset), hero.resets))};
}

void CharacterCard::setChosen(bool chosen) {
    setEnabled(!chosen);
    figure_->setColor(chosen ? color::kWhite : kDimFigure);
    for (Label* caption : captions_) caption->setColor(chosen ? kMint : kDimCaption);
    if (!chosen) return;
    captions_.front()->setColor(color::kYellow);
    figure_->play(movement::kAttack, Armature::Loop::Once);
}

}  // namespace velor
