/*
 * Works out what happens when a stone, gem or soul is put on an item, without changing either of
 * them. joinMaterial is the way in: it screens the pair and hands it to one method of Join, which
 * alters its own copy of the target. The outcome is empty when the two do not go together, holds
 * just a message for a refusal, and holds item, cost and message once the join is tried, even if
 * the roll fails. Gold is compared with the cost but not taken, so applying the outcome is up to
 * the caller.
 */
#include "views/inventory/joining.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "core/ids/properties.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "rules/bonuses/souls.h"
#include "rules/items/item_tables.h"
#include "rules/items/option_lines.h"

namespace velor {
namespace {

// Upgrade stones. The smith goes on from where they stop.
constexpr int kHighestStoneLevel = 6;
constexpr int kStoneBaseCost = 150'000;
constexpr int kStoneCostPerLevel = 50'000;
// In percent, before the luck of the item is added.
constexpr int kRiskyStoneChance = 50;

// The line stone
constexpr int kLineStoneLimit = 24;

// The line gem
constexpr int kGemMostLines = 7;

/// One material over one target, of which it works on a copy.
class Join {
public:
    // Player, random source and definition are held by reference and must outlive the Join.
    Join(const PlayerClass& player, Random& random, const ItemObject& target, const ItemObjectOpen& definition)
        : player_(player), random_(random), target_(target), definition_(definition) {}

    JoinOutcome upgrade(int stoneId) {
        if (target_.upgradeLevel >= kHighestStoneLevel) return refuse(text(Text::FullyUpgraded));
        // Reckoned from the level before the upgrade, and due whether the roll succeeds or not.
        const int cost = upgradeCost(target_);
        if (!canPay(cost)) return refuseCost(cost);

        // A luck of 10 gives 50 + 10 = 60 percent. The sure stone ignores this figure.
        const int riskyChance = kRiskyStoneChance + upgradeLuck(target_);
        if (!roll(stoneId == item::kSureStone ? kCertain : riskyChance)) {
            // A failed upgrade keeps the level it had, unlike a failed inlay in addLine.
            return {target_, cost, formatText("%s %s", text(Text::Upgrade), text(Text::Failed))};
        }
        ++target_.upgradeLevel;
        return {target_, cost, formatText("%s %s +%d", text(Text::Upgrade), definition_.name, target_.upgradeLevel)};
    }

    JoinOutcome raiseLine() {
        // A reference into the copy, so what is written through it is in the item that is
        // returned.
        OptionLine& line = target_.line(kRaisedLine);
        const ItemKind kind = definition_.kind;
        // This relies on the order of ItemKind: weapons pass, and so do kinds from Helmet upwards.
        // A line already at 24 also gives the empty outcome, without a message.
        if (line.value >= kLineStoneLimit || (kind != ItemKind::Weapon && kind < ItemKind::Helmet)) return {};
        if (!canPay(kLineStoneCost)) return refuseCost(kLineStoneCost);

        // The property is chosen once, when the line is still empty. Later stones raise the value
        // and keep the property.
        if (line.code == 0) line.code = firstRaisedProperty(definition_, random_);
        // The last step may be cut short: a line at 23 ends at 24 however large the step is.
        line.value = std::min(line.value + kLineStoneStep, kLineStoneLimit);
        return {target_, kLineStoneCost,
                formatText("%s %s +%d", text(Text::Upgrade), player_.getText(line.code), line.value)};
    }

    JoinOutcome addLine(const ItemObject& gem) {
        const std::string& name = definition_.name;
        if (!isGear(definition_.kind)) return {};
        if (target_.upgradeLevel < kGemLeastLevel) {
            return refuse(formatText("%s %s %s +%d", name, text(Text::Requires), text(Text::AtLeast), kGemLeastLevel));
        }
        if (const auto ban = lineGemBan(player_, definition_)) return refuse(*ban);
        const int filled = countOptions(target_);
        // A full item is refused before the gem's destination is looked at, so even a gem that
        // would merely replace a line does not go in.
        if (filled >= kGemMostLines) return refuse(text(Text::FullyUpgraded));

        const std::optional<GemOffer> offer = gemOfferFor(gem, definition_.kind);
        if (!offer) return {};
        // Only the property is compared, not the value, so a stronger gem of the same property is
        // refused as well. A line with another property is overwritten.
        if (target_.lineCode(offer->number) == offer->line.code) {
            return refuse(formatText("%s %s", name, text(Text::AlreadyInlaid)));
        }
        if (!canPay(kGemCost)) return refuseCost(kGemCost);

        // The inlay is certain while fewer than kGemRiskFromLines lines are filled, counted before
        // this one is added.
        if (!roll(filled < kGemRiskFromLines ? kCertain : kGemRiskyChance)) {
            // Failure costs the gold and the whole upgrade level, but the lines stay.
            target_.upgradeLevel = 0;
            return {target_, kGemCost, formatText("%s %s %s", name, text(Text::Inlay), text(Text::Failed))};
        }
        target_.line(offer->number) = offer->line;
        return {target_, kGemCost,
                formatText("%s %s %s %s", name, text(Text::Inlay), text(Text::Option), text(Text::Succeeded))};
    }

