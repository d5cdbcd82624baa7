// The card of a skill that the character has, and the preview of one that it has not.
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "engine/numbers.h"
#include "rules/skill_points.h"
#include "rules/stats/stat_math.h"
#include "views/inventory/cards/card_writer.h"
#include "views/inventory/cards/cards.h"

namespace velor {
namespace {

struct TypeName {
    Text text;
    Color color;
};

// A type without a case of its own ends in the default, so a new type takes an orange label until
// it is given one.
TypeName nameOf(SkillType type) {
    constexpr Color kOrange{255, 162, 0};
    constexpr SkillType kLastNamedAutomatic{60};
    switch (type) {
        case SkillType::Passive: return {Text::Passive, {204, 0, 182}};
        case SkillType::Aura: return {Text::Aura, {0, 130, 204}};
        case SkillType::Buff: return {Text::Support, {0, 204, 0}};
        case SkillType::Curse: return {Text::Curse, {250, 119, 13}};
        case SkillType::Summon: return {Text::SummonSkill, kOrange};
        case SkillType::Basic: return {Text::Attack, {189, 189, 189}};
        default:
            // The range from Special to 60 reads as Automatic, and a type outside it that has no
            // case above reads as Attack.
            return {isBetween(type, SkillType::Special, kLastNamedAutomatic) ? Text::Automatic : Text::Attack, kOrange};
    }
}

void openNameAndType(CardWriter& card, const SkillObjectOpen& definition) {
    const TypeName type = nameOf(definition.skillType);
    card.openItemTip(color::kYellow, definition.name);
    card.openRow({.text = formatText("%s:", card.text(Text::Type)),
                  .tail = std::string(card.text(type.text)),
                  .tailColor = type.color});
}

// The label's number takes the place of a property code, so a plain figure goes through the same
// openItemUpc as a skill's effects and lines up with them in format and colour.
void openValue(CardWriter& card, Text label, int value, Color color, LineFormat format = LineFormat::Plain) {
    card.openItemUpc({raw(label), value}, color, format);
}

void openCooldown(CardWriter& card, const SkillObjectOpen& definition) {
    // A cooldown of zero or less gets no row at all.
    if (definition.cooldown >= 1)
        openValue(card, Text::Cooldown, definition.cooldown, color::kWhite, LineFormat::Seconds);
}

/// How a card and a preview each show a skill's figures.
struct Figures {
    // The two levels are apart because the preview asks for the cost at level 1 but for the
    // effects at level 0. A card passes the same level for both.
    int costLevel;
    int effectLevel;
    Color color;
    // Picks the format from the property code and the skill type: checkUpcType for a card,
    // previewFormatOf for a preview.
    LineFormat (*formatOf)(int code, SkillType type);
};

// Writes the mana cost, the hits, the effects and then duration and chance, in that order. The
// definition must have at least one effect, because the last one is fetched whatever the type is.
void openFigures(CardWriter& card, const SkillObjectOpen& definition, const Figures& figures) {
    const SkillType type = definition.skillType;
    // These three types get no mana cost row, even when the definition holds a cost.
    if (!isOneOf(type, SkillType::Passive, SkillType::Aura, SkillType::Special)) {
        // The cost is dressed up as an effect with oValue as its base, so effectAt works it out
        // for a level just as it does for real effects.
        const OptionLine cost = effectAt({prop::kManaCost, definition.oValue, definition.jValue}, figures.costLevel);
        card.openItemUpc(cost, figures.color, LineFormat::Plain);
    }
    // An attack's last effect is no effect, but holds the number of its hits.
    const SkillEffect& last = definition.effects.back();
    if (isAttack(type)) openValue(card, Text::Hits, last.base, figures.color);
    for (const SkillEffect& effect : definition.effects) {
        // A code below 1 marks an empty entry. The last effect is recognised by its address, not
        // its content, so an equal effect earlier in the list is still shown. The loop must
        // therefore go by reference, since a copy would never match.
        if (effect.code < 1 || (isAttack(type) && &effect == &last)) continue;
        card.openItemUpc(effectAt(effect, figures.effectLevel), figures.color, figures.formatOf(effect.code, type));
    }
    // This goes by the order of the enum: a type numbered at or above TimedBuff gets both rows, so
    // where a new type is inserted decides whether it has them.
    if (type >= SkillType::TimedBuff) {
        openValue(card, Text::Duration, definition.eValue, figures.color, LineFormat::Seconds);
        openValue(card, Text::Chance, toInt(definition.sValue), figures.color, LineFormat::Percent);
    }
}

// Toughness alone differs from the card's formats: it is shown with Plus for a curse and with
// Minus for other types.
LineFormat previewFormatOf(int code, SkillType type) {
    if (code != prop::kToughness) return checkUpcType(code, type);
    return type == SkillType::Curse ? LineFormat::Plus : LineFormat::Minus;
}

}  // namespace

Card skillCard(const PlayerClass& player, const SkillObject& skill, const SkillObjectOpen& definition) {
    const HeroObject& hero = player.hero();
    // A negative level means not learned. Level 0 already counts as learned and gets the rows for
    // the current level.
    const bool locked = skill.level < 0;
    CardWriter card(player);

    openNameAndType(card, definition);
    if (hero.level < definition.requiredLevel)
        openValue(card, Text::RequiredLevel, definition.requiredLevel, color::kRed);
    // The value in this row is the required level again. A learned skill skips both this row and
    // the one for the book.
    if (locked && lacksPromotion(hero, definition)) {
        openValue(card, Text::Promotion, definition.requiredLevel, color::kRed);
    }
    if (locked && canLearnSkill(hero, definition)) {
        card.openItemTip(ink::kNote, "(%s: %s)", card.text(Text::Requires), card.itemName(item::kSkillBook));
    }
    openCooldown(card, definition);
    if (!locked) {
        // The bonus counts in the row and in the figures alike: level 3 with a bonus of 2 reads 5,
        // with cost and effects taken at 5. The sum wraps on overflow, where a plain signed
        // addition would be undefined.
        const int level = wrappingAdd(skill.level, skill.bonusLevel);
        card.openLine();
        openValue(card, Text::CurrentLevel, level, color::kWhite);
        card.openLine();
        openFigures(card, definition, {level, level, color::kWhite, checkUpcType});
    }
    return card.finish();
}

Card skillPreview(const PlayerClass& player, const SkillObjectOpen& definition) {
    CardWriter card(player);
    openNameAndType(card, definition);
    openCooldown(card, definition);
    // A negative maximum level ends the preview after the cooldown. Zero adds at most a mana cost,
    // and 1 or more brings the full figures.
    if (definition.maxLevel >= 0) card.openLine();
    if (definition.maxLevel >= 1) {
        openFigures(card, definition, {1, 0, color::kRed, previewFormatOf});
    } else if (definition.maxLevel == 0 && definition.oValue >= 1) {
        // Here oValue is written as it stands, without effectAt and without the check of the type
        // that openFigures makes.
        openValue(card, Text::ManaCost, definition.oValue, color::kWhite);
    }
    return card.finish();
}

}  // namespace velor
