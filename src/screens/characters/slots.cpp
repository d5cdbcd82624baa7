/*
 * Turns an empty slot into a new hero with worn gear, a bag and skills, and turns a used slot back
 * into an empty one. Creation works on the player's current slot: it checks the slot, replaces the
 * character, clears the shared belongings, hands out the kit, seals the result and then saves.
 * Deletion resets the character but carries a few fields over, seals it again and removes its
 * files. Both rely on slotId to tie a slot to its files.
 */
#include "screens/characters/slots.h"

#include <algorithm>
#include <utility>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "rules/skill_points.h"
#include "save/check_values.h"
#include "save/save_game.h"
#include "save/wallet.h"

namespace velor {
namespace {

constexpr std::size_t kShortestName = 5;
constexpr std::size_t kLongestName = 20;

constexpr int kStartMoney = 200;
constexpr int kStartGold = 5000;
constexpr int kStartVlo = 108214;
constexpr int kStartUpgradeLevel = 5;

struct ClassStart {
    int weapon = item::kStarterStaff;
    int damageCode = prop::kSkillDamage;  ///< What the weapon's damage line raises.
    int map = mapid::kMainTown;
};

// A class not listed gets the defaults of ClassStart: the staff, skill damage and the main town.
// The Lord takes the same staff but has its physical damage raised.
ClassStart startOf(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::Knight:
        case HeroClass::Spellblade:
        case HeroClass::Brawler: return {item::kStarterSword, prop::kPhysicalDamage};
        case HeroClass::Archer: return {item::kStarterBow, prop::kPhysicalDamage, mapid::kForestTown};
        case HeroClass::Lord: return {item::kStarterStaff, prop::kPhysicalDamage, mapid::kSoulTown};
        default: return {};
    }
}

/// Item and count.
constexpr std::pair<int, int> kStartBag[] = {
    {item::kSkillBook, 1},  {item::kReturnScroll, 2}, {item::kSmallHpPotion, 25}, {item::kSmallMpPotion, 25},
    {item::kForgeStone, 1}, {item::kSureStone, 1},    {item::kAllySummon, 1},     {item::kAllySummon, 1},
};

/// Lines 1 to 10 of a starting item; the rest stay as they were rolled.
using StartLines = std::array<OptionLine, 10>;

StartLines weaponLines(int damageCode) {
    return {{{},
             {prop::kUpgradeLuck, 25},
             {},
             {damageCode, 28},
             {},
             {prop::kDamagePerLevel, 20},
             {},
             {prop::kAttackSpeed, 7},
             {prop::kHpOnKill, 8},
             {prop::kMpOnKill, 8}}};
}

// Draws until no character in the player's slots has the number. For a class of value 2 with both
// draws at 0.5, the sum is 444444 + 15 + 9999 = 454458.
int drawIdrd(const PlayerClass& player, HeroClass heroClass, Random& random) {
    for (;;) {
        const float first = random.unit();
        const float second = random.unit();
        const int idrd = toInt(first * 888888 + 15 + second * static_cast<float>(heroClass) * 9999);
        if (std::ranges::find(player.characters, idrd, &CharObject::idrd) == player.characters.end()) return idrd;
    }
}

CharObject newCharacter(GameplayDelegate& game, const PlayerClass& player, HeroClass heroClass, std::string_view name) {
    // One reading of the clock serves both createTime and the date parts added to idrd, so the two
    // can't fall on different seconds.
    const UnixTime now = game.clock().now();
    const DateTime local = game.clock().local(now);

    CharObject character;
    // Worked out from the position in the array, so currentChar must point into player.characters.
    // The first slot gets 1.
    character.slotId = static_cast<int>(player.currentChar - player.characters.data()) + 1;
    // In month 3, on day 3 at 10:05:30, the date adds 2 + 3 + 5 + 30 = 40.
    character.idrd =
        drawIdrd(player, heroClass, game.random()) + (local.month - 1) + local.day + local.minute + local.second;
    character.name = name;
    character.dataVersion = CharObject::kCurrentDataVersion;
    character.createTime = static_cast<std::uint32_t>(now);
    character.mapId = startOf(heroClass).map;
    character.cno = kSoundCno;
    character.vlo = kStartVlo;
    character.money = kStartMoney;
    character.gold = kStartGold;
    character.hero.heroClass = heroClass;
    character.hero.level = 1;
    return character;
}

/// The item passes through the bag, whose cells stay taken: the bag's own items begin after that gap.
bool wearNew(GameplayDelegate& game, PlayerClass& player, int itemId, int wornSlot, const StartLines& lines) {
    const ItemPtr item = game.newItem(itemId);
    if (!item) return false;
    item->itemLocation = Location::WornByHero;
    item->cell = wornSlot;
    item->upgradeLevel = kStartUpgradeLevel;
    // All ten lines are copied, including the empty ones, so a blank entry wipes what was rolled
    // there. The boots pass no lines and lose all ten.
    std::ranges::copy(lines, item->lines.begin());
    // Comes after the last change to the item, so that its seal covers the location, level and
    // lines set above.
    game.reseal(*item);
    std::erase(player.bagItems, item);
    player.wornItems.push_back(item);
    return true;
}

void giveStartingKit(GameplayDelegate& game, PlayerClass& player) {
    const HeroClass heroClass = player.hero().heroClass;
    const ClassStart start = startOf(heroClass);
    // The code is recorded only when the weapon was really made, so the character does not claim
    // one it lacks.
    if (wearNew(game, player, start.weapon, slot::kWeapon, weaponLines(start.damageCode))) {
        player.currentChar->wornWeaponCode = start.weapon;
    }
    wearNew(game, player, item::kStarterBoots, slot::kBoots, {});
    for (const auto& [itemId, count] : kStartBag) game.newItem(itemId, count);
    grantClassSkills(player, SkillObject::kLocked);
}

}  // namespace

