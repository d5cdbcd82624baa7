/*
 * Makes the items of a gift, either those that its command stands for or the one it names. Each
 * item is described by a `Design` and goes through `Workshop::make`, which rolls it, writes the
 * design over the roll, seals it and puts it in the bag or on the ground. Commands with fixed
 * contents are looked up in a table; those that depend on the gift or the hero have a method of
 * their own. Two commands make nothing and instead change items that the character already has.
 */
#include "scene/gifts/gift_items.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "rules/skill_points.h"
#include "scene/city.h"
#include "scene/gifts/gift_commands.h"
#include "world/loot/pick_up.h"
#include "world/world.h"

namespace velor {
namespace {

using enum GiftCommand;
using namespace prop;
using Lines = std::vector<OptionLine>;

constexpr ItemRequest kBest{.grade = ItemRequest::kBestGrade};
constexpr int kFactions = 4;
/// A class's own book teaches the skill with this id plus the class.
constexpr int kClassBookSkills = 300;
/// In a gift's item, these stand for a book of that grade and for a recipe for the hero's class.
constexpr int kBookOfGrade90 = 90551;
constexpr int kRecipeForClass = 90851;

/// An item as it is rolled, then with this upgrade level and with its first lines replaced.
struct Design {
    int itemId;
    // Nothing here keeps the rolled level, which is not the same as asking for 0.
    std::optional<int> upgradeLevel{};
    // Written from the first line on, so a list of two leaves the third line and those after it as
    // rolled. It must not be longer than the item's own lines, as `make` copies it without a
    // check.
    Lines lines{};
    // Used for the roll itself, before anything in the design is written over it.
    ItemRequest request{};
};

struct FixedGift {
    GiftCommand command;
    Design design;
};

Design skillTalisman(int skillId) {
    return {item::kSkillTalisman,
            10,
            {{skillLine(skillId), 6}, {kMaxHp, 100}, {kMaxMp, 100}, {kAllResists, 3}, {kDamage, 5}, {kAllSkills, 1}}};
}

Design seal(int skillId) {
    return {item::kSeal,
            10,
            {{kSealElementDamage, 1000},
             {kSealPowerStrike, 1000},
             {kSealPlainDamage, 1000},
             {kSealResists, 1000},
             {skillLine(skillId), 2}}};
}

// The attribute is the one thing that varies, so `makeTrinketsAndRelics` calls this once for each
// attribute it wants.
Design trinket(int attribute) {
    return {item::kGiftTrinket,
            10,
            {{attribute, 10},
             {kDamage, 10},
             {kForceResist, 15},
             {kMaxHpPct, 5},
             {354, 10000},
             {skill::kGiftTrinketSkill, 10}}};
}

Design relic(int skillId) {
    Lines lines{{1, 10000}, {skillId, 10}};
    // Pads the list with empty lines to the full count, so that the copy in `make` also clears the
    // lines after the second. Without it the relic would keep its rolled lines there.
    lines.resize(ItemObject::kLineCount);
    return {item::kRelic, 10, lines};
}

// Sets no upgrade level and one line, so the rest of the fragment stays as it was rolled.
Design fragment(int factionMap) {
    return {item::kFactionFragment, {}, {{kFaction, factionMap}}};
}

/// The items that are the same in every gift. A command may have several.
std::vector<FixedGift> fixedGifts() {
    // clang-format off
    return {
        {Armour, {item::kGiftArmourA, 3, {{kMasterDamageA, 200}, {kHpOnKill, 6}, {kEarthDamage, 200}, {kMpOnKill, 6},
                                          {kAllSkills, 2}, {kPrecision, 10}}}},
        {TwoArmours, {item::kGiftArmourA, 3, {{kPhysicalDamage, 200}, {kPhysicalDamagePct, 100}, {160, 30},
                                              {kHpOnKill, 6}, {kMpOnKill, 6}, {kAllSkills, 2}}}},
        {TwoArmours, {item::kGiftArmourB, 3, {{kFullHealOnKill, 200}, {kPhysicalDamagePct, 100}, {kPhysicalDamage, 200},
                                              {kHpOnKill, 6}, {kAllSkills, 2}, {kPrecision, 10}}}},
        {PoisonArmour, {item::kGiftArmourC, 3, {{kMasterDamageA, 200}, {kHpOnKill, 6}, {kPoisonDamage, 200},
                                                {kMpOnKill, 6}, {kAllSkills, 2}, {kEarthDamage, 200}}}},
        {BestPlainArmour, {item::kPlainArmour, 15, {}, kBest}},
        // A pet's first line is its level; the others are its skills.
        {Pet, {item::kPet, 10, {{90, 0}, {320, 4}, {316, 4}, {312, 4}, {311, 3}, {315, 3}}}},
        {SkillTalismanA, skillTalisman(skill::kFirstSealSkill)},
        {SkillTalismanB, skillTalisman(skill::kFirstSealSkill + 2)},
        {Talismans, {item::kOptionTalisman, 10, {{kPowerStrikeDamage, 29}, {kPowerStrikeChance, 49}, {kReflectGuard, 14},
                                                 {skillLine(10), 1}, {skillLine(13), 1}, {skillLine(302), 1}}}},
        {Talismans, {item::kSectToken, 10, {{skillLine(235), 1}, {skillLine(10), 3}, {skillLine(236), 1},
                                            {skillLine(13), 3}, {skillLine(302), 3}, {skillLine(237), 1}}}},
        {Talismans, {item::kVitalCharm, 10, {{kMaxHpPct, 18}, {kMaxMpPct, 18}, {kMaxStaminaPct, 18},
                                             {skillLine(10), 3}, {kDamagePct, 3}, {skillLine(302), 3}}}},
        {OptionTalisman, {item::kOptionTalisman, 10, {{kPowerStrikeChance, 49}, {kPowerStrikeDamage, 29},
                                                      {skillLine(14), 1}, {skillLine(13), 1}, {skillLine(211), 1},
                                                      {skillLine(14), 1}}}},
        {BareTalisman, {item::kOptionTalisman, 15}},
        {SealA, seal(skill::kFirstSealSkill)},
        {SealB, seal(skill::kFirstSealSkill + 2)},
        {Fragments, fragment(111)}, {Fragments, fragment(112)}, {Fragments, fragment(113)}, {Fragments, fragment(114)},
        {EventTrinket, {item::kEventTrinket, {}, {{kAllResists, 3}, {kHpRegen, 5}, {kMpRegen, 5}, {kMaxHp, 30},
                                                  {skillLine(315), 3}}, kBest}},
        {SkillCharm, {item::kSkillCharm, {}, {}, kBest}},
    };
    // clang-format on
}

// Sets the value of matching lines to exactly 5 and adds no line. It does not seal, so it must run
// before a seal is taken: `raiseSetLines` seals after it, and `makeWholeSet` passes it to `make`,
// which does the same.
void raiseKillLines(ItemObject& item) {
    constexpr int kThirdKillLine = 184;
    for (OptionLine& line : item.lines) {
        if (isOneOf(line.code, kHpOnKill, kMpOnKill, kThirdKillLine)) line.value = 5;
    }
}

// Lives for a single call and keeps references to the screen and the gift, so it must not outlast
// either.
class Workshop {
public:
    Workshop(city& screen, const Gift& gift)
        : screen_(screen), game_(screen.game()), player_(screen.player()), gift_(gift) {}

