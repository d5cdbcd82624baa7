/*
 * Writes the sections that item cards and previews share, such as the name, the requirements, the
 * set, the soul gems and the sockets. Each function appends rows to the CardWriter it is given and
 * keeps no state, so the caller's order of calls decides the layout. Definitions are looked up
 * through the player that the writer carries, and the colours tell what is met, worn or active.
 * The set and soul sections first gather their pieces or gems and only then write what depends on
 * the whole.
 */
#include "views/inventory/cards/item_sections.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/ids/properties.h"
#include "engine/numbers.h"
#include "rules/bonuses/sets.h"
#include "rules/bonuses/sockets.h"
#include "rules/bonuses/souls.h"
#include "rules/items/requirements.h"

namespace velor {
namespace {

// Matches by definition id, so two worn copies of one piece still count once. Pieces worn by the
// pet count like the hero's own.
bool isWornIn(const ItemList& list, int itemId) {
    return std::ranges::any_of(list, [itemId](const ItemPtr& item) {
        return item->itemId == itemId && isOneOf(item->itemLocation, Location::WornByHero, Location::WornByPet);
    });
}

// Bonuses that are not reached are written too, in the inactive colour. Both counts must be final
// here, as isActive weighs the worn pieces against the size of the set.
void openItemGroupBonus(CardWriter& card, int setId, int worn, int pieces, const SetLook& look) {
    for (const SetBonus& bonus : setBonuses(setId)) {
        card.openItemUpc(bonus.line, bonus.isActive(worn, pieces) ? color::kGreen : ink::kInactive,
                         look.formatOf(bonus.line.code));
    }
}

/// The gems that count, up to the first that has no definition.
std::vector<const ItemObjectOpen*> soulGemsOf(const PlayerClass& player, int soulCode) {
    std::vector<const ItemObjectOpen*> gems;
    for (const int id : activeSoulGems(soulCode)) {
        const ItemObjectOpen* gem = id != 0 ? player.itemOpens.findForeign(id) : nullptr;
        // An id of 0 ends the list just as an unknown gem does, and what follows is dropped: 12,
        // 0, 15 yields only gem 12. The pointers collected here own nothing.
        if (!gem) break;
        gems.push_back(gem);
    }
    return gems;
}

CardRow soulIcons(const SoulSlots& slots, const std::vector<const ItemObjectOpen*>& gems) {
    constexpr float kPitch = 50;
    CardRow row;
    // A slot with neither a gem nor an open hole adds no icon, so the row closes up without gaps.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot < gems.size()) row.icons.push_back({formatText("itemicon%d.png", gems[slot]->icon), {}});
        if (slots[slot] == kOpenSoulHole) row.icons.push_back({"mvrank0.png", {}});
    }
    // Centres the row on 0. Three icons start at (1 - 3) * 50 / 2 = -50 and stand at -50, 0 and
    // 50; a single icon stands at 0.
    float x = (1 - static_cast<float>(row.icons.size())) * kPitch / 2;
    for (CardIcon& icon : row.icons) icon.at = {std::exchange(x, x + kPitch), 0};
    return row;
}

void openSoulWorld(CardWriter& card, ItemKind kind, const std::vector<const ItemObjectOpen*>& gems) {
    // Places without a gem stay 0 for the lookup. The copy below has no bounds check, so `gems`
    // must not be longer than SoulGems.
    SoulGems ids{};
    std::ranges::transform(gems, ids.begin(), &ItemObjectOpen::id);
    if (const SoulWorld* world = findSoulWorld(kind, ids)) {
        card.openItemTip(color::kGreen, card.inLanguage(world->vietnameseName, world->englishName));
        for (const OptionLine& line : world->lines) card.openItemUpc(line);
    } else {
        // A missing world costs only its name and lines; the gems' own lines are still written by
        // the caller.
        card.openItemTip(color::kRed,
                         card.inLanguage("(Trang bị linh hồn chưa kích hoạt)", "(Soul equipment not activated)"));
    }
}

}  // namespace

void openEquipmentName(CardWriter& card, const ItemObjectOpen& definition, int plus, bool excellent) {
    const bool upgradable = isEquipment(definition.kind);
    // Kinds that are not equipment lose their upgrades and excellence here, so callers may pass
    // both without checking.
    card.openItemName(definition.name, definition.requiredLevel, upgradable ? plus : 0, upgradable && excellent);
}

void openRequirements(CardWriter& card, const ItemObjectOpen& definition, int strength, int agility) {
    const auto require = [&card](int code, int needed, int had) {
        // A requirement below 1 means there is none and leaves no row. Having exactly the needed
        // amount is enough: level 30 meets 30.
        if (needed >= 1) card.openItemUpc({code, needed}, ink::ofRequirement(had >= needed));
    };
    require(prop::kRequiredLevel, definition.requiredLevel, card.player.hero().level);
    require(prop::kRequiredStrength, definition.reqAttr1, strength);
    require(prop::kRequiredAgility, definition.reqAttr2, agility);
}

