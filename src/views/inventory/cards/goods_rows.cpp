// The cards of what cannot be worn: boxes, materials, recipes, keys and summons.
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/npcs.h"
#include "engine/numbers.h"
#include "rules/belongings.h"
#include "rules/bonuses/souls.h"
#include "rules/items/item_tables.h"
#include "views/inventory/cards/item_sections.h"

namespace velor {
namespace {

// The row that sends the player to the smith is written for each box. What is inside follows only
// for a set box, or for a sealed one whose seal line has the code 0.
void openBox(CardWriter& card, const ItemObject& box) {
    card.openLine();
    card.openItemTip(ink::kHeading, "%s NPC %s", card.text(Text::GoTo), card.npcName(npcid::kSmith));
    const bool revealed =
        box.itemId == item::kSetBox || (box.itemId == item::kSealedSetBox && box.lineCode(kSealedLine) == 0);
    if (!revealed) return;

    card.openItemTip(ink::kHeading, Text::Yields);
    // The content is only an id stored in the box, so it may match no item; the heading then
    // stands alone.
    const ItemObjectOpen* content = card.player.itemOpens.findForeign(box.lineValue(kContentIdLine));
    if (!content) return;
    card.openItemName(content->name, content->requiredLevel);
    // The grade alone is not enough: the content must also belong to a set.
    if (box.lineValue(kContentGradeLine) >= 1 && content->setId >= 1) {
        card.openLine();
        card.openItemTip(ink::kHeading, Text::FullRolls);
    }
}

void openFittingSocket(CardWriter& card, const ItemObject& item) {
    card.openItemTip(color::kYellow, "%s %s %d", card.text(Text::Inlay), card.text(Text::Socket), item.lineValue(2));
}

/// Its line is shown even while its code is still 0.
void openSocketStone(CardWriter& card, const ItemObject& stone, bool isJewel) {
    card.openLine();
    if (isJewel) openFittingSocket(card, stone);
    // Passes the format itself because the shorter call would drop a line whose code is below 1.
    card.openItemUpc(stone.line(1), ink::kActive, checkUpcType(stone.lineCode(1)));
}

// Needs only the definition: two gems with the same id have the same card.
void openSoulGem(CardWriter& card, const ItemObjectOpen& gem) {
    card.openItemTip(color::kYellow, card.inLanguage("Linh hồn cấp %d", "Level soul %d"), gem.requiredLevel);
    card.openLine();
    card.openItemUpc(soulGemLine(gem.id));
    card.openLine();
    card.openItemTip(color::kYellow, card.inLanguage("-Ghép đúng loại linh hồn kích hoạt thế giới linh hồn",
                                                     "-Matching the right type of soul activates the spirit world"));
    card.openItemTip(color::kYellow, card.inLanguage("-Có thể kéo thả vào trang bị có lỗ linh hồn",
                                                     "-Can be dragged and dropped onto items with souls hole"));
    // Both languages must take the character first and the map second, since the arguments are
    // shared.
    card.openItemTip(color::kYellow, card.inLanguage("-Thao tác thêm tại %s ở %s", "-More operations at %s in %s"),
                     card.npcName(npcid::kAltar), card.mapName(mapid::kSoulTown));
}

/// The materials of lines 2 to 5, each with how many the bag holds and how many it takes.
void openItem400Required(CardWriter& card, const ItemObject& recipe) {
    CardRow row;
    // Four materials stand at -60, -20, 20 and 60, which is centred. With fewer, the row still
    // starts at -60.
    Vec2 at{-60, 3};
    for (int number = 2; number <= 5; ++number) {
        const auto [id, needed] = recipe.line(number);
        const ItemObjectOpen* material = card.player.itemOpens.findForeign(id);
        // A line that names no recipe material is passed over before the step to the right, so it
        // leaves no gap.
        if (!material || !isBetween(id, item::kRecipeMaterial1, item::kRecipeMaterial7)) continue;
        const int had = countInBag(card.player, id);
        // The slot and the material share one point and one z, so only their order in the row sets
        // them apart; the slot goes in first.
        row.icons.push_back({"mvitembag1.png", at});
        // With 3 in the bag and 5 needed the caption reads "3/5" and takes the colour of an unmet
        // requirement.
        row.icons.push_back({formatText("itemicon%d.png", material->icon), at, formatText("%d/%d", had, needed),
                             color::ofRequirement(had >= needed)});
        at.x += 40;
    }
    card.openRow(std::move(row));
}

void openRecipe(CardWriter& card, const ItemObject& recipe) {
    constexpr int kMadeUpgrade = 10;
    constexpr int kRarestGrade = 3;

    card.openLine();
    card.openItemTip(color::kGreen, Text::Yields);
    const ItemObjectOpen* product = card.player.itemOpens.findForeign(recipe.lineValue(1));
    // The level 0 is passed in place of the product's own, so the name's colour does not tell its
    // level. Other recipes leave the heading without a name.
    if (product && recipe.itemId == item::kRecipe) card.openItemName(product->name, 0, kMadeUpgrade);
    card.openLine();
    card.openItemTip(color::kGreen, Text::Needed);
    openItem400Required(card, recipe);
    // Two empty rows make room for the captions. These hang 28 below icons at height 3, so at -25,
    // which is past the first row of 20 and inside the second.
    card.openLine();
    card.openLine();
    if (recipe.lineValue(6) != kRarestGrade) return;
    card.openLine();
    // Notes for Vietnamese players only.
    if (!card.player.isVietnamese()) return;
    card.openItemTip(color::kGreen, "Đồ phổ cực hiếm");
    card.openItemTip(color::kWhite, "-Ép được +3 các dòng kỹ năng");
    card.openItemTip(color::kWhite, "-Ép được 5% các dòng hút sinh lực, nội lực");
}

void openQuestItem(CardWriter& card, int itemId) {
    // Quest items are numbered in step with the quests: the item at kQuestItemBase + 7 belongs to
    // quest 7. Without such a quest no row is added, not even the empty one.
    const QuestObjectOpen* quest = card.player.questOpens.find(itemId - item::kQuestItemBase);
    if (!quest) return;
    card.openLine();
    card.openItemTip(color::kYellow, quest->name);
}

/// The piece of armour of that kind, or all five.
std::string armourNames(const CardWriter& card, ItemKind kind) {
    // Adds the kind's distance from the helmet to the helmet's text, so the armour kinds and their
    // texts must stay in the same order.
    if (isArmour(kind)) return std::string(card.text(Text::Helmet + (raw(kind) - raw(ItemKind::Helmet))));
    return formatText("%s, %s, %s, %s, %s", card.text(Text::Helmet), card.text(Text::BodyArmour),
                      card.text(Text::Gloves), card.text(Text::Boots), card.text(Text::Trousers));
}

/// One line for each kind of gear; line 15 names the armour that the fifth is for.
void openLineGem(CardWriter& card, const ItemObject& gem) {
    // Heading and option are added together or not at all, so an empty line leaves no heading
    // behind.
    const auto offer = [&](int number, std::string_view gear) {
        if (gem.lineCode(number) < 1) return;
        card.openItemTip(ink::kHeading, "%s (%s)", card.text(Text::Option), gear);
        card.openItemUpc(gem.line(number));
    };
    card.openLine();
    offer(1, card.text(Text::Weapon));
    offer(2, card.text(Text::Necklace));
    offer(3, card.text(Text::Ring));
    offer(4, card.text(Text::Shield));
    // The value is cast unchecked; one that is no armour kind makes armourNames list all five
    // pieces.
    offer(5, armourNames(card, static_cast<ItemKind>(gem.lineValue(15))));
}

void openMaterial(CardWriter& card, const ItemObject& material, const ItemObjectOpen& definition) {
    if (definition.id == item::kBlueprint) return;
    if (definition.id == item::kLineGem) return openLineGem(card, material);
    if (definition.id == item::kSocketMould) {
        card.openLine();
        card.openItemTip(color::kYellow, "%s %s %d", definition.name, card.text(Text::Level), material.lineValue(2));
        openFittingSocket(card, material);
    }
    // Repeats the test that openItemUpc makes, so the empty row appears only when an option
    // follows it.
    if (material.lineCode(1) >= 1) card.openLine();
    card.openItemUpc(material.line(1));
}

void openItemStar(CardWriter& card, int count) {
    constexpr int kStars = 6;
    CardRow row;
    for (int star = 0; star < kStars; ++star) {
        // The six stars stand at -50, -30, -10, 10, 30 and 50, evenly around the middle. A count
        // of 4 lights the first four; 0 or less lights none, and more than 6 lights all.
        row.icons.push_back({star < count ? "mvstarsmall.png" : "mvstarsmall_dis.png", {20 * star - 50, 3}});
    }
    card.openRow(std::move(row));
}

void openLuckyStick(CardWriter& card, const ItemObject& stick) {
    std::string digits;
    for (int number = 1; number <= 6; ++number) digits += std::to_string(stick.lineValue(number));
    card.openLine();
    openItemStar(card, stick.lineCode(1));
    card.openLine();
    card.openItemTip(ink::kNote, "Số thẻ xăm");  // "The stick's number"
    card.openItemTip(color::kYellow, digits);
}

void openScoreToken(CardWriter& card, const ItemObject& token) {
    // The code of the line is the map and its value the score. No map adds nothing, while a number
    // that matches no map still leaves the empty row.
    const auto [map, score] = token.line(1);
    if (map < 1) return;
    card.openLine();
    if (!card.player.worldObjects.contains(map)) return;
    card.openItemTip(color::kYellow, "%s %s: %d %s", card.mapName(map), card.text(Text::Score), score,
                     card.text(Text::PointsUnit));
}

/// What is thrown on the ground: it calls a boss or an ally, or opens the way to a treasure.
void openSummon(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition) {
    const int named = item.lineValue(1);
    card.openLine();
    if (item.lineCode(1) == 0) return card.openItemTip(color::kYellow, Text::Unidentified);
    if (item.itemId == item::kTreasureMap) {
        card.openItemTip(color::kYellow, "%s [%s]", definition.name, card.mapName(named));
        card.openItemTip(
            ink::kNote, card.inLanguage("(Đến bản đồ [%s] ném ra ngoài lối vào sẽ mở ra)", "(Go to [%s] throw it out)"),
            card.mapName(named));
        return;
    }
    const std::string_view name =
        item.itemId == item::kBossSummon ? card.monsterName(named) : card.className(static_cast<HeroClass>(named));
    card.openItemTip(color::kYellow, "%s [%s] %s %d", card.text(Text::Summon), name, card.text(Text::Level),
                     item.lineValue(2));
}

void openChestKey(CardWriter& card, const ItemObject& key) {
    card.openLine();
    // The key holds just the map's id; one that finds no map is shown as expired.
    const WorldObject* map = card.player.worldObjects.findForeign(key.lineValue(1));
    if (!map) return card.openItemTip(ink::kNote, "Chìa khóa quá hạn");  // "An expired key"
    card.openItemTip(ink::kNote, "%s %s [%s]", card.text(Text::OpenChest), card.text(Text::Map), map->name);
}

void openPropertyStone(CardWriter& card, const ItemObject& stone) {
    // The value counts places after the weapon's text, but 0 and 1 both mean the weapon itself. A
    // 2 is the text two places on, so the text directly after the weapon's is never chosen.
    if (const auto [code, kind] = stone.line(1); code >= 1) {
        card.openItemTip(color::kYellow, "%s: %s", card.text(Text::Item),
                         card.text(Text::Weapon, kind == 1 ? 0 : kind));
    }
    if (stone.lineCode(2) >= 1) card.openItemTip(color::kYellow, "%s: %d", card.text(Text::Option), stone.lineValue(2));
    card.openItemUpc(stone.line(3));
}

/// It raises a golden ("hoàng kim") item to a heavenly ("thiên tứ") one, or such a one further; in every language.
void openSetStone(CardWriter& card, const ItemObject& stone) {
    const ItemObjectOpen* piece = card.player.itemOpens.findForeign(stone.lineValue(1));
    if (piece && stone.lineCode(1) >= 1) card.openItemTip(ink::kPale, piece->name);
    if (const auto [code, grade] = stone.line(2); code >= 1) {
        // A grade of 0 is the first step, from golden to heavenly; a grade of 2 gives the text
        // ending in "+2".
        card.openItemTip(ink::kPale, grade != 0 ? formatText("Dùng nâng cấp Thiên tứ +%d", grade)
                                                : std::string("Dùng nâng cấp Hoàng kim thành Thiên tứ"));
    }
    card.openLine();
    card.openItemTip(color::kWhite, "(Có thể làm mới Thiên tinh thạch ở Thợ rèn thần bí)");
}

void openSkillVolume(CardWriter& card, const ItemObject& volume) {
    constexpr int kPlainBookLevel = 120;
    card.openLine();
    // The element is counted from its own heading in the text table, so 1 is the text right after
    // the heading.
    card.openItemTip(color::kGreen, "%s: %s", card.text(Text::FiveElements),
                     card.text(Text::FiveElements, volume.lineValue(1)));
    card.openItemTip(color::kWhite, "%s: %d %s", card.text(Text::Experience), volume.lineValue(2),
                     card.text(Text::PointsUnit));
    card.openItemTip(color::kWhite, "%s %d", card.text(Text::Skill),
                     volume.lineValue(3) != 0 ? volume.lineValue(3) : kPlainBookLevel);
    if (const SkillObjectOpen* skill = card.player.skillOpens.findForeign(volume.lineValue(4))) {
        card.openItemTip(color::kYellow, "%s: %s", card.text(Text::Skill), skill->name);
    }
}

// An item with no case here keeps just the name and description that itemCard has already written.
void openById(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition) {
    switch (definition.id) {
        case item::kScoreToken: return openScoreToken(card, item);
        case item::kBossSummon:
        case item::kTreasureMap:
        case item::kAllySummon: return openSummon(card, item, definition);
        case item::kChestKey: return openChestKey(card, item);
        case item::kPropertyStone: return openPropertyStone(card, item);
        case item::kSetStone: return openSetStone(card, item);
        case item::kSkillVolume: return openSkillVolume(card, item);
        case item::kClassChange: return openClassChangeNotes(card);
        default: return;
    }
}

}  // namespace

// The kind decides first, and only kinds without a case are told apart by id. A lucky stick with
// another id therefore adds nothing and does not reach openById.
void openGoods(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition) {
    switch (definition.kind) {
        case ItemKind::Box: return openBox(card, item);
        case ItemKind::Material: return openMaterial(card, item, definition);
        case ItemKind::RawSocketStone: return openSocketStone(card, item, false);
        case ItemKind::SocketJewel: return openSocketStone(card, item, true);
        case ItemKind::SoulGem: return openSoulGem(card, definition);
        case ItemKind::Recipe: return openRecipe(card, item);
        case ItemKind::Quest: return openQuestItem(card, definition.id);
        case ItemKind::LuckyStick:
            if (definition.id == item::kLuckyStick) openLuckyStick(card, item);
            return;
        default: return openById(card, item, definition);
    }
}

}  // namespace velor