    bool run() {
        // Goes through the whole table instead of stopping at the first match, because a command
        // can have several entries: Talismans makes three items and Fragments four.
        for (const FixedGift& fixed : fixedGifts()) {
            if (fixed.command == gift_.command()) make(fixed.design);
        }
        const int money = gift_.money;
        switch (gift_.command()) {
            case RaisePets: raisePets(); break;
            case RaiseSetLines: raiseSetLines(); break;
            case ClassBook:
            // For a class with number 3 the book teaches skill 303. These two commands are the
            // ones that pass on the result of `make`, so the gift ends with false if the book
            // cannot be made; the others answer true either way.
            case ClassBookToo: return make({item::kSkillBook, {}, {{kReference, raw(heroClass()) + kClassBookSkills}}});
            case Level150Books: makeLevel150Books(); break;
            case Manual: makeManual(); break;
            case TrinketsAndRelics: makeTrinketsAndRelics(); break;
            case WholeSet: makeWholeSet(); break;
            case Mount: makeMount(); break;
            case Decree: makeDecree(); break;
            case SetBox: make({item::kSetBox, {}, {}, {.extra = gift_.roll, .grade = money}}); break;
            case SetStone: make({item::kSetStone, {}, {}, {.extra = gift_.roll, .grade = money}}); break;
            // The sum goes into the value of the first line, with the pouch's own item id as the
            // line's code.
            case GoldPouch: make({item::kGoldPouch, {}, {{item::kGoldPouch, money}}}); break;
            case SkilledFragment: makeSkilledFragment(); break;
            // The money is taken as an item id, and one without a definition makes nothing. The
            // mark is set in the last step before the seal, so the seal is taken with it in place.
            case FreeItem: make({money, {}, {}, kBest}, [](ItemObject& item) { item.noRequirements = true; }); break;
            case SkillVolumes: makeSkillVolumes(); break;
            default: break;
        }
        return true;
    }