void openItemQuestLv(CardWriter& card, int tier) {
    // The tier names must follow Text::SkillGuide in the text table in the order of the tiers,
    // since `tier` is added to that id.
    card.openItemTip(ink::ofRequirement(card.player.hero().masterTier >= tier), "%s: %s", card.text(Text::Tier),
                     card.text(Text::SkillGuide + tier));
}

void openItemMonphai(CardWriter& card, const ItemObjectOpen& definition) {
    // Without class digits the whole section is left out, including its spacer.
    if (definition.classDigits < 1) return;
    card.openLine();
    for (const HeroClass allowed : classesOf(definition.classDigits)) {
        if (allowed == HeroClass::None) continue;
        card.openItemTip(ink::ofRequirement(allowed == card.player.hero().heroClass), "%s %s", card.text(Text::Class),
                         card.className(allowed));
    }
}

void openNotes(CardWriter& card, std::span<const std::string_view> vietnamese,
               std::span<const std::string_view> english) {
    card.openLine();
    for (const std::string_view note : card.player.isVietnamese() ? vietnamese : english) {
        card.openItemTip(ink::kNote, note);
    }
}

void openClassChangeNotes(CardWriter& card) {
    // In English the notes leave out that the level and the rebirths stay.
    static constexpr std::array<std::string_view, 4> kVietnamese{
        "-Cần tháo trang bị trước khi đổi class", "-Trang bị KHÔNG đổi theo class mới",
        "-Cần cộng lại điểm kỹ năng, tiềm năng sau khi đổi class", "-Cấp độ và cấp reset được giữ nguyên"};
    static constexpr std::array<std::string_view, 3> kEnglish{
        "-Need to take off equipment before changing class", "-Equipment does not change according to the new class",
        "-Need to add up skill points, potential after changing class"};
    openNotes(card, kVietnamese, kEnglish);
}

void openItemGroup(CardWriter& card, int setId, const ItemList& list, const SetLook& look) {
    card.openHeading(Text::GoldenItem, Text::Option);
    int pieces = 0;
    int worn = 0;
    // Membership is recorded only on the pieces, so every definition is visited, and the pieces
    // appear in the order of itemOpens.
    for (const ItemObjectOpen& piece : card.player.itemOpens) {
        if (piece.setId != setId) continue;
        const bool isWorn = isWornIn(list, piece.id);
        card.openItemTip(isWorn ? color::kGreen : look.missingPiece, piece.name);
        ++pieces;
        // The flag adds 0 or 1. With three of five pieces worn, the bonuses are judged by 3 and 5.
        worn += isWorn;
    }
    card.openLine();
    openItemGroupBonus(card, setId, worn, pieces, look);
}

void openItemLinhhon2(CardWriter& card, const ItemObject& item, ItemKind kind) {
    const std::vector<const ItemObjectOpen*> gems = soulGemsOf(card.player, item.soulCode);
    std::string names;
    // The dash goes before every name but the first, which gives "A-B" and no trailing dash.
    for (const ItemObjectOpen* gem : gems) names += (names.empty() ? "" : "-") + gem->name;
    if (gems.empty()) names = card.inLanguage("(Có thể kéo thả linh hồn khảm vào)", "(Can drag and drop souls in)");

    card.openItemTip(ink::kSoul, names);
    card.openRow(soulIcons(soulSlots(item.soulCode), gems));
    card.openLine();
    // With no gem that counts, the world is not looked up, so the card shows the drag hint and not
    // the red note that the soul is inactive.
    if (!gems.empty()) openSoulWorld(card, kind, gems);
    for (const ItemObjectOpen* gem : gems) card.openItemUpc(soulGemLine(gem->id));
    card.openLine();
}

void openSockets(CardWriter& card, const ItemObject& item, ItemKind kind) {
    // The heading depends on the first socket line alone, while the loop below visits every socket
    // line.
    if (item.lineCode(kFirstSocketLine) >= 1) card.openHeading(Text::Socket, Text::Option);
    for (int number = kFirstSocketLine; number <= kLastSocketLine; ++number) {
        const OptionLine line = item.line(number);
        // A family of 1 or more marks a socket gem, whose element name sits at FiveElements plus
        // the family. Other lines, such as a socket still open, take the plain path.
        if (const int family = getNgocsocket(line.code); family >= 1) {
            card.openItemTip(ink::kActive, "(%s) %s", card.text(Text::FiveElements + family),
                             lineText(card.player, line, checkUpcType(line.code)));
        } else {
            card.openItemUpc(line, line.code == prop::kOpenSocket ? ink::kInactive : ink::kActive);
        }
    }
    card.openHeading(Text::Socket, Text::CombinationBonus);
    // Combinations that are not active are listed as well, so that the player can see them.
    for (const SocketBonus& bonus : checkSocket(kind, item)) {
        card.openItemUpc(bonus.line, bonus.active ? ink::kActive : ink::kInactive);
    }
}

}  // namespace velor
