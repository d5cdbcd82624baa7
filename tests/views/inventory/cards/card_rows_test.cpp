// What the cards say, with the game's own texts and definitions.
#include <algorithm>

#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "engine/random.h"
#include "rules/bonuses/souls.h"
#include "support/world_journey.h"
#include "views/inventory/cards/cards.h"
#include "views/inventory/cards/line_text.h"

namespace velor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Leaves out the rows without text, which serve as gaps, so that expected lists name just what can
// be read. Tests about the gaps look at the rows themselves.
std::vector<std::string> textsOf(const Card& card) {
    std::vector<std::string> texts;
    for (const CardRow& row : card.rows) {
        if (!row.text.empty()) texts.push_back(row.text);
    }
    return texts;
}

/// Of the last row with that text; black if there is none.
Color colorOf(const Card& card, std::string_view text) {
    // Searching from the back picks the later row when a text occurs twice. No test names black as
    // the expected colour, so a missing row fails the comparison instead of passing unnoticed.
    const auto row =
        std::find_if(card.rows.rbegin(), card.rows.rend(), [&](const CardRow& r) { return r.text == text; });
    return row == card.rows.rend() ? color::kBlack : row->color;
}

// Builds cards for a level 40 knight without opening a window. A test fills the shared item, asks
// for a card and compares its rows; requirements above level 40 are therefore the ones that show
// as not met.
class CardRows : public WorldJourney {
protected:
    void SetUp() override { ASSERT_TRUE(start(HeroClass::Knight, 40)); }

    // Makes a bare definition that is not in the game's tables, so that a card depends on the
    // kind, the level and whatever the test adds. The level doubles as the item level: passing an
    // item_level constant here decides how the extra lines are read.
    static ItemObjectOpen gear(ItemKind kind, int level) {
        ItemObjectOpen definition;
        definition.kind = kind;
        definition.name = "Gear";
        definition.requiredLevel = level;
        return definition;
    }
    // The card is built from the shared item as it stands at the moment of the call, so the item
    // has to be filled first.
    Card cardOf(const ItemObjectOpen& definition, const ItemList& list = {}) const {
        return itemCard(player(), item, definition, true, list);
    }
    // Writes the id into the shared item, where it stays for later calls. The id must exist in the
    // game's definitions, because the result of the search is used unchecked.
    Card cardOf(int itemId) {
        item.itemId = itemId;
        return cardOf(*player().itemOpens.find(itemId));
    }
    // Takes the fixture's random source, so it cannot be const like the overload above that takes
    // a definition.
    Card previewOf(const ItemObjectOpen& definition, PreviewMode mode) {
        return itemPreview(player(), definition, mode, random);
    }

    ItemObject item{.itemLocation = Location::FirstChest};
    // A fixed seed keeps previews the same from run to run.
    SeededRandom random{1};
};

TEST_F(CardRows, LinesReadByTheirCode) {
    // The value is 7 throughout, so each difference in sign, percent sign or wording comes from
    // the code alone. A skill line without a skill reads [?], while one whose number has no known
    // skill reads [...].
    const std::pair<int, const char*> items[]{
        {prop::kPhysicalDamage, "Physical damage: +7"},
        {prop::kPhysicalDamagePct, "Physical damage: +7%"},
        {prop::kDefence, "Defence: 7"},
        {prop::kStunTime, "Stun time: -7%"},
        {prop::kUpgradeLuck, "Luck (upgrade chance +7%)"},
        {prop::kDamagePerLevel, "Damage + level/7"},
        {prop::kAbsorbedDamage, "Absorbs 7% Damage"},
        {prop::kSkill, "Skill [?] +7 Level"},
        {prop::skillLine(skill::kLunge), "Skill [Lunge] +7 Level"},
        {prop::skillLine(1998), "Skill [...] +7 Level"},
        {prop::kSealHp, "Pet's HP: 7"},
    };
    for (const auto& [code, text] : items) EXPECT_EQ(lineText(player(), {code, 7}, checkUpcType(code)), text);

    // The same code and value are read once as a buff and once as a curse. A curse turns the sign
    // round, so burn time, which is already negative for a buff, becomes positive. The synergy
    // line keeps its sign in both.
    const std::tuple<int, const char*, const char*> skills[]{
        {prop::kMaxHp, "Max HP: +7 points", "Max HP: -7 points"},
        {prop::kEvasion, "Evasion: +7%", "Evasion: -7%"},
        {prop::kPowerStrikeChance, "Power hit chance: +7", "Power hit chance: -7"},
        {prop::kDamage, "Damage: 7", "Damage: -7"},
        {prop::kBurnTime, "Burn time: -7%", "Burn time: +7%"},
        {prop::kSkillSynergyBase + skill::kLunge, "Skill [Lunge] +7%", "Skill [Lunge] +7%"},
    };
    for (const auto& [code, ofBuff, ofCurse] : skills) {
        EXPECT_EQ(lineText(player(), {code, 7}, checkUpcType(code, SkillType::Buff)), ofBuff);
        EXPECT_EQ(lineText(player(), {code, 7}, checkUpcType(code, SkillType::Curse)), ofCurse);
    }
}

