// Punching soul holes, taking the gems out of them, and grafting gems into higher ones.
#include "rules/bonuses/souls.h"

#include "core/player_class.h"
#include "rules/bag_grid.h"
#include "views/inventory/joining.h"
#include "views/smith/recipes/families.h"

namespace velor {
namespace {

using namespace item;

// Works on soul gems and on the soul holes of gear, where the kinds from ItemKind::Weapon to
// ItemKind::Trousers in enum order qualify. The holes of an item are packed into its soulCode:
// soulSlots unpacks them, soulCodeOf packs them again, and a slot is 0 without a hole,
// kOpenSoulHole when punched and empty, or filled. PunchSoulHole opens the first slot that is 0,
// and RemoveSouls turns filled slots back into open ones and hands out the gems. GraftSouls does
// not touch gear; it trades three equal gems for one that is a level higher.
bool takesSouls(const Piece& piece) {
    return isBetween(piece.kind(), ItemKind::Weapon, ItemKind::Trousers);
}

class GraftSouls : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override { return inLanguage("Ghép linh hồn cao hơn", "Match higher souls"); }
    std::string caption() const override { return inLanguage("Ghép", "Upgrade"); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        // The first gem fixes the id, and after that only gems of the same id are taken.
        return isMain(piece) && (!main || piece.is(main->id()));
    }
    bool isMain(const Piece& piece) const override { return piece.kind() == ItemKind::SoulGem; }
    bool prefersFirst() const override { return true; }

    Quote askForMain() const override {
        Quote quote = Quote::refusal(inLanguage("Đặt viên linh hồn vào", "Put your soul into"));
        quote.note = QuoteRow::unmet(inLanguage("(Ví dụ: Nước, lửa, sét...)", "(Ex: Water, Fire, Lightning...)"));
        return quote;
    }

    Quote check(const Anvil& anvil) const override {
        constexpr int kHighestLevel = 15;
        constexpr int kGemsNeeded = 3;
        constexpr int kCostPerSquaredLevel = 200'000;
        const Piece& gem = *anvil.main;
        const int level = gem.definition.requiredLevel;
        // Level 15 is the top. The test also keeps the price in range: the dearest graft is from
        // level 14, at 14 * 14 * 200,000 = 39,200,000, which fits an int.
        if (level >= kHighestLevel) {
            return Quote::objection(gem.name(), inLanguage("Linh hồn cấp cao nhất không thể ghép",
                                                           "The highest level soul cannot be grafted"));
        }

        // The price grows with the square of the level: level 3 costs 3 * 3 * 200,000 = 1,800,000.
        Quote quote = Quote::offer(gem.name(), kCertain, level * level * kCostPerSquaredLevel,
                                   {needExactly(gem.name(), anvil.count(gem.id()), kGemsNeeded)});
        // The gem to be received is looked up and named only once exactly three are there.
        if (!quote.isMet()) return quote;
        const ItemObjectOpen* next = nextOf(gem);
        quote.note = next ? QuoteRow::met(say("%s 1 [%s]", Text::Receive, next->name))
                          : QuoteRow::unmet(inLanguage("Vật phẩm không thể ghép", "Item cannot be paired"));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        // The quote does not carry the next gem, so it is searched for again by the same rule.
        const ItemObjectOpen* next = nextOf(*anvil.main);
        if (!next) return Handiwork::abandoned(say(inLanguage("Ghép linh hồn %s", "Soul grafting %s"), Text::Craft));
        const std::string message =
            say(inLanguage("Ghép linh hồn %s %s", "Soul grafting %s %s"), Text::Craft, next->name);
        const ItemPtr gem = make(next->id);
        // make can come back empty. The work is then abandoned instead of replacing the gems with
        // nothing.
        return gem ? Handiwork::replacedBy(gem, message) : Handiwork::abandoned(message);
    }

private:
    // Finds the first soul gem in the player's item table whose level is exactly one higher; among
    // several, table order decides. Null when there is none. The pointer leads into that table, so
    // it must not outlive it.
    const ItemObjectOpen* nextOf(const Piece& gem) const {
        for (const ItemObjectOpen& other : player().itemOpens) {
            if (other.kind == ItemKind::SoulGem && other.requiredLevel == gem.definition.requiredLevel + 1)
                return &other;
        }
        return nullptr;
    }
};

class RemoveSouls : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override {
        return inLanguage("Tách linh hồn khỏi trang bị", "Separating souls from equipment");
    }
    std::string caption() const override { return inLanguage("Tách", "Split"); }
    bool accepts(const Piece& piece, const Piece* main) const override { return isMain(piece) && !main; }
    bool isMain(const Piece& piece) const override { return takesSouls(piece); }
    Quote askForMain() const override {
        return Quote::refusal(inLanguage("Đặt trang bị đã khảm linh hồn", "Place equipment with soul inlaid"));
    }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 20'000'000;
        std::string gems;
        for (const int gem : activeSoulGems(anvil.main->item.soulCode)) {
            // Empty slots come as 0 and are skipped. Testing gems.empty() puts the comma before
            // each name but the first, as in "1 A, 1 B".
            if (gem != 0) gems += say(gems.empty() ? "1 %s" : ", 1 %s", nameOf(gem));
        }
        // Open holes alone are not enough: without a gem there is nothing to take out.
        if (gems.empty()) {
            return Quote::objection(anvil.main->name(),
                                    inLanguage("Trang bị không có linh hồn", "Equipment without a soul"));
        }
        Quote quote = Quote::offer(anvil.main->name(), kCertain, kCost);
        quote.note = QuoteRow::met(words(Text::Receive, gems));
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        ItemObject item = anvil.main->item;
        // Counts punched holes, filled or open. Gear with three holes and a single gem therefore
        // asks for three free cells.
        const auto holes = std::ranges::count_if(soulSlots(item.soulCode), [](int slot) { return slot != 0; });
        if (freeBagCells(player()) < holes) return Handiwork::abandoned(say("%s: %d", Text::FreeCellsNeeded, holes));