    /// The code is spent by the time the gift arrives, so an item that finds no room in the bag falls at the hero's
    /// feet, as loot does, rather than being lost.
    bool make(const Design& design, const std::function<void(ItemObject&)>& finish = {}) {
        // Some gifts name their item themselves, and the server's may be one that these data lack.
        if (!player_.itemOpens.contains(design.itemId)) return false;
        World& world = screen_.world();
        // Also tells where the item belongs, which decides below between telling the bag and
        // dropping it on the map.
        const auto [item, inBag] = newItemForBagOrGround(world, design.itemId, design.request);
        if (!item) return false;
        item->upgradeLevel = design.upgradeLevel.value_or(item->upgradeLevel);
        std::ranges::copy(design.lines, item->lines.begin());
        // Runs after the design's lines, so it can read the rolled values and reach lines that a
        // list from the first line on could not set alone. It must stay before the seal, or its
        // changes would not be covered.
        if (finish) finish(*item);
        game_.reseal(*item);
        if (inBag) {
            screen_.actionDelegate(Action::BagItemAdded, item->idrd);
        } else {
            world.drops.addItemToMap(item, world.map.heroActor->position());
        }
        return true;
    }

private:
    HeroClass heroClass() const { return player_.hero().heroClass; }
    // Both ends count, so 1 and 4 name a faction, while 0, the amount of a gift without money,
    // does not.
    bool namesFaction() const { return isBetween(gift_.money, 1, kFactions); }

    void raisePets() {
        const auto raise = [this](ItemObject& pet) {
            // A pet keeps its level in the code of its first line, not in the value, and lines are
            // counted from 1 here.
            pet.lineCode(1) = 30;
            game_.reseal(pet);
        };
        const auto isPet = [](const ItemPtr& item) { return item->itemId == item::kPet; };
        // Only the first worn pet is looked for, whereas the bag is searched to its end.
        if (const auto worn = std::ranges::find_if(player_.wornItems, isPet); worn != player_.wornItems.end())
            raise(**worn);
        for (const ItemPtr& item : player_.bagItems) {
            if (isPet(item)) raise(*item);
        }
    }

    void raiseSetLines() {
        for (const ItemList* list : {&player_.wornItems, &player_.bagItems}) {
            for (const ItemPtr& item : *list) {
                const ItemObjectOpen* definition = player_.itemOpens.find(item->itemId);
                if (!definition) continue;
                // Lets through the pieces of a set and, even without a set, the kinds from `Charm`
                // to `LastCharm`. Anything else is left as it is, seal included.
                if (definition->setId == 0 && !isBetween(definition->kind, ItemKind::Charm, ItemKind::LastCharm))
                    continue;
                for (OptionLine& line : item->lines) {
                    // The value becomes exactly 3, whatever it was.
                    if (isSkillLine(line.code)) line.value = 3;
                }
                raiseKillLines(*item);
                game_.reseal(*item);
            }
        }
    }

