// The cards of the pet, the manual and the tokens of their family, which keep their own state in their lines.
#include <algorithm>

#include "core/guards.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "engine/numbers.h"
#include "rules/experience.h"
#include "rules/stats/hero_stats.h"
#include "rules/stats/pet_stats.h"
#include "rules/stats/stat_math.h"
#include "views/inventory/cards/item_sections.h"

namespace velor {
namespace {

/// Whether the item is the worn one at that index, which may be -1 or stale.
bool isWornAt(const PlayerClass& player, int index, const ItemObject& item) {
    // The bounds are tested before the element is read, and std::ssize is signed, so -1 compares
    // correctly. Comparing idrd then rejects an index that by now points to a different item.
    return index >= 0 && index < std::ssize(player.wornItems) &&
           player.wornItems[static_cast<std::size_t>(index)]->idrd == item.idrd;
}

void openLevel(CardWriter& card, int level) {
    card.openItemTip(color::kWhite, "%s: %d", card.text(Text::CurrentLevel), level);
}

void openProgress(CardWriter& card, int had, int needed) {
    // The product is taken in 64 bits, since 30,000,000 * 100 no longer fits an int. Division
    // rounds down, so 999 of 1000 gives 99%, and a need of 0 gives 0% instead of dividing by zero.
    const std::int64_t percent = needed == 0 ? 0 : std::int64_t{had} * 100 / needed;
    card.openItemTip(color::kWhite, "%s: %d%%", card.text(Text::Progress), percent);
}

/// The name of the skill whose id is the code of that line, with the item's stars.
void openSkillName(CardWriter& card, const ItemObject& item, int number) {
    // The line's value goes where gear passes its required level. A skill without a definition
    // leaves no row.
    const SkillObjectOpen* skill = card.player.skillOpens.findForeign(item.lineCode(number));
    if (skill) card.openItemName(skill->name, item.lineValue(number), item.upgradeLevel);
}

/// A line that raises a skill is blue only for the class whose own skill it is.
void openSkillLine(CardWriter& card, OptionLine line) {
    if (line.code < 1) return;
    const SkillObjectOpen* skill = card.player.skillOpens.findForeign(prop::skillOfLine(line.code));
    // A skill that is not found counts as foreign, so its line is still written, in white.
    const bool ofHero = skill && skill->classCode == raw(card.player.hero().heroClass);
    card.openItemUpc(line, ofHero ? ink::kActive : color::kWhite);
}

void openPetSkills(CardWriter& card, const ItemObject& pet) {
    // The pet levels at which the lines from kMainSkill to kLastPassive appear, one entry for each
    // line. A further passive needs a further entry, or the loop below reads past the end.
    constexpr int kShownFromLevel[]{30, 50, 70, 90, 90};

    const SkillObjectOpen* mainSkill = card.player.skillOpens.findForeign(pet.lineCode(pet_line::kMainSkill));
    // Without a known main skill the whole section stays out, including the passives.
    if (!mainSkill) return;
    // The last digit of the main skill's class code picks the figure that is summoned: 23 leads to
    // monster 3.
    if (const MonterObjectOpen* figure = card.player.monterOpens.find(mainSkill->classCode % 10)) {
        card.openItemTip(ink::kLilac, "%s %s", card.text(Text::SummonSkill), figure->name);
        card.openLine();
    }
    card.openItemTip(color::kGreen, "%s %s", card.text(Text::Skill), card.text(Text::Pet));
    card.openLine();
    for (int number = pet_line::kMainSkill; number <= pet_line::kLastPassive; ++number) {
        // The levels never fall from one entry to the next, so the first that is not reached ends
        // the list. At level 75 the first three lines show; the last two both come at 90.
        if (pet.lineCode(pet_line::kLevel) < kShownFromLevel[number - pet_line::kMainSkill]) break;
        openSkillName(card, pet, number);
    }
}

void openPet(CardWriter& card, const ItemObject& pet, const ItemObjectOpen& definition, bool own) {
    // One line carries both numbers, the level as its code and the experience as its value.
    const auto [level, experience] = pet.line(pet_line::kLevel);

    openLevel(card, level);
    // At the top level there is no next level to measure, so expToComplete is asked only below it.
    if (level >= kPetMaxLevel) {
        card.openItemTip(color::kWhite, Text::AtMaximum);
    } else {
        openProgress(card, experience, expToComplete(level));
        // The training note needs the player's own pet, worn at the index petValue. On another
        // player's card that index would say nothing about the item.
        if (own && isWornAt(card.player, card.player.petValue, pet)) {
            card.openItemTip(color::kYellow, card.inLanguage("(Đang luyện...)", "(Training...)"));
        }
        card.openItemTip(ink::kNote, card.inLanguage("(Sử dụng %s khi luyện cấp)", "(Use %s when training)"),
                         card.itemName(item::kPetBooster));
    }
    card.openLine();
    // From the fighting level on the skills are shown. Below it, a red line names the level at
    // which the pet appears.
    if (level >= kPetFightingLevel) return openPetSkills(card, pet);
    card.openItemTip(color::kRed, "%s %d [%s] %s", card.text(Text::Level), kPetFightingLevel, definition.name,
                     card.text(Text::HasAppeared));
}

void openManualSkill(CardWriter& card, const ItemObject& manual) {
    const SkillObjectOpen* taught = card.player.skillOpens.findForeign(manual.lineCode(2));
    if (!taught) return;
    openSkillName(card, manual, 2);
    card.openItemTip(color::kGreen, "%s %s", card.text(Text::Skill), taught->name);
    const int ownSkill = skill::ofFactionManual(card.player.currentChar->thelucChoice);
    // Only a faction skill can be at odds with the player's faction; other skills raise no
    // warning. The text informs and blocks nothing.
    if (skill::isFactionSkill(taught->id) && taught->id != ownSkill) {
        card.openItemTip(color::kRed, card.inLanguage("(%s không đúng %s)", "(%s and %s do not match)"),
                         card.text(Text::Skill), card.text(Text::Faction));
    }
    card.openLine();
    card.openRow({.icons = {{formatText("skillicon%d.png", taught->id), {0, 0}}}});
    card.openLine();
}

void openManualUnlocks(CardWriter& card, const ItemObject& manual) {
    const auto unlock = [&card](OptionLine line, bool unlocked, const char* vietnamese, const char* english) {
        // Leaving before the condition is written keeps it from standing above a line that does
        // not exist.
        if (line.code < 1) return;
        // The condition stays on the card after it is met; only the colour of the line beneath
        // tells whether it is unlocked.
        card.openItemTip(color::kWhite, card.inLanguage(vietnamese, english));
        card.openItemUpc(line, unlocked ? ink::kActive : ink::kLocked);
    };
    const ManualUnlocks unlocks = manualUnlocks(card.player);
    // The spacer is written only if at least one of the two lines follows.
    if (manual.lineCode(3) >= 1 || manual.lineCode(4) >= 1) card.openLine();
    unlock(manual.line(3), unlocks.thirdLine, "Mặc 5 món trang bị Socket kích hoạt",
           "Wear 5 equipment Socket will activate");
    unlock(manual.line(4), unlocks.fourthLine, "Đeo cánh cấp 3 kích hoạt", "Wearing level 3 wings will activate");
}

/// Line 1 holds its level and experience, line 2 its skill and its top level.
void openManual(CardWriter& card, const ItemObject& manual, bool own) {
    const auto [level, experience] = manual.line(1);
    openManualSkill(card, manual);
    card.openLine();
    openLevel(card, level);
    // The top level comes from the manual's own second line, so it can differ between manuals,
    // while the pet's is a constant.
    if (level >= manual.lineValue(2)) {
        card.openItemTip(color::kWhite, Text::AtMaximum);
    } else {
        openProgress(card, experience, getExpBook(level, 1, guard::expBook(level, 1)));
        if (own && isWornAt(card.player, card.player.growingItemIndex, manual)) {
            card.openItemTip(color::kYellow, card.inLanguage("(Đang luyện...)", "(Practicing...)"));
        }
    }
    openManualUnlocks(card, manual);
}

void openRelic(CardWriter& card, const ItemObject& relic) {
    constexpr int kPointsPerStar = 1000;
    const int points = relic.lineValue(1);
    // No points at all mean that the relic is not identified, and nothing else is written about
    // it.
    if (points == 0) return card.openItemTip(color::kYellow, "Chưa giám định");  // "Not identified", in every language

    // Each star gives room for 1000 points, so a relic with three stars is full at 3000.
    const std::int64_t most = std::int64_t{relic.upgradeLevel} * kPointsPerStar;
    card.openItemTip(ink::kLilac, "%s: %d/%d %s", card.text(Text::Attribute), points, most,
                     card.text(Text::PointsUnit));
    const SkillObjectOpen* skill =
        relic.lineCode(2) >= 1 ? card.player.skillOpens.findForeign(relic.lineCode(2)) : nullptr;
    if (!skill) return;
    card.openItemTip(ink::kLilac, "%s [%s %d]", skill->name, card.text(Text::Level), relic.upgradeLevel);
    card.openItemTip(color::kGreen, skill->description);
    card.openLine();
    openLevel(card, relic.lineValue(2));
    // Progress is counted within the current thousand: 2350 of 3000 points leaves 350 and shows
    // 35%. A full relic would leave 0, so it returns here with the note that it is at its maximum.
    if (points >= most) return card.openItemTip(color::kWhite, Text::AtMaximum);
    openProgress(card, points % kPointsPerStar, kPointsPerStar);
}

/// A whole piece ("hoàn chỉnh"), a faction's fragment ("mảnh") of one, or a false ("giả") fragment. The rows of
/// fragments, seals and decrees read the same in every language.
void openFragment(CardWriter& card, const ItemObject& item, std::string_view name) {
    // The first line settles the form. Any code but kFaction makes the piece whole. With kFaction
    // the value is a faction's id, and a fragment whose faction has no definition is shown as
    // false.
    if (item.lineCode(1) != prop::kFaction) {
        card.openLine();
        card.openItemTip(ink::kLilac, "%s hoàn chỉnh", name);
        card.openItemUpcs(item, 3, 4);
    } else if (const WorldObject* faction = card.player.worldObjects.findForeign(item.lineValue(1))) {
        card.openLine();
        card.openItemTip(ink::kLilac, "Mảnh %s [%s]", name, faction->name);
        card.openItemTip(ink::kNote, "(Dùng để chế tạo %s hoàn chỉnh)", name);
    } else {
        card.openItemTip(ink::kLilac, "Mảnh %s giả", name);
    }
}

void openVitalCharm(CardWriter& card, const ItemObject& charm) {
    card.openItemUpcs(charm, 1, 3);
    openSkillLine(card, charm.line(4));
    card.openItemUpc(charm.line(5));
    openSkillLine(card, charm.line(6));
}

/// A main seal has a skill and can be strengthened; any other is only material.
void openSeal(CardWriter& card, const ItemObject& seal) {
    card.openItemTip(color::kGreen,
                     seal.lineCode(5) >= 1 ? "Ấn vua chính có thể cường hóa" : "Ấn vua phụ dùng làm phôi");
    card.openLine();
    card.openItemUpcs(seal, 1, 4);
    card.openLine();
    card.openItemUpc(seal.line(5));
}

constexpr int kDecreeLands = 6;
constexpr int kFirstRankMerit = 1000;

/// The line of a land whose officer has so much merit, by rank from the first to the ninth.
const char* rankFormat(int merit) {
    struct Rank {
        int least;
        const char* format;
    };
    // The ranks stand from the highest threshold down, because the first that is reached wins: 650
    // misses 1000 and 770 and stops at 600, the third rank. Each format must keep exactly one %s,
    // which the caller fills with the map's name.
    constexpr Rank kRanks[]{{kFirstRankMerit, "Bản đồ [%s] quan Nhất phẩm"},
                            {770, "Bản đồ [%s] quan Nhị phẩm"},
                            {600, "Bản đồ [%s] quan Tam phẩm"},
                            {450, "Bản đồ [%s] quan Tứ phẩm"},
                            {320, "Bản đồ [%s] quan Ngũ phẩm"},
                            {210, "Bản đồ [%s] quan Lục phẩm"},
                            {120, "Bản đồ [%s] quan Thất phẩm"},
                            {50, "Bản đồ [%s] quan Bát phẩm"}};
    for (const Rank& rank : kRanks) {
        if (merit >= rank.least) return rank.format;
    }
    // Whatever lies below 50 falls to the ninth rank, including 0.
    return "Bản đồ [%s] quan Cửu phẩm";
}

Color colorOfStars(int stars) {
    switch (stars) {
        case 2: return ink::kNote;
        case 3: return ink::kLilac;
        case 10: return color::kYellow;
        // Star counts without a case, such as 1 or 4 to 9, share white.
        default: return color::kWhite;
    }
}

/// Each land with its rank and merit, up to the first that is not identified. Tells whether all of them are.
bool openDecreeLands(CardWriter& card, const ItemObject& decree, Color color) {
    for (int number = 1; number <= kDecreeLands; ++number) {
        // A land's line holds the map id as its code and the merit of its officer as its value.
        const auto [map, merit] = decree.line(number);
        // The first line not yet identified is written and ends the list, so later lands are not
        // looked at.
        if (map == prop::kOpenLine) {
            card.openItemUpc(decree.line(number));
            return false;
        }
        // A map without a definition is passed over without ending the list, and it does not make
        // the decree count as unidentified.
        if (!card.player.worldObjects.contains(map)) continue;
        card.openItemTip(color, rankFormat(merit), card.mapName(map));
        // The points are given only below the first rank, where there is still something to gain:
        // 999 is shown, 1000 is not.
        if (merit < kFirstRankMerit) card.openItemTip(color, "Công danh: %d điểm", merit);
    }
    return true;
}

void openDecree(CardWriter& card, const ItemObject& decree) {
    constexpr int kTopBlessingLevel = 9;

    if (const OptionLine task = decree.line(7); task.code < 0) {
        card.openItemTip(color::kYellow, "Phụng thiên thừa vận hoàng đế chiếu viết");
        card.openItemTip(color::kYellow, "Bạn cần hoàn thành %d %s", task.value,
                         card.text(task.code == prop::kBountiesLeft ? Text::Bounty : Text::HandInTask));
        return;
    }
    const Color color = colorOfStars(decree.upgradeLevel);
    const bool identified = openDecreeLands(card, decree, color);
    card.openLine();
    card.openItemTip(color, "Đúng bản đồ kích hoạt [%s]", card.skillName(skill::kDecreeBlessing));
    card.openItemTip(color, "(Tùy phẩm hàm sẽ nhận cấp từ 1 đến 9)");
    if (const SkillObjectOpen* blessing = card.player.skillOpens.find(skill::kDecreeBlessing)) {
        for (const SkillEffect& effect : blessing->effects) {
            // The blessing's level varies with the rank, so the card gives its effects at level 9,
            // the top of the range named above.
            card.openItemUpc(effectAt(effect, kTopBlessingLevel), color::kWhite);
        }
    }
    // The closing hint to identify and upgrade is left out only when no land was found
    // unidentified and the sixth has at least 1000 merit.
    if (identified && decree.lineValue(kDecreeLands) >= kFirstRankMerit) return;
    card.openLine();
    card.openItemTip(color::kYellow, "Có thể đến [...] giám định, nâng cấp");
}

void openMentorToken(CardWriter& card, const ItemObject& token) {
    // Writes two attributes in one row. This token keeps their amounts in the codes of its lines,
    // not in the values. Lines and texts advance together, so the name of the second attribute
    // must directly follow the first in the text table.
    const auto pair = [&](Text first, int number) {
        card.openItemTip(color::kWhite, "%s: %d   %s: %d", card.text(first), token.lineCode(number),
                         card.text(first + 1), token.lineCode(number + 1));
    };
    card.openItemTip(color::kGreen, "Điểm sư đồ: %d", token.lineValue(1));  // "Mentor points", in every language
    card.openLine();
    card.openItemTip(ink::kLilac, Text::Potential);
    pair(Text::Strength, 2);
    pair(Text::Vitality, 4);
}

void openSectToken(CardWriter& card, const ItemObject& token) {
    // All six lines are tried, as openSkillLine drops the empty ones itself.
    for (int number = 1; number <= 6; ++number) openSkillLine(card, token.line(number));
}

void openPetSkillToken(CardWriter& card, const ItemObject& token) {
    card.openItemTip(ink::kLilac, Text::Skill);
    // Up to five rows; a line whose code is no known skill is skipped and the rest still follow.
    for (int number = 1; number <= 5; ++number) openSkillName(card, token, number);
}

}  // namespace

void openPetFamily(CardWriter& card, const ItemObject& item, const ItemObjectOpen& definition, bool own) {
    using enum ItemKind;
    const ItemKind kind = definition.kind;
    // Other kinds must leave before the spacer is written, or their cards would gain an empty row.
    // Both ranges depend on the order of ItemKind.
    if (!isBetween(kind, Pet, FactionFragment) && !isBetween(kind, VitalCharm, SkillCharm) &&
        !isOneOf(kind, MentorToken, PetSkillToken)) {
        return;
    }
    card.openLine();
    switch (kind) {
        case Pet: return openPet(card, item, definition, own);
        case Manual: return openManual(card, item, own);
        case SectToken: return openSectToken(card, item);
        case Relic: return openRelic(card, item);
        case FactionFragment: return openFragment(card, item, definition.name);
        case VitalCharm: return openVitalCharm(card, item);
        case Seal: return openSeal(card, item);
        case Decree: return openDecree(card, item);
        case SkillCharm: return card.openItemUpcs(item, 1, 4);
        case MentorToken: return openMentorToken(card, item);
        // Any kind that passes the test above without a case of its own ends up here, so a new
        // enumerator inside one of those ranges needs its own case.
        default: return openPetSkillToken(card, item);
    }
}

}  // namespace velor