        SoulSlots emptied{};
        // The holes are kept, open and moved to the front: two holes give open, open, 0.
        // PunchSoulHole searches for the first 0, so it finds the third slot next.
        std::fill_n(emptied.begin(), holes, kOpenSoulHole);
        item.soulCode = soulCodeOf(emptied);
        Handiwork work =
            Handiwork::changedTo(item, inLanguage("Tách linh hồn thành công", "Separating soul gems successfully"));
        // Reads the code of the main piece, because the one in item has already been overwritten
        // with empty holes.
        for (const int gem : activeSoulGems(anvil.main->item.soulCode)) {
            // emplace_back returns the new element, so a gem that could not be made is noticed at
            // once. The whole work is then dropped, with the gems made so far, and the gear keeps
            // its souls.
            if (gem != 0 && !work.forBag.emplace_back(make(gem))) return Handiwork::abandoned();
        }
        return work;
    }
};

class PunchSoulHole : public Recipe {
public:
    using Recipe::Recipe;

    std::string title() const override {
        return inLanguage("Đục lỗ linh hồn cho trang bị", "Soul punching for equipment");
    }
    std::string caption() const override { return inLanguage("Đục lỗ", "Punch"); }
    bool accepts(const Piece& piece, const Piece* main) const override {
        return (isMain(piece) && !main) || piece.is(kForgeStone, kDrill);
    }
    bool isMain(const Piece& piece) const override { return takesSouls(piece); }
    Quote askForMain() const override {
        return Quote::refusal(inLanguage("Đặt trang bị cần đục lỗ linh hồn", "Place equipment that requires punching"));
    }

    Quote check(const Anvil& anvil) const override {
        constexpr int kCost = 2'000'000;
        const std::size_t hole = nextHole(anvil.main->item);
        // Must come before kHoles is indexed: with three holes punched the index is 3, one past
        // the last row.
        if (hole == std::size(kHoles)) {
            return Quote::objection(anvil.main->name(), inLanguage("Trang bị đã đục tối đa 3 linh hồn",
                                                                   "Equipment has chiseled up to 3 souls"));
        }

        Quote quote = Quote::offer(anvil.main->name(), kCertain, kCost);
        std::string note = inLanguage("Đục lỗ linh hồn. Tiêu hao", "Punch a soul hole. Consumption");
        // Adds one material to both the note and the list. The text has to come first, since an
        // empty list is what tells it to leave out the comma.
        const auto require = [&](int itemId, int needed) {
            note += say(quote.materials.empty() ? " %d %s" : ", %d %s", needed, nameOf(itemId));
            quote.materials.push_back(needExactly(nameOf(itemId), anvil.count(itemId), needed));
        };
        // The first hole needs no drill, so it gets neither a row nor a mention of one.
        if (kHoles[hole].drills > 0) require(kDrill, kHoles[hole].drills);
        require(kForgeStone, kHoles[hole].forgeStones);
        if (quote.isMet()) quote.note = QuoteRow::met(note);
        return quote;
    }

    Handiwork succeed(const Anvil& anvil, const Quote&) const override {
        ItemObject item = anvil.main->item;
        SoulSlots slots = soulSlots(item.soulCode);
        // The index is not tested here. It stays within the slots because check refuses gear that
        // has all its holes.
        slots[nextHole(item)] = kOpenSoulHole;
        item.soulCode = soulCodeOf(slots);
        return Handiwork::changedTo(
            item, inLanguage("Đục lỗ linh hồn thành công", "The soul hole punch on the item was successful"));
    }

private:
    struct Needs {
        int drills;
        int forgeStones;
    };
    // One row per hole, in punching order: the first takes 1 forge stone, the second 1 drill and 3
    // stones, the third 1 drill and 5 stones. The length of the table is also the limit on holes.
    static constexpr Needs kHoles[]{{0, 1}, {1, 3}, {1, 5}};

    /// From 0; one past the last when all are there.
    static std::size_t nextHole(const ItemObject& item) {
        const SoulSlots slots = soulSlots(item.soulCode);
        // If no slot is 0, find returns the end, and the difference is the number of slots.
        return static_cast<std::size_t>(std::ranges::find(slots, 0) - slots.begin());
    }
};

}  // namespace

// Null for any mode outside these three.
RecipePtr soulRecipe(SmithMode mode, const Recipe::Tools& tools) {
    switch (mode) {
        case SmithMode::GraftSouls: return std::make_unique<GraftSouls>(tools);
        case SmithMode::RemoveSouls: return std::make_unique<RemoveSouls>(tools);
        case SmithMode::PunchSoulHole: return std::make_unique<PunchSoulHole>(tools);
        default: return nullptr;
    }
}

}  // namespace velor
