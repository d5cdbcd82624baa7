// Items that stand for another item: set boxes and recipes.
#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "rules/items/item_generator.h"
#include "rules/items/item_roll.h"
#include "rules/items/item_tables.h"

namespace velor {
namespace {

/// The id of one of the set pieces that pass the test and are not too dear to be given away; 0 when there is none.
int pickSetPiece(const ItemRoll& roll, const std::function<bool(const ItemObjectOpen&)>& passes) {
    std::vector<int> ids;
    for (const ItemObjectOpen& piece : roll.player.itemOpens) {
        // Pieces are gathered first and drawn afterwards, so the caller's test decides who takes
        // part and not how likely a piece is. The test is asked only about set pieces within the
        // price limit.
        if (piece.setId > 0 && piece.marker <= kMaxDrawnSetPrice && passes(piece)) ids.push_back(piece.id);
    }
    return ids.empty() ? 0 : roll.dice.pick(ids);
}

// A recipe's `extra` asks for one family of products, for any (0), or else for a set piece of that class.
constexpr int kAskFamilyA = 200;
constexpr int kAskFamilyB = 100;

constexpr int kA = item::kRecipeFamilyA;
constexpr int kB = item::kRecipeFamilyB;
constexpr int kC = item::kRecipeFamilyC;
constexpr int kD = item::kRecipeFamilyD;

// The limits are cumulative. Each family holds 24 out of 100, of which its first product has 3 and
// the next three 7 each; the last 4 go to the fifth product of family B.
constexpr Band<int> kAnyProduct[]{
    {3, kC},  {10, kC + 1}, {17, kC + 2}, {24, kC + 3},                 //
    {27, kD}, {34, kD + 1}, {41, kD + 2}, {48, kD + 3},                 //
    {51, kA}, {58, kA + 1}, {65, kA + 2}, {72, kA + 3},                 //
    {75, kB}, {82, kB + 1}, {89, kB + 2}, {96, kB + 3}, {100, kB + 4},  //
};

/// The two prized products of a family, and what a character gets who may not have them yet.
struct Downgrade {
    int best;
    int secondBest;
    int common;
};
// The second best is not at the same offset in each family: +1 in A and B, +2 in C and D. The
// common product must be neither of the prized two, because a downgraded product is returned
// without another test.
constexpr Downgrade kDowngrades[]{
    {kA, kA + 1, kA + 2}, {kB, kB + 1, kB + 4}, {kC, kC + 2, kC + 1}, {kD, kD + 2, kD + 1}};

bool hasGoodStanding(const CharObject& character) {
    return !character.serverChecked && character.checkCount >= 5;
}

int rollFamilyProduct(const ItemRoll& roll) {
    const int product = roll.extra == kAskFamilyA   ? roll.dice.between(kA, kA + 3)
                        : roll.extra == kAskFamilyB ? roll.dice.between(kB, kB + 4)
                                                    : roll.dice.choose(kAnyProduct);
    const bool deservesBest = roll.character().lockId != 0 && roll.hero().level >= 5;
    const bool deservesSecond = hasGoodStanding(roll.character()) && roll.hero().level >= 15;
    for (const Downgrade& family : kDowngrades) {
        // A product that is not deserved is swapped within its own family, not thrown again. A
        // hero of level 10 who throws kA + 1 gets kA + 2, as the second best takes level 15 and
        // good standing.
        if ((product == family.best && !deservesBest) || (product == family.secondBest && !deservesSecond)) {
            return family.common;
        }
    }
    return product;
}

int rollSetProduct(const ItemRoll& roll) {
    const CharObject& character = roll.character();
    return pickSetPiece(roll, [&](const ItemObjectOpen& piece) {
        // The digits are compared as a whole number, so a piece for classes 1 and 2, written 12,
        // does not answer a request for 1.
        if (piece.classDigits != roll.extra) return false;
        switch (piece.kind) {
            case ItemKind::Weapon: return character.lockId != 0 && roll.hero().level > 2 && hasGoodStanding(character);
            case ItemKind::Shield: return character.lockId != 0 && roll.hero().level >= 10;
            // Helmets and trousers are excluded for everyone; the kinds not named here carry no
            // condition on the character.
            default: return !isOneOf(piece.kind, ItemKind::Helmet, ItemKind::Trousers);
        }
    });
}

/// Lines 2 to 5: a material's id and how many of it. No material is asked for twice.
void rollIngredients(const ItemRoll& roll) {
    using namespace item;
    constexpr Band<OptionLine> kFirst[]{
        {60, {kRecipeMaterial6, 2}}, {81, {kRecipeMaterial2, 3}}, {100, {kRecipeMaterial1, 3}}};
    constexpr Band<OptionLine> kSecond[]{
        {60, {kRecipeMaterial7, 2}}, {80, {kRecipeMaterial3, 3}}, {100, {kRecipeMaterial4, 3}}};

    ItemObject& recipe = roll.item;
    const int surcharge = roll.extra > 0 ? 1 : 0;
    const auto ask = [&](int number, OptionLine most) {
        // The table's amount is a ceiling. An entry of 3 asks for 1 to 3 pieces, or for 2 to 4
        // when the recipe was made with a positive `extra`.
        recipe.line(number) = {most.code, roll.dice.between(1, most.value) + surcharge};
    };

    ask(2, roll.dice.choose(kFirst));
    ask(3, roll.dice.choose(kSecond));
    if (roll.dice.happens(0.5f)) {
        ask(4, {kRecipeMaterial5, 2});
    } else if (recipe.lineCode(2) != kRecipeMaterial1) {
        ask(4, {kRecipeMaterial1, 2});
    }
    if (roll.dice.happens(0.5f) && recipe.lineCode(4) != kRecipeMaterial5) {
        ask(5, {kRecipeMaterial5, 3});
    } else if (recipe.lineCode(3) != kRecipeMaterial3) {
        ask(5, {kRecipeMaterial3, 3});
    }
}

}  // namespace

void addUpc101(const ItemRoll& roll) {
    ItemObject& box = roll.item;
    const int contentId =
        roll.extra != 0 ? roll.extra : pickSetPiece(roll, [](const ItemObjectOpen& piece) { return isSealed(piece); });
    // With no piece to draw, the box is left without any content lines.
    if (contentId == 0) return;

    box.line(kContentIdLine) = {prop::kReference, contentId};
    // Only a box whose content was drawn here gets this mark; content named by `extra` does not.
    if (roll.extra == 0 && box.itemId == item::kSealedSetBox) box.lineCode(kSealedLine) = prop::kOpenLine;
    if (roll.grade > 0) box.line(kContentGradeLine) = {prop::kReference, roll.grade};

    // The content is generated in full, outside the bag, so that its details can be copied to the
    // box. If that fails, the box still keeps the id and grade written above.
    const ItemPtr content = newItem(roll.player, roll.dice.random(), contentId, {.noBag = true, .grade = roll.grade});
    if (content) copyBoxContent(*content, box);
}

void addUpc400(const ItemRoll& roll) {
    if (roll.item.itemId == item::kRecipe) {
        // Any positive `extra` other than the two family numbers is read as the digits of a class.
        const bool ofFamily = roll.extra <= 0 || isOneOf(roll.extra, kAskFamilyA, kAskFamilyB);
        const int product = ofFamily ? rollFamilyProduct(roll) : rollSetProduct(roll);
        if (product != 0) roll.item.line(1) = {prop::kReference, product};
    }
    // Ingredients are rolled even when no product was found, and for the other items that come
    // through here.
    rollIngredients(roll);
}

}  // namespace velor