TEST_F(CardRows, AWeaponShowsItsUpgradedValuesAndWhatTheHeroLacks) {
    ItemObjectOpen sword = gear(ItemKind::Weapon, 50);
    sword.reqAttr1 = 1;
    // Each digit stands for one class, so 21 gives two class rows. The hero belongs to neither of
    // the shown row's red class, Starcaller.
    sword.classDigits = 21;
    // At +2 the card shows the rolls with the upgrade added: 54 becomes 66 and 12 becomes 14.
    item = {.itemLocation = Location::Bag, .price = 90, .upgradeLevel = 2, .roll1 = 54, .roll2 = 12};
    item.line(4) = {prop::kExcellentChance, 10};

    const Card card = cardOf(sword);
    EXPECT_THAT(textsOf(card),
                ElementsAre("Excellent Gear +2", "Damage: +66", "Attack speed: +14", "Required level: 50",
                            "Required strength: 1", "Class Oathblade", "Class Starcaller", "Excellent hit chance: +10%",
                            "Receive: 90", "Drag into a shop to sell"));
    EXPECT_EQ(colorOf(card, "Damage: +66"), color::kWhite);
    EXPECT_EQ(colorOf(card, "Attack speed: +14"), ink::kActive);
    // The hero has level 40 and the sword wants 50, hence red; a strength of 1 is met and stays
    // white.
    EXPECT_EQ(colorOf(card, "Required level: 50"), color::kRed);
    EXPECT_EQ(colorOf(card, "Required strength: 1"), color::kWhite);
    EXPECT_EQ(colorOf(card, "Class Starcaller"), color::kRed);

    // One point less on the second roll is enough to lose the word Excellent from the name,
    // although the first roll and the option line are unchanged.
    item.roll2 = 11;
    // The price is still 90, but it is shown for an item in the bag and not for one on the smith's
    // panel.
    item.itemLocation = Location::SmithPanel;
    EXPECT_EQ(textsOf(cardOf(sword)).front(), "Gear +2");
    EXPECT_THAT(textsOf(cardOf(sword)), Not(Contains("Receive: 90")));
}

TEST_F(CardRows, SoulsCountUpToTheFirstOpenHole) {
    const ItemObjectOpen staff = gear(ItemKind::Weapon, 0);
    const int magic = soulSlotOf(item::kSoulOfMagic);

    // Three souls of one kind share one row, add the name of the combination and give their
    // bonuses as sums.
    item.soulCode = soulCodeOf({magic, magic, magic});
    EXPECT_THAT(textsOf(cardOf(staff)), IsSupersetOf({"Magic Soul-Magic Soul-Magic Soul", "(Powerful Mage)",
                                                      "Fire damage: +30", "Skill damage: +3"}));

    // The life soul sits behind an open hole. Counting stops at the hole, so its 100 HP must not
    // appear, and the row for the combination says that it is not active.
    item.soulCode = soulCodeOf({magic, kOpenSoulHole, soulSlotOf(item::kSoulOfLife)});
    EXPECT_THAT(textsOf(cardOf(staff)), IsSupersetOf({"Magic Soul", "(Soul equipment not activated)"}));
    EXPECT_THAT(textsOf(cardOf(staff)), Not(Contains("Max HP: +100")));
}

