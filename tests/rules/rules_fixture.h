/*
 * Gives the rule tests a sealed sample character and helpers that define, create and wear items
 * and skills. The helpers compute check values last, so what they return is valid until a test
 * changes it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "save/check_values.h"
#include "support/sample_player.h"
#include "support/scripted_random.h"

namespace velor {

// GoogleTest finds this through the namespace of OptionLine, so it must stay in velor.
inline void PrintTo(const OptionLine& line, std::ostream* out) {
    *out << '(' << line.code << ", " << line.value << ')';
}

/// A level-10 knight in a world that holds only what a test defines.
class RulesFixture : public testing::Test {
protected:
    using Lines = std::vector<OptionLine>;

    RulesFixture() : character(startSampleCharacter(player)), hero(character.hero) {}

    ItemObjectOpen& define(ItemObjectOpen definition) {
        // An item without a size takes one cell. This comes before the check value, which must fit
        // the definition as stored.
        if (definition.width == 0) definition.width = definition.height = 1;
        definition.staticCk = getStaticCk(definition);
        return player.itemOpens.put(std::move(definition));
    }

    SkillObjectOpen& defineSkill(SkillObjectOpen definition) {
        definition.staticCk = getStaticCk(definition);
        return player.skillOpens.put(std::move(definition));
    }

    /// Defines an item, and puts one with those fields on the hero or the pet.
    ItemObject& wear(const ItemObjectOpen& definition, ItemObject fields = {}, Location wearer = Location::WornByHero) {
        define(definition);
        ItemObject& item = *addSampleItem(player, definition.id, wearer);
        // The assignment below overwrites the whole item, so its id, unique id and place are
        // carried over first.
        fields.itemId = item.itemId;
        fields.idrd = item.idrd;
        fields.itemLocation = wearer;
        item = fields;
        reseal(item, character);
        return item;
    }

    static ItemObject withLines(const Lines& lines, int firstLine = 1) {
        ItemObject item;
        for (const OptionLine& line : lines) item.line(firstLine++) = line;
        return item;
    }

    // Lines count from 1 and both ends are included: 11 to 15 gives five.
    static Lines linesOf(const ItemObject& item, int first, int last) {
        return {item.lines.begin() + first - 1, item.lines.begin() + last};
    }

    // Must stay declared before the two references, which are bound through it in this order.
    PlayerClass player;
    CharObject& character;
    HeroObject& hero;
    ScriptedRandom random;
};

}  // namespace velor
