/*
 * Keeps the items that lie on the map, each with its sprite and name label, in a list from oldest
 * to newest. A new item gets a resting place near the given point, a label lifted clear of the
 * others, and a bounce. It goes when a tap cashes or stows it, when the timer runs out on it, or
 * when a full list needs room. One timer serves the whole list and works on its front.
 */
#include "world/loot/drops.h"

#include <algorithm>
#include <string>

#include "core/action_delegate.h"
#include "core/definitions/static_checks.h"
#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/style.h"
#include "engine/nodes/label.h"
#include "engine/random.h"
#include "engine/strings.h"
#include "rules/items/excellence.h"
#include "world/loot/pick_up.h"
#include "world/map/map_points.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr float kScatter = 50;
constexpr float kRestScale = 0.6f;
constexpr float kHopScale = 0.65f;
/// A small icon is narrower than a finger, and the camera moves on while the finger is down.
constexpr Vec2 kLeastTouchBox{48, 48};
constexpr int kLeastTicksToFade = 20;
constexpr int kFadeTickSpread = 10;

// The gold pouch is tested first, as its amount is in lineValue(1) and not in `count`. A stack of
// one shows the bare name. Equipment can get both additions, the word for excellence in front and,
// say, +3 behind.
std::string captionOf(const World& world, const ItemObject& item, const ItemObjectOpen& definition) {
    if (item.itemId == item::kGoldPouch) return formatText("%s (%d)", definition.name, item.lineValue(1));
    if (isStackable(definition.kind) && item.count >= 2) return formatText("%s (x%d)", definition.name, item.count);
    if (!isEquipment(definition.kind)) return definition.name;

    std::string caption = definition.name;
    if (isExcellent(item, definition)) caption = world.text(Text::Excellent) + " " + caption;
    return item.upgradeLevel >= 1 ? formatText("%s +%d", caption, item.upgradeLevel) : caption;
}

Color colourOf(const ItemObject& item, const ItemObjectOpen& definition) {
    constexpr Color kFine{97, 255, 214};
    const int level = definition.requiredLevel;
    // Relies on the order of ItemKind: a kind after LastWearable is yellow, whatever its level or
    // excellence.
    if (definition.kind > ItemKind::LastWearable) return color::kYellow;
    if (isExcellent(item, definition) || isOneOf(level, item_level::kMaster, item_level::kRare)) return color::kGreen;
    return level == item_level::kFine ? kFine : level == item_level::kSocketed ? color::kMagenta : color::kWhite;
}

/// Where a resting drop's name lies on the map.
Rect nameOnMap(const Sprite& sprite, const Label& name, Vec2 spot) {
    // The label's box is in the sprite's own coordinates, hence the scaling. Measuring from the
    // spot, not from where the sprite is now, gives the same answer in the middle of a bounce.
    const Rect inSprite = name.boundingBox();
    const Rect resting = Rect::around(spot, sprite.size() * kRestScale);
    return {resting.origin + inSprite.origin * kRestScale, inSprite.size * kRestScale};
}

/// Two hops, a high one and a low one.
void getItemEff(const Drops::Drop& drop) {
    const auto hops = [](auto actTo) {
        constexpr float kPause = 0.03f;
        return act::sequence(actTo(0.2f, 50), act::delay(kPause), actTo(0.15f, 0), act::delay(kPause), actTo(0.1f, 20),
                             act::delay(kPause), actTo(0.05f, 0));
    };
    Sprite& sprite = *drop.sprite;
    // Ends a bounce still under way, so that two do not pull at the sprite together. The moves go
    // to fixed heights above the spot, so it still lands there.
    sprite.stopActs();
    sprite.setScale(kRestScale);
    // The move and the scaling run side by side on the same beat, 0.59 seconds in all.
    sprite.run(hops([&](float seconds, float height) { return act::moveTo(seconds, drop.spot + Vec2{0, height}); }));
    sprite.run(
        hops([](float seconds, float height) { return act::scaleTo(seconds, height > 0 ? kHopScale : kRestScale); }));
}

bool isUnder(const Drops::Drop& drop, Vec2 point) {
    return drop.sprite->boundingBox().contains(point) || Rect::around(drop.spot, kLeastTouchBox).contains(point);
}