TEST_F(CardRows, ASetCountsEachWornPieceOnce) {
    ItemList list;
    const ItemObjectOpen* piece = nullptr;
    for (const ItemObjectOpen& definition : player().itemOpens) {
        if (definition.setId != item_set::kFaelinWarden) continue;
        piece = &definition;
        // The list grows by two for each piece, so its size is 0, 2 and 4 for the first three
        // pieces, which the pet wears. From the fourth on it is at least 6 and the pieces lie in
        // the bag.
        const Location where = list.size() < 6 ? Location::WornByPet : Location::Bag;
        // Every piece is there twice. If copies were counted, three worn pieces would pass for six
        // and unlock the larger bonuses.
        for (int copy = 0; copy < 2; ++copy) {
            list.push_back(std::make_shared<ItemObject>(ItemObject{.itemId = definition.id, .itemLocation = where}));
        }
    }
    ASSERT_TRUE(piece);

    const Card three = cardOf(*piece, list);
    EXPECT_TRUE(three.golden);
    // Three pieces reach the first bonus but not the one for defence, which shows as inactive.
    // Pieces worn by the pet count here just as those of the hero do.
    EXPECT_EQ(colorOf(three, "Min damage: +30"), color::kGreen);
    EXPECT_EQ(colorOf(three, "Defence: 20"), ink::kInactive);

    // The list holds shared pointers, so moving the items here changes what the next card counts:
    // now the whole set is worn.
    for (const ItemPtr& copy : list) copy->itemLocation = Location::WornByHero;
    EXPECT_EQ(colorOf(cardOf(*piece, list), "Excellent damage: +20"), color::kGreen);
}

TEST_F(CardRows, LinesElevenToFifteenDependOnTheItemLevel) {
    // The same four lines serve all three item levels below; what changes is how many of them are
    // read and in which form.
    item.line(11) = {prop::kDamage, 1};
    item.line(12) = {prop::kHitRating, 2};
    item.line(13) = {prop::kPowerStrikeChance, 3};
    item.line(14) = {prop::kOpenSocket, 0};

    // A fine item reads line eleven and leaves twelve out, though it is filled. A master item
    // shows twelve as well, in its own colour.
    const Card fine = cardOf(gear(ItemKind::Weapon, item_level::kFine));
    EXPECT_EQ(colorOf(fine, "Damage: +1"), color::kYellow);
    EXPECT_THAT(textsOf(fine), Not(Contains("Hit rating: +2")));
    EXPECT_EQ(colorOf(cardOf(gear(ItemKind::Weapon, item_level::kMaster)), "Hit rating: +2"), color::kMagenta);

    const Card socketed = cardOf(gear(ItemKind::Weapon, item_level::kSocketed));
    // On a socketed item these lines are sockets: a filled one gets its element in front, and the
    // open one from line fourteen reads as empty. Texts are compared whole, so the leading space
    // belongs to the expected row.
    EXPECT_EQ(colorOf(socketed, "(Metal) Damage: +1"), ink::kActive);
    EXPECT_EQ(colorOf(socketed, " (empty)"), ink::kInactive);
    // Bonus rows that no line of the item holds: one is active with these sockets, the other is
    // listed but inactive.
    EXPECT_EQ(colorOf(socketed, "Damage: +200"), ink::kActive);
    EXPECT_EQ(colorOf(socketed, "Excellent hit chance: +3%"), ink::kInactive);
}

