// The card of gear, wings, talismans, companions and charms.
#include <algorithm>

#include "core/ids/items.h"
#include "core/ids/mounts.h"
#include "core/ids/properties.h"
#include "engine/numbers.h"
#include "rules/items/excellence.h"
#include "rules/items/item_tables.h"
#include "rules/items/option_lines.h"
#include "rules/items/requirements.h"
#include "rules/stats/hero_stats.h"
#include "rules/stats/potential.h"
#include "rules/stats/stat_math.h"
#include "views/inventory/cards/item_sections.h"

namespace velor {
namespace {

constexpr SetLook kSetLook{{50, 100, 50}, checkUpcType};

/// Of an item's base lines, those that grow with its upgrades. The others come after the requirements.
bool growsWithUpgrades(int code) {
    // openBaseValues shows the lines that pass this test and openEquipment later shows those that
    // fail it. Both must use the same test, or a base line would appear twice or not at all.
    return isOneOf(code, prop::kDamage, prop::kDefence, prop::kAttackSpeed, prop::kEvasion);
}

/// A value whose roll was the highest possible is blue.
void openBaseValues(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition) {
    // The first roll colours the first base line and the second roll the second. A roll above its
    // limit counts as the highest too.
    const RollLimits limits = rollLimits(definition);
    const Color first = item.roll1 >= limits.first ? ink::kActive : color::kWhite;
    const Color second = item.roll2 >= limits.second ? ink::kActive : color::kWhite;

    const auto lines = baseLines(item, definition);
    if (growsWithUpgrades(lines[0].code)) card.openItemUpc(lines[0], first, LineFormat::Plus);
    if (growsWithUpgrades(lines[1].code)) card.openItemUpc(lines[1], second, LineFormat::Plus);
    if (definition.kind == ItemKind::Wings) {
        // Both wing rows come from one percentage and share the second roll's colour. The half is
        // rounded down: 25 gives 25 of increased damage and 12 of absorbed damage.
        const int percent = wingPercent(item, definition);
        card.openItemUpc({prop::kIncreasedDamage, percent}, second);
        card.openItemUpc({prop::kAbsorbedDamage, percent / 2}, second);
    }
}

// The caller adds no row for a tier below 1, so talismans and the pet family get a tier of their
// own in place of 0. Other kinds keep the 0 and show no tier.
int shownTier(const ItemObjectOpen& definition) {
    const int tier = requiredTier(definition);
    const bool isExtra =
        isOneOf(definition.kind, ItemKind::OptionTalisman, ItemKind::SkillTalisman) || isPetFamily(definition.kind);
    return tier == 0 && isExtra ? kExtraEquipmentTier : tier;
}

/// Lines 11 and 12, unless they are sockets. Their place is kept even when they are empty.
void openSpecialLines(CardWriter& card, const ItemObject& item, int itemLevel) {
    // Must return before the empty row is added: the sockets of such an item are written at the
    // end of openEquipment.
    if (itemLevel == item_level::kSocketed) return;
    const bool master = itemLevel == item_level::kMaster;
    card.openLine();
    card.openItemUpc(item.line(11), master ? color::kMagenta : color::kYellow);
    if (master) card.openItemUpc(item.line(12), color::kMagenta);
}

/// Line 1 holds the power that unlocks lines 2 to 9, one after the other.
void openSkillTalisman(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition) {
    if (item.lineCode(1) < 1) {
        card.openItemTip(color::kRed, Text::Unidentified);
        if (item.itemLocation != Location::WornByHero) card.openItemTip(color::kGreen, definition.description);
        return;
    }
    // Empty lines are dropped first, so that they neither use up power nor count towards the
    // maximum. The remaining lines keep their order, which is the order of unlocking.
    std::vector<OptionLine> lines;
    for (int number = 2; number <= 9; ++number) {
        if (item.lineCode(number) >= 1) lines.push_back(item.line(number));
    }
    const int count = static_cast<int>(lines.size());
    const int power = item.lineValue(1);
    // Whole steps only: power left over after the division unlocks nothing, and power beyond the
    // last filled line is cut to the count.
    int unlocked = std::min(count, power / kPowerPerTalismanLine);

    card.openItemTip(ink::kNote, "%s: %d (%d/%d)", card.text(Text::Stage), unlocked, power,
                     count * kPowerPerTalismanLine);
    if (unlocked == count) card.openItemTip(color::kRed, Text::AtMaximum);
    card.openLine();
    // Uses up the counter, so the rows above that print and compare it must come first. With 3 of
    // 5 unlocked, the first three lines see 3, 2 and 1 and are active; the last two see 0 and -1
    // and are locked.
    for (const OptionLine& line : lines) card.openItemUpc(line, unlocked-- > 0 ? ink::kActive : ink::kLocked);
}

/// Null for a number that is no mount.
const char* mountName(const CardWriter& card, int mount) {
    switch (mount) {
        case mount::kBlueWolf: return card.inLanguage("Sói xanh", "Blue wolf");
        case mount::kBlackWolf: return card.inLanguage("Sói đen", "Black wolf");
        case mount::kGoldenWolf: return card.inLanguage("Sói hoàng kim", "Golden wolf");
        case mount::kWarHorse: return card.inLanguage("Chiến mã", "War horse");
        default: return nullptr;
    }
}

void openCompanion(CardWriter& card, const ItemObject& item) {
    const auto [monster, mount] = item.line(mount::kKindLine);
    const auto [skill, skillLevel] = item.line(mount::kSkillLine);
    const bool isMountItem = item.itemId == item::kMount;
    const Color grade = isOneOf(mount, mount::kGoldenWolf, mount::kWarHorse) ? color::kYellow : ink::kPale;

    if (isMountItem && monster >= 1 && card.player.monterOpens.contains(monster)) {
        card.openItemTip(color::kYellow, "%s: %s %s %d", card.text(Text::Summon), card.monsterName(monster),
                         card.text(Text::Level), item.lineCode(10));
    }
    // An item without a known mount simply lacks this row.
    if (const char* name = mountName(card, mount)) {
        card.openItemTip(grade, "%s: %s", card.inLanguage("Thú cưỡi", "Mounts"), name);
    }
    card.openLine();
    if (skill >= 1 && card.player.skillOpens.contains(skill)) {
        card.openItemTip(grade, "%s: %s %s %d", card.text(Text::Skill), card.skillName(skill), card.text(Text::Level),
                         skillLevel);
    }
    // A note for Vietnamese players only.
    if (item.noRequirements && mount < mount::kGoldenWolf && card.player.isVietnamese()) {
        card.openItemTip(color::kWhite,
                         isMountItem ? "(Có thể ép ra sói hoàng kim 10 kỹ năng)" : "(Có thể ép ra sói tinh 5 kỹ năng)");
    }
    card.openLine();
    card.openItemTip(ink::kHeading, Text::CompanionBonus);
    card.openLine();
    card.openItemUpcs(item, 1, 6);
}

}  // namespace

// Writes the rows from top to bottom: name, description, base values, requirements, remaining base
// lines, special lines, and then what the kind adds. The order of the calls is the order on the
// card.
void openEquipment(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition, const ItemList& list) {
    const HeroObject& hero = card.player.hero();
    const ItemKind kind = definition.kind;

    openEquipmentName(card, definition, item.upgradeLevel, isExcellent(item, definition));
    // Other gear goes without its description here; a skill talisman may still show it while
    // unidentified.
    if (definition.setId >= 1 || isOneOf(kind, ItemKind::Wings, ItemKind::Companion)) {
        card.openItemDes(definition.description);
    }
    card.openLine();
    openBaseValues(card, item, definition);
    openRequirements(card, definition, attributeTotal(hero, attribute::kStrength),
                     attributeTotal(hero, attribute::kAgility));
    if (const int tier = shownTier(definition); tier >= 1) openItemQuestLv(card, tier);
    for (const OptionLine& line : baseLines(item, definition)) {
        if (!growsWithUpgrades(line.code)) card.openItemUpc(line);
    }
    // Worn gear has no use for this note, whether the hero or the pet wears it.
    if (item.noRequirements && !isOneOf(item.itemLocation, Location::WornByHero, Location::WornByPet)) {
        card.openItemTip(color::kGreen, Text::NoRequirements);
    }
    openItemMonphai(card, definition);
    // The required level doubles as the item level here, which is how master and socketed items
    // are recognised.
    openSpecialLines(card, item, definition.requiredLevel);
    card.openLine();

    // These two kinds give their option lines meanings of their own, such as power, mount or
    // skill. They must leave before the common code below, which would print those numbers as
    // ordinary options.
    if (kind == ItemKind::SkillTalisman) return openSkillTalisman(card, item, definition);
    if (kind == ItemKind::Companion) return openCompanion(card, item);
    if (item.soulCode >= 1) openItemLinhhon2(card, item, kind);
    card.openItemUpcs(item, 1, kOptionLines);
    if (definition.setId >= 1) openItemGroup(card, definition.setId, list, kSetLook);
    if (definition.requiredLevel == item_level::kSocketed) openSockets(card, item, kind);
}

}  // namespace velor