bool cashIn(World& world, const ItemObject& pouch) {
    // A failed check or payment gives false before the hub and the chat hear of it, and the pouch
    // stays on the map.
    if (!world.game.isCharacterSealed() || !world.game.earn(WalletKind::Gold, pouch.lineValue(1))) return false;
    world.hub.actionDelegate(Action::BagItemAdded);
    world.host.chat().addItem(pouch);
    return true;
}

}  // namespace

void Drops::addItemToMap(ItemPtr item, Vec2 position) {
    const ItemObjectOpen* definition = item ? world_.player.itemOpens.find(item->itemId) : nullptr;
    if (!definition || !world_.game.isSealed(*item)) return;
    // A timer that is already running is left alone, so later items do not put off the end of the
    // oldest.
    if (drops_.empty()) armTimer();
    // Room is made before the new item is added, so the list does not grow past kMost.
    if (drops_.size() >= kMost) remove(0);

    const Vec2 spot = scatter(position, kScatter, world_.random);
    auto& sprite = world_.map.root->add<Sprite>({.at = spot, .z = depthAt(spot.y)},
                                                formatText("itemicon%d.png", definition->icon));
    auto& name = sprite.add<Label>(
        {.at = {sprite.size().x / 2, sprite.size().y + 10}, .scale = 0.8f, .color = colourOf(*item, *definition)},
        font::kText, captionOf(world_, *item, *definition));
    // Must come before push_back(), or the new label would be found to block itself.
    liftClear(sprite, name, spot);
    drops_.push_back({std::move(item), share(sprite), &name, spot});
    getItemEff(drops_.back());
}

void Drops::liftClear(const Sprite& sprite, Label& name, Vec2 spot) const {
    constexpr float kGap = 2;
    // Each raise puts the name above one blocker, and it does not come down again, so one pass for
    // each drop and a last look are enough.
    for (std::size_t tries = 0; tries <= drops_.size(); ++tries) {
        const Rect mine = nameOnMap(sprite, name, spot);
        const auto blocker = std::ranges::find_if(drops_, [&](const Drop& other) {
            return nameOnMap(*other.sprite, *other.name, other.spot).intersects(mine);
        });
        if (blocker == drops_.end()) return;
        const Rect theirs = nameOnMap(*blocker->sprite, *blocker->name, blocker->spot);
        // Turns map units into the sprite's units: an overlap of 12 raises the name by 12 / 0.6 +
        // 2 = 22.
        name.setY(name.position().y + (theirs.top() - mine.bottom()) / kRestScale + kGap);
    }
}

void Drops::updateSecondItem() {
    if (drops_.empty() || --dropTimer_ > 0) return;
    // The next oldest gets a whole wait of its own, so items at the back of a long list lie much
    // longer than one wait.
    armTimer();
    remove(0);
}

bool Drops::checkGetItem(Vec2 point) {
    const auto found = std::ranges::find_if(drops_, [&](const Drop& drop) { return isUnder(drop, point); });
    if (found == drops_.end()) return false;
    const auto index = static_cast<std::size_t>(found - drops_.begin());
    // A copy, since the list may be cleared or changed while the item is stowed. Its shared
    // pointers keep the item and the sprite alive until the end.
    const Drop drop = *found;
    const ItemObjectOpen* definition = world_.player.itemOpens.find(drop.item->itemId);
    if (!definition || !isSealed(*definition) || !world_.game.isSealed(*drop.item)) return false;

    const auto visit = world_.visit();
    const bool taken =
        definition->id == item::kGoldPouch ? cashIn(world_, *drop.item) : stowItem(world_, drop.item, *definition);
    // After a map change the index may point at nothing, so the list is left alone and the tap
    // counts as used.
    if (visit.over()) return true;
    if (taken) {
        remove(index);
    } else {
        getItemEff(drop);
    }
    return taken;
}

void Drops::remove(std::size_t index) {
    drops_[index].sprite->removeFromParent();
    drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Drops::armTimer() {
    // Gives 20 to 29 ticks, which is 10 to 14.5 seconds at two ticks a second.
    dropTimer_ = kLeastTicksToFade + world_.random.below(kFadeTickSpread);
}

}  // namespace velor