TEST_F(CardRows, TheExtraLinesKeepTheirPlaceWhenEmpty) {
    // The empty rows between the last requirement and the first option.
    const auto gapBeforeOptions = [this](int itemLevel) {
        const Card card = cardOf(gear(ItemKind::Weapon, itemLevel));
        const auto option = std::ranges::find(card.rows, "Excellent hit chance: +10%", &CardRow::text);
        // A reverse iterator made from the option points at the row before it. The search walks up
        // from there to the first row that has text, so the distance is the number of empty rows
        // between the two.
        const auto blank = std::find_if(std::make_reverse_iterator(option), card.rows.rend(),
                                        [](const CardRow& row) { return !row.text.empty(); });
        return std::distance(std::make_reverse_iterator(option), blank);
    };
    item.line(1) = {prop::kExcellentChance, 10};

    // Fine and master items keep two empty rows although no extra line is set; a socketed item
    // keeps one.
    EXPECT_EQ(gapBeforeOptions(item_level::kFine), 2);
    EXPECT_EQ(gapBeforeOptions(item_level::kMaster), 2);
    EXPECT_EQ(gapBeforeOptions(item_level::kSocketed), 1);

    // With line eleven filled its text stands between two empty rows, so the gap grows around it
    // and does not vanish.
    item.line(11) = {prop::kDamage, 1};
    const Card fine = cardOf(gear(ItemKind::Weapon, item_level::kFine));
    const auto extra = std::ranges::find(fine.rows, "Damage: +1", &CardRow::text);
    // The neighbours are read next, which would be undefined for a row that was not found.
    ASSERT_NE(extra, fine.rows.end());
    EXPECT_TRUE(std::prev(extra)->text.empty());
    EXPECT_TRUE(std::next(extra)->text.empty());
}

TEST_F(CardRows, ATalismanUnlocksALineForEachHundredPoints) {
    // Line one holds the points. 250 of 400 is stage 2, so lines two and three are open and line
    // five stays locked.
    item.line(1) = {prop::kPower, 250};
    // Each value equals its line number, so the text of a row tells which line it came from.
    for (int number : {2, 3, 5, 9}) item.line(number) = {prop::kMaxHp, number};
    const Card card = cardOf(item::kSkillTalisman);
    EXPECT_THAT(textsOf(card), Contains("Stage: 2 (250/400)"));
    EXPECT_EQ(colorOf(card, "Max HP: +3"), ink::kActive);
    EXPECT_EQ(colorOf(card, "Max HP: +5"), ink::kLocked);

    // At 400 the row no longer counts the stage but says that the maximum is reached.
    item.lineValue(1) = 400;
    EXPECT_THAT(textsOf(cardOf(item::kSkillTalisman)), Contains("at maximum"));
}

TEST_F(CardRows, APetShowsMoreSkillsAsItGrows) {
    item.lineCode(4) = skill::kLunge;
    item.lineCode(5) = skill::kCleave;
    // The code of line one is the pet's level. The pairs test both sides of each step: the first
    // skill appears at 30, not at 29, and the second at 50, not at 49.
    for (const auto& [level, shown] : {std::pair{29, 0}, {30, 1}, {49, 1}, {50, 2}}) {
        item.lineCode(1) = level;
        const std::vector<std::string> texts = textsOf(cardOf(item::kPet));
        // The two counts are added, so a skill shown twice would fail as surely as one that is
        // missing.
        EXPECT_EQ(std::ranges::count(texts, "Lunge") + std::ranges::count(texts, "Cleave"), shown) << level;
    }
}

TEST_F(CardRows, AManualWarnsOnlyOfAnotherFactionsSkill) {
    item.line(1) = {70, 27'881'700};  // Half of the level; a hundred times that does not fit 32 bits.
    // The faction is part of the line's code. The hero has not chosen this faction yet, so the
    // warning is due on the first card.
    item.line(2) = {skill::ofFactionManual(mapid::kFirstFaction), 99};
    const char* warning = "(Skill and Faction do not match)";
    // Times a hundred, the progress is 2,788,170,000, above the 32-bit limit of 2,147,483,647. A
    // product that wrapped round would show as a wrong percentage here.
    EXPECT_THAT(textsOf(cardOf(item::kManual)), IsSupersetOf({warning, "Progress: 50%"}));

    // The choice is set by hand, so the character is sealed again before the second card. The item
    // is the same; the faction alone removes the warning.
    character().thelucChoice = mapid::kFirstFaction;
    game().resealCharacter();
    EXPECT_THAT(textsOf(cardOf(item::kManual)), Not(Contains(warning)));
}

