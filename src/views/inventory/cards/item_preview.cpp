/*
 * Builds the preview card of an item definition, which shows what an item may roll rather than
 * what one has rolled. itemPreview sorts the kind into gear, extra equipment or other goods and
 * writes the sections through a single CardWriter, so the order of the calls is the order on the
 * card. Gear takes the longest path, openGear, where the `best` flag turns ranges into top values
 * and `random` is handed down for the choice between magic and physical lines. Nothing is kept
 * between two previews.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "engine/numbers.h"
#include "rules/items/item_tables.h"
#include "views/inventory/cards/cards.h"
#include "views/inventory/cards/item_sections.h"

namespace velor {
namespace {

// These two codes would get a plus sign from checkUpcType; in a set bonus they read "label: 5"
// instead of "label: +5".
LineFormat formatOfSetBonus(int code) {
    return isOneOf(code, prop::kMinDamage, prop::kExcellentDamage) ? LineFormat::Plain : checkUpcType(code);
}

constexpr SetLook kSetLook{{49, 131, 49}, formatOfSetBonus};

/// Wings, talismans, companions, charms and the pet: their previews say little more than the description.
bool isExtraEquipment(ItemKind kind) {
    using enum ItemKind;
    // The range test relies on the order of the enumerators, so a kind inserted between Charm and
    // Pet would join this group.
    return isOneOf(kind, Wings, OptionTalisman, SkillTalisman, Companion) || isBetween(kind, Charm, Pet);
}

// This too depends on the order of ItemKind. Extra equipment that lies at or below LastRolled is
// taken out again, so no kind counts as both.
bool isPreviewedAsGear(ItemKind kind) {
    return kind <= ItemKind::LastRolled && !isExtraEquipment(kind);
}

void openUpTo(CardWriter& card, int code, int least, int maximum) {
    card.openRange({code, least}, maximum, ink::kActive, checkUpcType(code));
}

void addUpcPetItem(CardWriter& card, const ItemObjectOpen& definition) {
    const std::vector<OptionLine> tops = charmLines(definition.id);
    // Without charm lines the card ends after the description, except for the two talismans, which
    // still show the tier they ask for.
    if (tops.empty() && !isOneOf(definition.kind, ItemKind::OptionTalisman, ItemKind::SkillTalisman)) return;
    openItemQuestLv(card, kExtraEquipmentTier);
    card.openLine();
    for (const OptionLine& top : tops) openUpTo(card, top.code, 1, top.value);
}

void openRebirthMaterialSources(CardWriter& card) {
    static constexpr std::array<std::string_view, 4> kVietnamese{
        "-Ngẫu nhiên nhặt khi săn quái ở bản đồ dã ngoại", "-Đổi sự kiện ở Nữ tu Ilyane có xác xuất ra",
        "-Điểm danh ở thương nhân thần bí", "-Mua ở shop huy hiệu hoặc shop kim cương"};
    static constexpr std::array<std::string_view, 4> kEnglish{
        "-Obtained after hunting monsters ", "-Changing events at Ilyane", "-Attendance at the mysterious merchant ",
        "-Buy at badge shop or diamond shop"};
    openNotes(card, kVietnamese, kEnglish);
}

/// What the preview promises, which for sets and top grades is less than they can roll.
RollLimits shownLimits(const ItemObjectOpen& definition) {
    RollLimits limits = plainRollLimits(definition.kind, definition.requiredLevel);
    // Only the first limit takes the bonus of a set piece. The second stays plain, so a set
    // weapon's attack speed and a set shield's evasion show the same top as ordinary ones.
    if (definition.setId >= 1) limits.first += topGradeBonus(definition.kind).first;
    return limits;
}

void openRolls(CardWriter& card, const ItemObjectOpen& definition, bool best) {
    const RollLimits limits = shownLimits(definition);
    // With `best` the lower end equals the maximum and the range shrinks to one figure: a limit of
    // 40 goes in as 40 to 40, otherwise as 1 to 40 in white.
    const auto roll = [&](int code, int maximum) {
        card.openRange({code, best ? maximum : 1}, maximum, best ? ink::kActive : color::kWhite, LineFormat::Plus);
    };
    if (definition.kind == ItemKind::Weapon) {
        roll(prop::kDamage, limits.first);
        roll(prop::kAttackSpeed, limits.second);
    } else if (definition.kind == ItemKind::Shield) {
        roll(prop::kDefence, limits.first);
        roll(prop::kEvasion, limits.second);
    } else if (isArmour(definition.kind)) {
        roll(prop::kDefence, limits.first);
    }
}

/// Says that an item has only some of the lines below.
void openChanceNote(CardWriter& card) {
    const std::string_view random = card.text(Text::Random);
    const std::string_view option = card.text(Text::Option);
    card.openItemTip(ink::kHeading, "%s %s", random, option);
    if (card.player.isVietnamese()) {
        card.openItemTip(color::kRed, "(Không nhận đủ dòng bên dưới)");
        card.openItemTip(color::kRed, "(Cần ép thêm Ngọc thuộc tính để tăng dòng)");
    } else {
        card.openItemTip(color::kRed, "(%s %s)", random, option);
    }
    card.openLine();
}

/// A weapon's magic line, or the physical one in its place.
int codeForClasses(int code, int classDigits, Random& random) {
    // Other codes leave before `random` is passed on, so they cannot disturb the sequence of the
    // generator.
    if (!isOneOf(code, prop::kSkillDamage, prop::kSkillDamagePct)) return code;
    if (!isPhysicalWeapon(classDigits, random)) return code;
    return code == prop::kSkillDamage ? prop::kPhysicalDamage : prop::kPhysicalDamagePct;
}

// The lower end of an option's range. Stepped options and skill lines start at 1, and a ring's
// reflect one below its top, so a value of 5 gives 4 to 5. Everything else starts at its own top
// and so has a single figure.
int leastShown(const OptionOdds& option, ItemKind kind) {
    if (option.stepped || option.code == prop::kSkill) return 1;
    return kind == ItemKind::Ring && option.code == prop::kReflect ? option.value - 1 : option.value;
}

/// The option lines that gear may have.
void addUpc10(CardWriter& card, const ItemObjectOpen& definition, bool best, Random& random) {
    if (!isEquipment(definition.kind)) return;
    // This set has fixed lines in place of the table of possible options. The early return also
    // skips the chance note, which would not fit lines that are certain.
    if (definition.setId == item_set::kTorvin) {
        card.openItemUpc({prop::kAgility, 5});
        if (best) card.openItemUpc({prop::kAllSkills, 1});
        return;
    }
    if (!best) openChanceNote(card);
    for (const OptionOdds& option : possibleOptions(definition.kind)) {
        const int code = codeForClasses(option.code, definition.classDigits, random);
        openUpTo(card, code, leastShown(option, definition.kind), option.value);
    }
}

void openGear(CardWriter& card, const ItemObjectOpen& definition, bool best, Random& random) {
    const auto& spent = card.player.hero().spentPoints;
    openEquipmentName(card, definition, 0, best);
    // Ordinary equipment goes without its description; set pieces and gear that is not equipment
    // show it.
    if (!isEquipment(definition.kind) || definition.setId >= 1) card.openItemDes(definition.description);
    card.openLine();
    openRolls(card, definition, best);
    openRequirements(card, definition, spent[attribute::kStrength], spent[attribute::kAgility]);
    if (item::isStaff(definition.id)) {
        // A staff's magic percentage tops out at a tenth of its first limit, rounded down but
        // never below 1: 57 gives 5, and 8 gives 1 rather than 0. The limit already holds the set
        // bonus.
        const int top = std::max(shownLimits(definition).first / 10, 1);
        openUpTo(card, prop::kSkillDamagePct, best ? top : 0, top);
    }
    openItemMonphai(card, definition);
    card.openLine();
    addUpc10(card, definition, best, random);
    if (definition.setId >= 1) openItemGroup(card, definition.setId, card.player.wornItems, kSetLook);
}

}  // namespace

// Being in a set is not enough: extra equipment with a set id is not for sale. ItemOpenView asks
// this to decide on the purchase controls and the room for them.
bool isSoldForHonour(const ItemObjectOpen& definition) {
    return definition.setId >= 1 && isPreviewedAsGear(definition.kind);
}

Card itemPreview(const PlayerClass& player, const ItemObjectOpen& definition, PreviewMode mode, Random& random) {
    CardWriter card(player);
    if (isPreviewedAsGear(definition.kind)) {
        openGear(card, definition, mode == PreviewMode::BestValues, random);
    } else if (isExtraEquipment(definition.kind)) {
        card.openItemTip(color::kYellow, definition.name);
        card.openItemDes(definition.description);
        card.openLine();
        addUpcPetItem(card, definition);
    } else {
        card.openItemTip(color::kYellow, definition.name);
        card.openLine();
        card.openItemDes(definition.description);
        if (definition.kind == ItemKind::RebirthMaterial) openRebirthMaterialSources(card);
        // This test goes by id and not by kind, because the notes concern one particular item.
        if (definition.id == item::kClassChange) openClassChangeNotes(card);
    }
    return card.finish(definition.setId >= 1);
}

}  // namespace velor