    // Unpacks the soul code into slots, fills the first open hole and packs the slots again. There
    // is no cost and no roll.
    JoinOutcome setSoul(int gemId) {
        if (!isGear(definition_.kind)) return {};
        SoulSlots slots = soulSlots(target_.soulCode);
        const auto hole = std::ranges::find(slots, kOpenSoulHole);
        if (hole == slots.end()) return refuse(player_.inLanguage("Không còn lỗ ép linh hồn", "No more soul hole"));
        *hole = soulSlotOf(gemId);
        // The slots are a separate copy, so the soul does not reach the item until they are packed
        // back into its code.
        target_.soulCode = soulCodeOf(slots);
        return {target_, 0, player_.inLanguage("Ép linh hồn thành công", "Forcing the soul successfully")};
    }

private:
    static JoinOutcome refuse(std::string message) { return {.message = std::move(message)}; }
    JoinOutcome refuseCost(int cost) const {
        return refuse(formatText("%s (%d %s)", text(Text::NotEnoughFunds), cost, text(Text::Gold)));
    }
    const std::string& text(Text id) const { return player_.getText(id); }
    // Gold equal to the cost is enough.
    bool canPay(int cost) const { return player_.currentChar->gold >= cost; }
    bool roll(int percent) const { return random_.chance(static_cast<float>(percent)); }

    const PlayerClass& player_;
    Random& random_;
    // Held by value, so the caller's item stays as it was whatever the outcome.
    ItemObject target_;
    const ItemObjectOpen& definition_;
};

bool isSoulGem(int itemId) {
    return isBetween(itemId, item::kFirstSoul, item::kLastSoul);
}

// Keep this in step with the branches in joinMaterial. A material listed here without a branch
// there would fall through to upgrade and act as the risky stone.
bool isJoinable(int itemId) {
    return isSoulGem(itemId) || isOneOf(itemId, item::kSureStone, item::kRiskyStone, item::kLineStone, item::kLineGem);
}

}  // namespace

// An item at +0 costs 150,000, and one at +5 costs 150,000 + 5 * 50,000 = 400,000.
int upgradeCost(const ItemObject& target) {
    return kStoneBaseCost + kStoneCostPerLevel * target.upgradeLevel;
}

// The luck line counts only if it holds the upgrade luck property; with another property the luck
// is 0.
int upgradeLuck(const ItemObject& target) {
    const OptionLine luck = target.line(kLuckLine);
    return luck.code == prop::kUpgradeLuck ? luck.value : 0;
}

// Wings and other gear get a fixed property. The random source is handed on for weapons alone.
int firstRaisedProperty(const ItemObjectOpen& definition, Random& random) {
    if (definition.kind == ItemKind::Wings) return prop::kDamage;
    if (definition.kind != ItemKind::Weapon) return prop::kToughness;
    return isPhysicalWeapon(definition.classDigits, random) ? prop::kPhysicalDamage : prop::kSkillDamage;
}

// A returned text means that the gem is banned, and no value means that it is allowed.
std::optional<std::string> lineGemBan(const PlayerClass& player, const ItemObjectOpen& definition) {
    if (definition.setId != item_set::kTorvin && !isOneOf(definition.id, item::kMageBook, item::kSummonerOrb)) {
        return std::nullopt;
    }
    return formatText("%s: %s", definition.name,
                      player.inLanguage("Không thể thêm dòng thuộc tính", "Unable to add attribute"));
}

std::optional<GemOffer> gemOfferFor(const ItemObject& gem, ItemKind kind) {
    if (kind < ItemKind::Weapon || !isGear(kind)) return std::nullopt;
    // Lines 1 to 5 hold the offers, one for all armour. Ten lines on is where each goes, and on which kind.
    const int number = std::min(raw(kind), raw(ItemKind::Helmet));
    const OptionLine destination = gem.line(number + kOptionLines);
    const bool fits = destination.value == raw(kind) || (isArmour(kind) && destination.value == kAnyArmourKind);
    // An offer with code 0 is empty. The range check matters because addLine writes to the line of
    // this number.
    if (!fits || gem.lineCode(number) == 0 || !isBetween(destination.code, 1, kOptionLines)) return std::nullopt;
    return GemOffer{destination.code, gem.line(number)};
}

std::string splitStackAdvice(const PlayerClass& player) {
    return formatText("%s %s: %s", player.getText(Text::GoTo), nameIn(player.npcOpens, npcid::kSmith),
                      player.getText(Text::SplitStack));
}

JoinOutcome joinMaterial(const PlayerClass& player, Random& random, const ItemObject& material,
                         const ItemObject& target) {
    const ItemObjectOpen* definition = player.itemOpens.find(target.itemId);
    // The definition is tested for null before its kind and seal are read.
    if (!isJoinable(material.itemId) || !definition || !isEquipment(definition->kind) || !isSealed(*definition)) {
        return {};
    }
    // The outcome covers a single use of the material, so a stack has to be split first. This
    // comes after the screening, so an unsuitable target gets no advice.
    if (material.count > 1) return {.message = splitStackAdvice(player)};

    Join join(player, random, target, *definition);
    if (isSoulGem(material.itemId)) return join.setSoul(material.itemId);
    if (material.itemId == item::kLineStone) return join.raiseLine();
    if (material.itemId == item::kLineGem) return join.addLine(material);
    // What remains here is one of the two upgrade stones, and upgrade tells them apart by id.
    return join.upgrade(material.itemId);
}

}  // namespace velor
