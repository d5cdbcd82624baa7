/*
 * Sets up a hero's wealth, skills, gear and bag from random draws, writing straight into the
 * player's records. Whatever is changed is sealed again afterwards, because the soak's inspection
 * rejects a character, skill or item whose seal does not match. For a new hero the order is
 * enrich, educate, dress: the level, rebirths and tier must stand before points are spent and gear
 * is tested against the hero. Stats and the ring are refreshed after the records they depend on.
 */
#include "soak/fortune.h"

#include <algorithm>
#include <climits>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/bag_grid.h"
#include "rules/items/requirements.h"
#include "rules/rebirth.h"
#include "rules/skill_points.h"
#include "rules/stats/potential.h"
#include "save/check_values.h"
#include "scene/city.h"
#include "scene/hero/hero_figure.h"
#include "scene/hud/control_skill_play.h"
#include "soak/draws.h"

namespace velor {
namespace {

constexpr int kItemsOfARestock = 12;
// A slot for which this many draws bring nothing the hero may wear stays empty.
constexpr int kTriesForASlot = 20;

constexpr std::pair<int, ItemKind> kSlots[]{
    {slot::kWeapon, ItemKind::Weapon},       {slot::kAmulet, ItemKind::Amulet}, {slot::kLeftRing, ItemKind::Ring},
    {slot::kHelmet, ItemKind::Helmet},       {slot::kArmour, ItemKind::Armour}, {slot::kGloves, ItemKind::Gloves},
    {slot::kTrousers, ItemKind::Trousers},   {slot::kBoots, ItemKind::Boots},   {slot::kWings, ItemKind::Wings},
    {slot::kCompanion, ItemKind::Companion}, {slot::kPet, ItemKind::Pet},       {slot::kManual, ItemKind::Manual},
};

// The pointers lead into the player's own table and hold as long as that table is left alone.
std::vector<const ItemObjectOpen*> itemsOfKind(const PlayerClass& player, ItemKind kind) {
    std::vector<const ItemObjectOpen*> items;
    for (const ItemObjectOpen& definition : player.itemOpens) {
        if (definition.kind == kind) items.push_back(&definition);
    }
    return items;
}

/// Most items are gear, so two in three are drawn among the rest.
const ItemObjectOpen& anyItem(const PlayerClass& player, Random& random) {
    // The group is settled first, then items are drawn until one belongs to it. The table must
    // hold both gear and other items, or the loop would not end.
    const bool gear = random.chance(33);
    const ItemObjectOpen* definition = player.itemOpens.pick(random);
    while (isGear(definition->kind) != gear) definition = player.itemOpens.pick(random);
    return *definition;
}

// The item is made outside the bag, and the caller finds its place: stow looks for free cells,
// dress assigns a slot.
ItemPtr makeItem(city& scene, const ItemObjectOpen& definition, Random& random) {
    const int count = isStackable(definition.kind) ? anyOf(std::array{1, 2, 10, kMaxStack}, random) : 1;
    const int grade = random.chance(20) ? ItemRequest::kBestGrade : 0;
    return scene.game().newItem(definition.id, {.count = count, .noBag = true, .grade = grade});
}

// An item for which the bag has no room is dropped without a word, so callers may offer more than
// fits. The seal is renewed last, once the item has its place.
void stow(city& scene, const ItemPtr& item) {
    PlayerClass& player = scene.player();
    const int cell = getBox(player, *player.itemOpens.find(item->itemId));
    if (cell == bag::kNoRoom) return;
    putInBag(player, item, cell);
    scene.game().reseal(*item);
}

// Walks a copy of the list, since taking an item out changes the original. The test is asked just
// for items that lie in the bag, so a random test spends no draws on others.
template <class Test>
void discard(PlayerClass& player, Test goes) {
    for (const ItemPtr& item : ItemList(player.bagItems)) {
        if (item->itemLocation == Location::Bag && goes()) takeFromBag(player, item);
    }
}

}  // namespace

void enrich(city& scene, Random& random) {
    constexpr int kGrants = 100'000;
    CharObject& character = scene.character();
    character.cc20 = character.cc30 = character.cc50 = kGrants;
    // The largest sum stays 1000 below the limit of an int, so that small gains still fit while
    // large ones meet the limit.
    character.gold = anyOf(std::array{1'000'000, 500'000'000, INT_MAX - 1000}, random);
    character.money = character.honour = character.hero.innerEnergy = kGrants;
    // The doubled 0 makes a hero without rebirths twice as likely as each other case. The last
    // value leaves room for one more rebirth.
    character.hero.resets = anyOf(std::array{0, 0, 2, 50, kMostResets - 1}, random);
    // More than 2 rebirths bring the highest tier; with 0 or 2 the tier is drawn, from none up to
    // the highest.
    character.hero.masterTier = character.hero.resets > 2 ? kMaxMasterTier : random.below(kMaxMasterTier + 1);
    character.hero.exp = scene.game().getExp(character.hero.level) - 1;
    // Sealed after the last of the fields above is written; a later change to them would break the
    // seal.
    sealAfresh(character);
    if (character.hero.masterTier >= kTierOfMasterSkills) grantMasterSkills(scene.player());
    scene.updateHeroUpc(true);
}

void educate(city& scene, Random& random) {
    PlayerClass& player = scene.player();
    HeroObject& hero = player.hero();
    // One share is left to spend by hand.
    hero.spentPoints.fill(potentialBudget(hero) / (attribute::kCount + 1));
    scene.game().resealCharacter();

    std::vector<int> castable;
    for (const SkillPtr& skill : player.learnedSkills) {
        const SkillObjectOpen& definition = *player.skillOpens.find(skill->skillId);
        // A locked skill that the hero may learn is opened at level 0 four times in five; the loop
        // below may then raise it.
        if (skill->level == SkillObject::kLocked && canLearnSkill(hero, definition) && random.chance(80)) {
            skill->level = 0;
            scene.game().reseal(*skill);
        }
        // Up to 10 points go into a skill, and checkCountSkill is asked before each one, so the
        // raising stops at the first refusal. Sealing after each point means that the next check
        // never sees a skill changed since its last seal.
        for (int points = 1 + random.below(10); points > 0 && checkCountSkill(player, *skill, definition); --points) {
            ++skill->level;
            scene.game().reseal(*skill);
        }
        const bool isCast = isAttack(definition.skillType) || definition.skillType == SkillType::Buff;
        if (skill->level > 0 && isCast) castable.push_back(skill->skillId);
    }
    scene.updateHeroUpc(true);
    // Button 0 is left as it is. A skill leaves the choices once assigned, so none sits on two
    // buttons, and the loop ends when either buttons or skills run out.
    for (std::size_t button = 1; button < ControlSkillPlay::kButtons && !castable.empty(); ++button) {
        const int skillId = anyOf(castable, random);
        std::erase(castable, skillId);
        scene.ring().assign(button, skillId);
    }
}

void dress(city& scene, Random& random) {
    PlayerClass& player = scene.player();
    player.wornItems.clear();
    for (const auto& [place, kind] : kSlots) {
        const std::vector<const ItemObjectOpen*> choices = itemsOfKind(player, kind);
        for (int tries = 0; tries < kTriesForASlot; ++tries) {
            const ItemObjectOpen& definition = *anyOf(choices, random);
            const ItemPtr item = makeItem(scene, definition, random);
            // The test takes the item as well as its definition, so each try draws both anew. A
            // refused item is simply let go.
            if (!checkValid(player.hero(), definition, *item)) continue;
            item->itemLocation = Location::WornByHero;
            item->cell = place;
            scene.game().reseal(*item);
            player.wornItems.push_back(item);
            break;
        }
    }
    scene.updateHeroUpc(true);
    scene.updatePetUpc();
    dressHero(scene);
}

// Clearing comes first, to make room for the newcomers. Fewer than twelve may arrive, since stow
// drops what does not fit.
void restock(city& scene, Random& random) {
    discard(scene.player(), [&random] { return random.chance(50); });
    for (int i = 0; i < kItemsOfARestock; ++i) stow(scene, makeItem(scene, anyItem(scene.player(), random), random));
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

// Items are stowed in the order given, so the first ones get their cells first when room is short.
// The objects are the caller's own, which lets the caller follow where each one goes.
void repack(city& scene, const ItemList& items) {
    discard(scene.player(), [] { return true; });
    for (const ItemPtr& item : items) stow(scene, item);
    scene.actionDelegate(Action::RefreshRing, RingPart::Consumables);
}

}  // namespace velor
