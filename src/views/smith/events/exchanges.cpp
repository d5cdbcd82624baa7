/*
 * Sets the price of each exchange and makes its reward. termsOf gives the gold and the
 * ingredients, and areMet compares them with what has been placed by item id and count alone.
 * Whether the placed items also fit together, such as volumes of one grade, is decided later by
 * makeExchangeProduct through a short-lived Maker. Its methods end in make, which looks for room,
 * generates the item, lets the caller adjust it and seals it. Charging and filling the bag are
 * left to the caller.
 */
#include "views/smith/events/exchanges.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/ids/items.h"
#include "core/ids/properties.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/bag_grid.h"
#include "rules/dice.h"
#include "rules/items/item_generator.h"
#include "rules/items/item_tables.h"
#include "rules/tallies.h"
#include "save/check_values.h"

namespace velor {
namespace {

using namespace item;

constexpr int kCost = 5000;
constexpr int kDecreeCost = 1'000'000;
constexpr std::size_t kCharmsPerMap = 3;
constexpr int kVolumes = 5;
constexpr int kDecreeTaskLine = 7;

/// The last entry is in the last draw only.
constexpr std::array kDrawPrizes{kTreasureMap,      kForgeStone,       kSureStone,       kRiskyStone,
                                 kLineStone,        kSkillReset,       kPointReset,      kMasterSkillReset,
                                 kRebirthMaterial1, kRebirthMaterial2, kRebirthMaterial3};

// Starts from the whole range of charms and takes random ones out until three are left, so the
// three are always different. From a range of ten, seven would be taken.
std::vector<Ingredient> drawCharms(const Dice& dice) {
    std::vector<Ingredient> charms;
    for (int id = kFirstCharm; id <= kLastCharm; ++id) charms.push_back({id});
    while (charms.size() > kCharmsPerMap) dice.take(charms);
    return charms;
}

// An entry without a count asks for one. Both books ask for five volumes by number only, so five
// copies of the same volume meet the terms and are refused later by missingVolume.
std::vector<Ingredient> ingredientsOf(Exchange exchange, const PlayerClass& player, Random& random) {
    switch (exchange) {
        case Exchange::Decree: return {{kVitalCharm}, {kSeal}, {kForgeStone}, {kSureStone}};
        case Exchange::TreasureMap: return drawCharms(Dice(random));
        case Exchange::EventDraw: return {{kEventToken1}, {kEventToken2}, {kEventToken3}};
        case Exchange::Book120: return {{kSkillVolume, kVolumes}, {kSetBox}, {kPortableChest}};
        case Exchange::Book150: return {{kSkillVolume, kVolumes}, {kSetBox}, {kPortableChest}, {kSkillCharm}};
        case Exchange::GoldenBox: return {{kSetBox}};
        case Exchange::Collector: return {{player.campaignNodeId}};
    }
    return {};
}

/// What a skill volume says of itself.
struct Volume {
    int number;
    int grade;
    int skill;
};

/// One exchange being made.
class Maker {
public:
    Maker(const ItemList& handedIn, PlayerClass& player, Random& random)
        : handedIn_(handedIn), player_(player), dice_(random) {}

    ExchangeOutcome decree() const {
        // Fills both halves of the task line: one roll chooses its code, another its value. It
        // runs inside make, before the item is sealed.
        const auto setTask = [this](ItemObject& made) {
            made.lineCode(kDecreeTaskLine) = dice_.percentile() < 50 ? prop::kBountiesLeft : prop::kHandInsLeft;
            made.lineValue(kDecreeTaskLine) = dice_.between(3, 9);
        };
        const ItemPtr decree = make(kDecree, {}, setTask).product;
        if (!decree) return {};
        return {decree, formatText("%s 1 [%s]", player_.getText(Text::Receive), itemName(player_, kDecree))};
    }

    ExchangeOutcome treasureMap() const {
        return make(kTreasureMap, {}, [this](ItemObject& map) {
            const WorldObject* node = player_.worldObjects.pick(dice_.random());
            if (node) map.line(1) = {prop::kReference, node->id};
        });
    }