TEST_F(CardRows, SomeNotesKeepTheirWordsAndLeaveOutALineInEnglish) {
    const std::vector<std::string> classChangeVi{
        "-Cần tháo trang bị trước khi đổi class", "-Trang bị KHÔNG đổi theo class mới",
        "-Cần cộng lại điểm kỹ năng, tiềm năng sau khi đổi class", "-Cấp độ và cấp reset được giữ nguyên"};
    // One row shorter than the Vietnamese list: the note about keeping level and resets has no
    // English row.
    const std::vector<std::string> classChangeEn{"-Need to take off equipment before changing class",
                                                 "-Equipment does not change according to the new class",
                                                 "-Need to add up skill points, potential after changing class"};
    // The tail holds the last rows that have text. What stands above them on the card is left
    // open.
    struct Case {
        const char* what;
        int itemId;
        int language;
        bool preview;
        std::vector<std::string> tail;
    };
    const Case cases[]{
        {"class change", item::kClassChange, PlayerClass::kVietnamese, false, classChangeVi},
        {"class change", item::kClassChange, PlayerClass::kEnglish, false, classChangeEn},
        {"class change preview", item::kClassChange, PlayerClass::kVietnamese, true, classChangeVi},
        {"class change preview", item::kClassChange, PlayerClass::kEnglish, true, classChangeEn},
        {"rebirth material",
         item::kRebirthMaterial1,
         PlayerClass::kVietnamese,
         true,
         {"-Ngẫu nhiên nhặt khi săn quái ở bản đồ dã ngoại", "-Đổi sự kiện ở Nữ tu Ilyane có xác xuất ra",
          "-Điểm danh ở thương nhân thần bí", "-Mua ở shop huy hiệu hoặc shop kim cương"}},
        {"rebirth material",
         item::kRebirthMaterial1,
         PlayerClass::kEnglish,
         true,
         {"-Obtained after hunting monsters ", "-Changing events at Ilyane", "-Attendance at the mysterious merchant ",
          "-Buy at badge shop or diamond shop"}},
        {"lucky stick", item::kLuckyStick, PlayerClass::kEnglish, false, {"Số thẻ xăm", "000000"}},
        {"expired key", item::kChestKey, PlayerClass::kEnglish, false, {"Chìa khóa quá hạn"}},
        {"relic", item::kRelic, PlayerClass::kEnglish, false, {"Chưa giám định"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().languageCode = c.language;
        const ItemObjectOpen& definition = *player().itemOpens.find(c.itemId);
        const std::vector<std::string> texts =
            textsOf(c.preview ? previewOf(definition, PreviewMode::Ranges) : cardOf(c.itemId));
        // Without this check a card with too few rows would make the iterator below run past the
        // beginning.
        ASSERT_GE(texts.size(), c.tail.size());
        EXPECT_EQ(std::vector(texts.end() - std::ssize(c.tail), texts.end()), c.tail);
    }

    // Rows that only a Vietnamese player sees.
    ItemObject rarestRecipe{.itemLocation = Location::FirstChest};
    // The value of line six marks the recipe as one of the rarest, which adds the row checked
    // below.
    rarestRecipe.lineValue(6) = 3;
    ItemObject freeWolf{.itemLocation = Location::FirstChest, .noRequirements = true};
    for (const int language : {PlayerClass::kVietnamese, PlayerClass::kEnglish}) {
        SCOPED_TRACE(language);
        player().languageCode = language;
        const bool shown = language == PlayerClass::kVietnamese;
        item = rarestRecipe;
        // The count is compared with a bool, so it must be exactly 1 for a Vietnamese player and 0
        // for an English one.
        EXPECT_EQ(std::ranges::count(textsOf(cardOf(item::kRecipe)), "Đồ phổ cực hiếm"), shown);
        item = freeWolf;
        EXPECT_EQ(std::ranges::count(textsOf(cardOf(item::kMount)), "(Có thể ép ra sói hoàng kim 10 kỹ năng)"), shown);
    }
}

TEST_F(CardRows, SealsDecreesFragmentsAndStonesReadTheSameInEnglish) {
    player().languageCode = PlayerClass::kEnglish;
    // Names are taken from the game's definitions, so a renamed map or item does not break the
    // expected texts.
    const std::string arena = player().worldObjects.find(mapid::kArena)->name;
    const std::string faction = player().worldObjects.find(mapid::kFirstFaction)->name;
    const std::string fragment = player().itemOpens.find(item::kFactionFragment)->name;
    struct Case {
        const char* what;
        int itemId;
        // Pairs of a line number and its content. Lines that are not listed stay as a new item has
        // them.
        std::vector<std::pair<int, OptionLine>> lines;
        std::vector<std::string> shown;
    };
    // The same item reads differently by its lines. Line five turns a lesser seal into a main one,
    // line one turns a whole piece into a fragment of a faction, and the value of line two gives
    // the stone's step, where 0 means the change from golden. A decree ranks each land by its own
    // points, 800 or 40.
    const Case cases[]{
        {"lesser seal", item::kSeal, {}, {"Ấn vua phụ dùng làm phôi"}},
        {"main seal", item::kSeal, {{5, {prop::kDamage, 1}}}, {"Ấn vua chính có thể cường hóa"}},
        {"decree with a task",
         item::kDecree,
         {{7, {prop::kBountiesLeft, 3}}},
         {"Phụng thiên thừa vận hoàng đế chiếu viết",
          "Bạn cần hoàn thành 3 " + std::string(player().getText(Text::Bounty))}},
        {"decree of two lands",
         item::kDecree,
         {{1, {mapid::kArena, 800}}, {2, {mapid::kArena, 40}}, {3, {prop::kOpenLine, 0}}},
         {"Bản đồ [" + arena + "] quan Nhị phẩm", "Công danh: 800 điểm", "Bản đồ [" + arena + "] quan Cửu phẩm",
          "Công danh: 40 điểm", "(Tùy phẩm hàm sẽ nhận cấp từ 1 đến 9)", "Có thể đến [...] giám định, nâng cấp"}},
        {"whole piece", item::kFactionFragment, {}, {fragment + " hoàn chỉnh"}},
        {"fragment",
         item::kFactionFragment,
         {{1, {prop::kFaction, mapid::kFirstFaction}}},
         {"Mảnh " + fragment + " [" + faction + "]", "(Dùng để chế tạo " + fragment + " hoàn chỉnh)"}},
        {"set stone",
         item::kSetStone,
         {{2, {1, 3}}},
         {"Dùng nâng cấp Thiên tứ +3", "(Có thể làm mới Thiên tinh thạch ở Thợ rèn thần bí)"}},
        {"set stone for a golden item", item::kSetStone, {{2, {1, 0}}}, {"Dùng nâng cấp Hoàng kim thành Thiên tứ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh item for each case; otherwise the lines of one case would still be set in the
        // next.
        item = {.itemLocation = Location::FirstChest};
        for (const auto& [number, line] : c.lines) item.line(number) = line;
        EXPECT_THAT(textsOf(cardOf(c.itemId)), IsSupersetOf(c.shown));
    }
}

TEST_F(CardRows, ASocketStoneShowsItsLineEvenWithoutACode) {
    for (const int stone : {item::kFirstRawSocketStone, item::kFirstSocketJewel}) {
        SCOPED_TRACE(stone);
        item.line(1) = {0, 4};
        // The expected text comes from the same function that the card's lines use, so the test is
        // about whether the row is there and not about its wording.
        EXPECT_THAT(textsOf(cardOf(stone)), Contains(lineText(player(), {0, 4}, checkUpcType(0))));
    }
}

TEST_F(CardRows, ARecipeCountsTheMaterialsInTheBag) {
    give(item::kRecipeMaterial2);
    give(item::kRecipeMaterial2);
    // For a recipe a line's code is the id of the material and its value the number needed. Two of
    // two are in the bag, hence green; of the other there is none, hence red.
    item.line(2) = {item::kRecipeMaterial2, 2};
    item.line(4) = {item::kRecipeMaterial5, 1};

    std::vector<std::pair<std::string, Color>> captions;
    for (const CardRow& row : cardOf(item::kRecipe).rows) {
        for (const CardIcon& icon : row.icons) {
            // Icons without a caption are skipped, so the list holds one entry for each material
            // asked for.
            if (!icon.caption.empty()) captions.emplace_back(icon.caption, icon.captionColor);
        }
    }
    EXPECT_THAT(captions, ElementsAre(std::pair{"2/2", color::kGreen}, std::pair{"0/1", color::kRed}));
}

TEST_F(CardRows, APreviewGivesRangesOrTheBestValues) {
    ItemObjectOpen sword = gear(ItemKind::Weapon, 50);
    sword.classDigits = 245;
    // A level 50 weapon rolls 1 to 55 for damage and 1 to 12 for speed. The second mode shows the
    // upper ends alone, takes the name Excellent, and has no row for a random option.
    EXPECT_THAT(textsOf(previewOf(sword, PreviewMode::Ranges)),
                IsSupersetOf({"Damage: +1-55", "Attack speed: +1-12", "Random Option", "Physical damage: +1-28"}));
    const std::vector<std::string> best = textsOf(previewOf(sword, PreviewMode::BestValues));
    EXPECT_THAT(best, IsSupersetOf({"Excellent Gear", "Damage: +55", "Attack speed: +12"}));
    EXPECT_THAT(best, Not(Contains("Random Option")));

    // The same definition as a rare piece of a set: the ranges widen to 205 and 25.
    sword.requiredLevel = item_level::kRare;
    sword.setId = item_set::kBrand;
    sword.classDigits = 1;
    EXPECT_THAT(textsOf(previewOf(sword, PreviewMode::Ranges)),
                IsSupersetOf({"Damage: +1-205", "Attack speed: +1-25", "Skill damage: +1-28"}));
}

TEST_F(CardRows, ASkillShowsItsFiguresAtItsRaisedLevel) {
    SkillObjectOpen blow;
    blow.name = "Blow";
    blow.skillType = SkillType::Area;
    blow.maxLevel = 5;
    blow.oValue = 4;
    blow.jValue = 1;
    // The fourth effect is filled too, yet the exact lists below hold no row for HP.
    blow.effects = {{{prop::kDamagePct, 10, 5}, {}, {}, {prop::kMaxHp, 3, 9}}};

    // Level 1 and 2 bonus levels make 3. Mana is then 4 + 3 x 1 = 7 and damage 10 + 3 x 5 = 25.
    EXPECT_THAT(textsOf(skillCard(player(), {.level = 1, .bonusLevel = 2}, blow)),
                ElementsAre("Blow", "Type:", "Current level: 3", "Mana cost: 7", "Hits: 3", "Damage: +25%"));
    // A preview has no learned level: mana is 4 + 1 = 5 and damage stays at its base of 10.
    EXPECT_THAT(textsOf(skillPreview(player(), blow)),
                ElementsAre("Blow", "Type:", "Mana cost: 5", "Hits: 3", "Damage: +10%"));

    // The bonus must not lift a locked skill: no level, mana or damage is shown, just what it
    // takes to learn it. With a required level of 150 the book row gives way to the level and the
    // promotion.
    const SkillObject locked{.level = SkillObject::kLocked, .bonusLevel = 2};
    EXPECT_THAT(textsOf(skillCard(player(), locked, blow)), ElementsAre("Blow", "Type:", "(Requires: Skill Book)"));
    blow.requiredLevel = 150;
    EXPECT_THAT(textsOf(skillCard(player(), locked, blow)),
                ElementsAre("Blow", "Type:", "Required level: 150", "Promotion: 150"));

    // Seconds are "giây" in every language.
    blow.cooldown = 40;
    EXPECT_THAT(textsOf(skillPreview(player(), blow)), Contains("Cooldown: 40 giây"));
}

}  // namespace
}  // namespace velor