CharObject* firstEmptySlot(PlayerClass& player) {
    // The search runs from the front, so the lowest free slot is filled first.
    const auto found = std::ranges::find_if(player.characters, &CharObject::isEmpty);
    return found == player.characters.end() ? nullptr : &*found;
}

int startingWeapon(HeroClass heroClass) {
    return startOf(heroClass).weapon;
}

bool isValidHeroName(std::string_view name) {
    return isBetween(name.size(), kShortestName, kLongestName);
}

bool createHero(GameplayDelegate& game, PlayerClass& player, HeroClass heroClass, std::string_view name) {
    CharObject* const character = player.currentChar;
    if (!character || !character->isEmpty() || character->dataCk2 != getDataCk2(*character)) return false;
    if (game.saves().holdsFilesOf(character->slotId)) return false;

    *character = newCharacter(game, player, heroClass, name);
    // Items of a character loaded earlier must go before the kit arrives, or they would be saved
    // as the new hero's.
    clearBelongings(player);
    giveStartingKit(game, player);
    // Sealed after the kit, because giveStartingKit still writes wornWeaponCode to the character.
    sealAfresh(*character);
    resetProgress(player, Achievements::Open);

    // The character data, the four files of belongings and progress, and the empty chests are
    // saved as one group.
    game.saves().together([&game] {
        game.saveData();
        game.saveItemOpen();
        game.saveSkillOpen();
        game.saveArchiOpen();
        game.saveQuestOpen();
        game.saves().saveEmptyChests();
    });
    return true;
}

void onDelete(GameplayDelegate& game, CharObject& character) {
    // Everything returns to its default at once, and the old values live on in the copy. A field
    // that has to outlast a deletion must be copied back below.
    const CharObject old = std::exchange(character, {});
    character.slotId = old.slotId;
    character.videoTime = old.videoTime;
    character.receiveTime = old.receiveTime;
    character.tayhaTime = old.tayhaTime;
    character.merchantTime = old.merchantTime;
    character.merchantMap = old.merchantMap;
    character.inviteFirst = old.inviteFirst;
    character.shareFirst = old.shareFirst;
    character.hero.level = 1;
    character.eventDrawCount = 1;
    // Both seals follow the last change to the fields. createHero turns down an empty slot whose
    // dataCk2 does not match, so a slot left unsealed could not be used again.
    sealWallet(character);
    resealCheckValues(character);

    game.saves().together([&] {
        game.saveData();
        // Uses the slotId restored above; the default one would not name this slot's files.
        game.saves().removeCharacterFiles(character.slotId);
    });
}

}  // namespace velor
