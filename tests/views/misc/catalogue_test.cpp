/*
 * Checks the catalogue of set pieces: how its rows are grouped, what buying a piece costs and
 * whether each shipped set can be shown. The first test builds a bare player and compares the rows
 * directly. The others go through the window, with the price taken from the piece's marker and
 * paid in honour.
 */
#include "views/misc/catalogue/catalogue.h"

#include "core/ids/items.h"
#include "rules/belongings.h"
#include "save/check_values.h"
#include "support/world_journey.h"

namespace velor {
namespace {

using Catalogue = WorldJourney;

TEST(CatalogueRows, SetsGatherUnderTheirClassAndAnEditedPieceHidesThemAll) {
    PlayerClass player;
    player.heroOpens.put({.id = HeroClass::Mage, .name = "Mage"});
    int id = 0;
    for (const int setId : {item_set::kSethra, 0, item_set::kSethra, item_set::kOndel, 5, item_set::kBrand}) {
        ItemObjectOpen& piece = player.itemOpens.put({.id = ++id, .setId = setId});
        // The check value comes last, as it covers the fields just filled in.
        piece.staticCk = getStaticCk(piece);
    }
    using enum CatalogueRow::Kind;
    // Set 5 has no name and no class; the knight has no definition.
    const std::vector<CatalogueRow> expected{
        {Header, 1, "Mage"}, {Set, 6, "Sethra"}, {Piece, 1, ""}, {Piece, 3, ""},     {Set, 7, "Ondel"},
        {Piece, 4, ""},      {Set, 5, ""},       {Piece, 5, ""}, {Set, 11, "Brand"}, {Piece, 6, ""},
    };
    EXPECT_EQ(listCatalogue(player), expected);
    // The check value of this one piece no longer fits its marker, and that empties the whole
    // list.
    ++player.itemOpens.find(4)->marker;
    EXPECT_TRUE(listCatalogue(player).empty());
}

TEST_F(Catalogue, SellsTheTappedPieceWhileTheHonourLasts) {
    ASSERT_TRUE(start());
    // Enough for exactly one piece, with 123 left over.
    character().honour = player().itemOpens.find(item::kSetRingB)->marker + 123;
    character().cc20 = character().honour;
    sealAfresh(character());
    ASSERT_TRUE(play("tap 770 270\ntap @mvbuttondesicon4.png"));
    // Both runs must end at 123: the first pays the price, and the second finds too little honour
    // and changes nothing.
    constexpr std::string_view kBuySecondRing = "tap 413 200\ntap \"Buy\"\ntap 300 120\nexpect \"123\"";
    ASSERT_TRUE(play(kBuySecondRing));
    ASSERT_TRUE(play(kBuySecondRing));
    ASSERT_TRUE(play("tap 490 465"));
    EXPECT_TRUE(worldAnswers());

    driver.kill();
    ASSERT_TRUE(restart());
    EXPECT_EQ(character().honour, 123);
    const ItemList boxes = allInBag(player(), item::kSetBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->lineValue(11), item::kSetRingB);
}

TEST_F(Catalogue, EverySetHasANameAndASlotForEachOfItsPieces) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(play("tap 770 270\ntap @mvbuttondesicon4.png"));
    for (const ItemObjectOpen& piece : player().itemOpens) {
        if (piece.setId == 0) continue;
        scene().actionDelegate(Action::GoldenItems, piece.setId);
        // The piece's name has to begin with the name of its set. The second condition is needed
        // because an empty name would be found at the start of any text.
        EXPECT_TRUE(piece.name.find(setNameOf(piece.setId)) == 0 && !setNameOf(piece.setId).empty()) << piece.name;
        EXPECT_TRUE(driver.sees("@itemicon" + std::to_string(piece.icon) + ".png")) << piece.name;
    }
}

}  // namespace
}  // namespace velor