    ExchangeOutcome eventDraw() const {
        return make(drawEventPrize(player_.currentChar->eventDrawCount, dice_.random()));
    }

    ExchangeOutcome book120() const {
        constexpr int kGrade = 120;
        const std::vector<Volume> set = volumes();
        // A volume with grade 0 passes as one of grade 120. book150 makes no such allowance.
        if (!std::ranges::all_of(set, [](Volume v) { return v.grade == kGrade || v.grade == 0; }))
            return wrongGrade(kGrade);
        if (const auto refusal = missingVolume(set)) return *refusal;
        return make(kSkillBook, {}, [this](ItemObject& book) {
            // The book's skill follows from the hero's class and not from the volumes: class
            // number 3 gets kLevel120Base + 3.
            book.line(1) = {prop::kReference, skill::kLevel120Base + raw(player_.hero().heroClass)};
        });
    }

    ExchangeOutcome book150() const {
        constexpr int kGrade = 150;
        const std::vector<Volume> set = volumes();
        if (!std::ranges::all_of(set, [](Volume v) { return v.grade == kGrade; })) return wrongGrade(kGrade);
        int taught = 0;
        // The volumes must all teach one skill, which the book then takes over. Skills 31, 31 and
        // 40 are refused at the third volume.
        for (const Volume& volume : set) {
            if (taught == 0) taught = volume.skill;
            if (volume.skill != taught)
                return refuse(formatText("Các sách [%s] không cùng loại kỹ năng", volumeName()));
        }
        if (const auto refusal = missingVolume(set)) return *refusal;
        return make(kSkillBook, {}, [taught](ItemObject& book) { book.lineValue(1) = taught; });
    }

    ExchangeOutcome goldenBox() const {
        // Guards the call of front() below, which is undefined on an empty list.
        if (handedIn_.empty()) return {};
        const ItemObject& box = *handedIn_.front();
        const int contentId = box.lineValue(kContentIdLine);
        const int grade = box.lineValue(kContentGradeLine);
        ExchangeOutcome outcome = make(contentId, {.grade = grade}, [&](ItemObject& content) {
            // The content is free of requirements if either the box or the generated item is, so
            // the box can add this trait but never remove it.
            content.noRequirements |= box.noRequirements;
            // Below the best grade the content takes over what the box holds. At the best grade it
            // keeps what the generator gave it for that grade.
            if (grade < ItemRequest::kBestGrade) copyBoxContent(box, content);
        });
        // Set only on success, so that a refusal from make, such as a full bag, keeps its own
        // message.
        if (outcome.product) {
            outcome.message = formatText("%s 1 %s", player_.getText(Text::Receive), itemName(player_, contentId));
        }
        return outcome;
    }

    ExchangeOutcome collector() const {
        ExchangeOutcome outcome = make(kEventTrinket);
        if (outcome.product) {
            outcome.message =
                formatText("%s 1 [%s]", player_.getText(Text::Received), itemName(player_, kEventTrinket));
        }
        return outcome;
    }

private:
    static ExchangeOutcome refuse(std::string message) { return {nullptr, std::move(message)}; }

    /// Makes the item if the bag has room for it, and has `finish` change it before it is sealed for good.
    template <class Finish>
    ExchangeOutcome make(int itemId, ItemRequest request, Finish finish) const {
        const ItemObjectOpen* definition = player_.itemOpens.find(itemId);
        if (definition && getBox(player_, *definition) == bag::kNoRoom) return refuse(player_.getText(Text::BagFull));
        // Keeps the new item out of the bag, because the caller has yet to charge for it and may
        // still drop it.
        request.noBag = true;
        const ItemPtr product = newItem(player_, dice_.random(), itemId, request);
        if (!product) return {};
        // Must run before the reseal, or the seal would not match the lines that it writes.
        finish(*product);
        reseal(*product, *player_.currentChar);
        return {product, ""};
    }

    ExchangeOutcome make(int itemId) const {
        return make(itemId, {}, [](ItemObject&) {});
    }