    void makeLevel150Books() {
        for (const SkillObjectOpen& skill : player_.skillOpens) {
            // Makes one book for each skill that fits, so the hero may get several from one gift.
            if (skill.requiredLevel != kFirstTierSkillLevel || !class_code::belongsTo(skill.classCode, heroClass())) {
                continue;
            }
            // Only the value is replaced, and the line's code stays as rolled. Holding the skill
            // by reference is sound because `make` runs the step before it returns.
            make({item::kSkillBook}, [&skill](ItemObject& book) { book.lineValue(1) = skill.id; });
        }
    }

    void makeManual() {
        // With money at 2 the second line gets the skill `kFactionStorm` + 1 with value 20.
        // Outside 1 to 4 the list is empty, and the rolled lines stay.
        const Lines lines =
            namesFaction() ? Lines{{kCompanionMark, 0}, {skill::kFactionStorm - 1 + gift_.money, 20}} : Lines{};
        // The fourth line is set on its own, because a list reaching that far would also replace
        // the third.
        make({item::kManual, 10, lines}, [](ItemObject& manual) { manual.line(4) = {kAllSkills, 1}; });
    }

    void makeTrinketsAndRelics() {
        make(trinket(kStrength));
        make(trinket(kEnergy));
        // A Knight gets a third trinket, and so five items in all; the other classes get four.
        if (heroClass() == HeroClass::Knight) make(trinket(kAgility));
        make(relic(skill::kFirstRelicSkill));
        make(relic(skill::kSecondRelicSkill));
    }

    void makeWholeSet() {
        for (const ItemObjectOpen& piece : player_.itemOpens) {
            // The test against 0 matters for a gift without money: items outside a set have 0
            // there too, and each of them would be handed out.
            if (piece.setId != 0 && piece.setId == gift_.money) make({piece.id}, raiseKillLines);
        }
    }

    void makeMount() {
        constexpr int kCompanionKind = 72;
        make({item::kMount, {}, {}, kBest}, [this](ItemObject& mount) {
            // Written by number, so the eleven lines before these keep their roll.
            mount.line(12) = {kCompanionKind, gift_.money};
            mount.line(13) = {skill::kMountPhysical, 10};
        });
    }

    void makeDecree() {
        make({item::kDecree, 10}, [](ItemObject& decree) {
            // Turns each rolled value into the line's code: a line rolled as code 5 with value 42
            // becomes code 42 with value 1000. The old value is read before the line is
            // overwritten.
            for (int number = 1; number <= 6; ++number) decree.line(number) = {decree.lineValue(number), 1000};
            decree.line(7) = {};
        });
    }

    void makeSkilledFragment() {
        // Money at 3 gives the skill `kFirstFragmentSkill` + 2; an amount that names no faction
        // gives the unaligned one.
        const int skillId = namesFaction() ? skill::kFirstFragmentSkill - 1 + gift_.money : skill::kUnalignedFragment;
        // The two empty entries wipe the first two rolled lines, so the fragment carries no
        // faction in its first line, unlike those from `fragment`.
        make({item::kFactionFragment, 10, {{}, {}, {kDamage, 5}, {skillLine(skillId), 3}}});
    }

    void makeSkillVolumes() {
        for (int volume = 1; volume <= 5; ++volume) {
            // The volume's number is the value of its first line, so the five books differ by it.
            // The codes of both lines stay as rolled.
            make({item::kSkillVolume, {}, {}, kBest}, [volume](ItemObject& book) {
                book.lineValue(1) = volume;
                book.lineValue(4) = 332;
            });
        }
    }

    city& screen_;
    GameplayDelegate& game_;
    PlayerClass& player_;
    const Gift& gift_;
};

}  // namespace

bool runItemCommand(city& screen, const Gift& gift) {
    return Workshop(screen, gift).run();
}

void grantGiftItem(city& screen, const Gift& gift) {
    // Looks at the gift's item and not at its command. The two special numbers are exchanged for a
    // real item with a request that steers the roll, and any other number is used as it is.
    Design design{gift.item};
    if (gift.item == kBookOfGrade90) design = {item::kSkillBook, {}, {}, {.extra = 90}};
    if (gift.item == kRecipeForClass)
        design = {item::kRecipe, {}, {}, {.extra = raw(screen.player().hero().heroClass)}};
    // The result is not passed on: for an item id without a definition, nothing is made and the
    // caller is not told.
    Workshop(screen, gift).make(design);
}

}  // namespace velor
