/*
 * Checks the smith's exchanges, in which items laid on the event panel, with gold in some cases,
 * turn into a product. The fixture registers item definitions, starts a character and places
 * items; a test then asks either for the terms of an exchange or for its outcome. Where chance
 * decides the result, scripted draws take the place of the seeded generator, so one exact answer
 * can be expected.
 */
#include "views/smith/events/exchanges.h"

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "rules/items/item_tables.h"
#include "save/check_values.h"
#include "support/sample_player.h"
#include "support/scripted_random.h"

namespace velor {
namespace {

using namespace item;
using testing::ElementsAre;

class Exchanges : public testing::Test {
protected:
    Exchanges() {
        addSampleDefinitions(player);
        for (const int id : {kDecree, kSkillBook, kSkillVolume, kSetBox}) addSampleDefinition(player, id);
        startSampleCharacter(player);
    }

    ItemPtr place(int itemId) { return addSampleItem(player, itemId, Location::EventPanel); }
    ExchangeOutcome make(Exchange exchange, const ItemList& items) {
        return makeExchangeProduct(exchange, items, player, random);
    }

    PlayerClass player;
    SeededRandom random{1};
};

TEST_F(Exchanges, TermsWantExactCountsTheGoldAndADrawLeft) {
    CharObject& character = *player.currentChar;
    const ExchangeTerms decree = termsOf(Exchange::Decree, player, random);
    // Gold is sufficient here, so the absent forge stones alone make the terms fail. A single
    // stack of 30 completes them, and one more forge stone breaks them again, because a surplus is
    // refused just like a shortage.
    ItemList placed{place(kVitalCharm), place(kSeal), place(kSureStone), place(kEventToken1)};
    character.gold = 1'000'000;
    EXPECT_FALSE(decree.areMet(placed, character));
    placed.push_back(place(kForgeStone));
    placed.back()->count = 30;
    EXPECT_TRUE(decree.areMet(placed, character));
    character.gold = 999'999;
    EXPECT_FALSE(decree.areMet(placed, character));
    character.gold = 1'000'000;
    placed.push_back(place(kForgeStone));
    EXPECT_FALSE(decree.areMet(placed, character));

    const ExchangeTerms draw = termsOf(Exchange::EventDraw, player, random);
    placed = {place(kEventToken1), place(kEventToken2), place(kEventToken3)};
    // The limit is 50 draws: with 49 made one more is allowed, with 50 made none is.
    character.eventDrawCount = 49;
    EXPECT_TRUE(draw.areMet(placed, character));
    character.eventDrawCount = 50;
    EXPECT_FALSE(draw.areMet(placed, character));
}

TEST_F(Exchanges, ATreasureMapCostsTheThreeCharmsThatAreNotStruckOut) {
    ScriptedRandom draws({0.99f, 0, 0, 0.2f, 0.2f, 0.5f, 0.5f});
    EXPECT_THAT(termsOf(Exchange::TreasureMap, player, draws).ingredients,
                ElementsAre(Ingredient{223}, Ingredient{226}, Ingredient{229}));
}

TEST(EventDraw, PrizesFollowTheCountOfDraws) {
    struct Case {
        int drawsMade;
        float first, second;
        int prize;
    };
    // Neighbouring rows differ in one value to mark a boundary. Equal draws of 0.5 give 551 after
    // 0 or 1 draws but 907 after 5 or 45, and the same pair of draws gives 962 after 48 but 963
    // after 49.
    const Case cases[]{
        {0, 0.5f, 0.5f, 551},  {1, 0.5f, 0.5f, 551},  {5, 0.5f, 0.5f, 907},    {45, 0.5f, 0.5f, 907},
        {2, 0.09f, 0.5f, 907}, {2, 0.1f, 0.55f, 641}, {48, 0.5f, 0.999f, 962}, {49, 0.5f, 0.999f, 963},
    };
    for (const Case& test : cases) {
        ScriptedRandom random{test.first, test.second};
        EXPECT_EQ(drawEventPrize(test.drawsMade, random), test.prize) << test.drawsMade;
    }
}

TEST_F(Exchanges, ADecreeComesWithATask) {
    for (const auto& [draw, task] :
         {std::pair{0.1f, OptionLine{prop::kBountiesLeft, 3}}, {0.99f, OptionLine{prop::kHandInsLeft, 9}}}) {
        // The script is empty, so the second argument supplies the draws.
        ScriptedRandom draws({}, draw);
        const ItemPtr decree = makeExchangeProduct(Exchange::Decree, {}, player, draws).product;
        ASSERT_TRUE(decree);
        EXPECT_EQ(decree->line(7), task);
    }
}

TEST_F(Exchanges, OnlyAMatchingSetOfVolumesIsBound) {
    using Five = std::array<int, 5>;
    // Deliberately out of order: a full set of numbers 1 to 5 must be accepted however the volumes
    // were placed.
    constexpr Five kAll{3, 1, 2, 5, 4};
    constexpr Five kTop{150, 150, 150, 150, 150};
    struct Case {
        Exchange exchange;
        Five numbers, grades, skills;
        std::string_view refusal;
        int taught = 0;
    };
    // Some rows break two rules at once to fix the order of the checks. Five volumes numbered 1
    // with one of grade 150 are refused for the grade, not the numbers, and a volume of grade 0 is
    // reported before the differing skills 337 and 338. A grade of 0 passes for Book120 but not
    // for Book150, while a skill of 0 passes beside four volumes of 337.
    const Case cases[]{
        {Exchange::Book120, kAll, {0, 120, 0, 0, 0}, {}, "", 302},
        {Exchange::Book120, {1, 2, 3, 4, 4}, {}, {}, "text 215"},
        {Exchange::Book120, {1, 1, 1, 1, 1}, {0, 0, 150, 0, 0}, {}, "không đúng text 23 120"},
        {Exchange::Book150, kAll, kTop, {0, 337, 337, 337, 337}, "", 337},
        {Exchange::Book150, kAll, kTop, {337, 337, 338, 337, 337}, "không cùng loại kỹ năng"},
        {Exchange::Book150, kAll, {150, 150, 150, 150, 0}, {337, 338}, "không đúng text 23 150"},
        {Exchange::Book150, {1, 9, 3, 4, 4}, kTop, {}, "text 212"},
    };
    for (const Case& test : cases) {
        ItemList items{place(kSetBox)};
        for (std::size_t i = 0; i < kAll.size(); ++i) {
            items.push_back(place(kSkillVolume));
            items.back()->lineValue(1) = test.numbers[i];
            items.back()->lineValue(3) = test.grades[i];
            items.back()->lineValue(4) = test.skills[i];
        }
        const ExchangeOutcome outcome = make(test.exchange, items);
        EXPECT_THAT(outcome.message, testing::HasSubstr(test.refusal));
        // No product counts as 0, the default of taught, so a refused row also proves that nothing
        // was made.
        EXPECT_EQ(outcome.product ? outcome.product->lineValue(1) : 0, test.taught) << test.refusal;
    }
}

TEST_F(Exchanges, ABoxHandsOnWhatItShowsUnlessItHoldsTheBestGrade) {
    const ItemPtr box = place(kSetBox);
    // No definition was registered under this id, so the box has nothing to hand over.
    box->lineValue(kContentIdLine) = 99999;
    const ExchangeOutcome empty = make(Exchange::GoldenBox, {box});
    EXPECT_FALSE(empty.product);
    EXPECT_EQ(empty.message, "");

    box->lineValue(kContentIdLine) = sample::kSword;
    box->roll1 = 777;
    box->soulCode = 69;
    box->line(10) = {prop::kMaxHp, 888};
    box->noRequirements = true;
    for (const int grade : {9, 10}) {
        box->lineValue(kContentGradeLine) = grade;
        const ItemPtr sword = make(Exchange::GoldenBox, {box}).product;
        ASSERT_TRUE(sword);
        EXPECT_TRUE(sword->noRequirements && isSealed(*sword, *player.currentChar));
        // At grade 9 all three values must come across from the box; at grade 10 at least one of
        // them must differ.
        EXPECT_EQ(sword->roll1 == 777 && sword->soulCode == 69 && sword->lineValue(10) == 888, grade == 9);
        // The line that named the content belongs to the box and must not be copied along with the
        // others.
        EXPECT_NE(sword->lineValue(kContentIdLine), sample::kSword);
    }
}

}  // namespace
}  // namespace velor