    std::string_view volumeName() const { return itemName(player_, kSkillVolume); }

    std::vector<Volume> volumes() const {
        std::vector<Volume> set;
        // The handed-in list also holds the other ingredients, such as the set box, whose lines
        // mean something else; only volumes are read.
        for (const ItemPtr& item : handedIn_) {
            if (item->itemId != kSkillVolume) continue;
            set.push_back({.number = item->lineValue(1), .grade = item->lineValue(3), .skill = item->lineValue(4)});
        }
        return set;
    }

    ExchangeOutcome wrongGrade(int grade) const {
        return refuse(formatText("Có quyển [%s] không đúng %s %d", volumeName(), player_.getText(Text::Skill), grade));
    }

    /// The volumes are named after the five elements.
    std::optional<ExchangeOutcome> missingVolume(const std::vector<Volume>& set) const {
        // Looks for each number from 1 to 5 and names the first that is absent: 1, 2, 2, 4, 5 is
        // refused for 3, with the text SocketFamily1 + 2. As the terms allow exactly five volumes,
        // a complete set has no duplicates.
        for (int number = 1; number <= kVolumes; ++number) {
            if (std::ranges::find(set, number, &Volume::number) != set.end()) continue;
            return refuse(
                formatText("Thiếu [%s] %s", volumeName(), player_.getText(Text::SocketFamily1 + (number - 1))));
        }
        return std::nullopt;
    }

    const ItemList& handedIn_;
    PlayerClass& player_;
    Dice dice_;
};

}  // namespace

bool ExchangeTerms::takes(int itemId) const {
    return std::ranges::find(ingredients, itemId, &Ingredient::itemId) != ingredients.end();
}

bool ExchangeTerms::areMet(const ItemList& placed, const CharObject& character) const {
    if (character.gold < cost) return false;
    // The limit holds for this exchange only. It keeps drawsMade below kEventDraws when a prize is
    // drawn.
    if (eventMode == Exchange::EventDraw && character.eventDrawCount >= kEventDraws) return false;
    return std::ranges::all_of(ingredients,
                               [&](Ingredient wanted) { return countPlaced(placed, wanted.itemId) == wanted.count; });
}

ExchangeTerms termsOf(Exchange exchange, const PlayerClass& player, Random& random) {
    return {exchange, exchange == Exchange::Decree ? kDecreeCost : kCost, ingredientsOf(exchange, player, random)};
}

int countPlaced(const ItemList& placed, int itemId) {
    return static_cast<int>(std::ranges::count(placed, itemId, &ItemObject::itemId));
}

int drawEventPrize(int drawsMade, Random& random) {
    const Dice dice(random);
    // The first two draws, with 0 and 1 made before, give a skill book. This return also keeps 0
    // away from the test for multiples of five below.
    if (drawsMade < 2) return kSkillBook;
    // Draws that follow 5, 10 and so on earlier ones are sure to give a map, and the roll is
    // skipped for them. Any other has a chance of 0.1.
    if (drawsMade % 5 == 0 || dice.happens(0.1f)) return kTreasureMap;
    const bool isLast = drawsMade >= kEventDraws - 1;
    // Picks from the first ten of the eleven prizes, or from all eleven when this is the last
    // draw.
    return dice.pick(std::span(kDrawPrizes).first(kDrawPrizes.size() - (isLast ? 0 : 1)));
}

ExchangeOutcome makeExchangeProduct(Exchange exchange, const ItemList& handedIn, PlayerClass& player, Random& random) {
    const Maker maker(handedIn, player, random);
    switch (exchange) {
        case Exchange::Decree: return maker.decree();
        case Exchange::TreasureMap: return maker.treasureMap();
        case Exchange::EventDraw: return maker.eventDraw();
        case Exchange::Book120: return maker.book120();
        case Exchange::Book150: return maker.book150();
        case Exchange::GoldenBox: return maker.goldenBox();
        case Exchange::Collector: return maker.collector();
    }
    return {};
}

}  // namespace velor
