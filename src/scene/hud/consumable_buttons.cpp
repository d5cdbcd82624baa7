/*
 * Fills three buttons with the best consumables in the bag and uses them on a press or for
 * auto-play. A refresh picks an item for each button and stores its id and count on the button; a
 * later use starts from that id and looks up a stack in the bag. After each use the counts are
 * taken again, and a button whose item has run out moves on to its next choice.
 */
#include "scene/hud/consumable_buttons.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "scene/hud/ring_button.h"
#include "scene/input/item_drag.h"
#include "world/world.h"

namespace velor {
namespace {

using namespace item;

constexpr float kPulseSeconds = 0.25f;
constexpr Color kBackdropColor{40, 34, 52};

/// What each button may hold, the best first.
constexpr std::array kHealing{kLargeHpPotion, kSmallHpPotion, kLargeMixedPotion, kSmallMixedPotion};
constexpr std::array kMana{kLargeMpPotion, kSmallMpPotion, kLargeMixedPotion, kSmallMixedPotion};
constexpr std::array kScrolls{kReturnScroll};
// The order must match SlotIndex, since a refresh uses one index for both the button and its
// choices.
constexpr std::array<std::span<const int>, 3> kChoices{kHealing, kMana, kScrolls};
enum SlotIndex : std::size_t { Healing, Mana, Scroll };

bool isRunning(const std::vector<HotroObject>& effects, std::span<const int> ids) {
    return std::ranges::find_first_of(effects, ids, {}, &HotroObject::skillId) != effects.end();
}

void pulse(ControlObject& button) {
    // The condition reads the count when it is called, not when the pulse is set up. It holds the
    // button by reference, so the button must live as long as the condition is kept.
    pulseButton(button, kPulseSeconds, [&button] { return button.controlIndex > 0; });
}

}  // namespace

ConsumableButtons::ConsumableButtons(city& scene, Menu& menu) : scene_(scene) {
    // The buttons run from right to left: healing at x 770, mana at 722 and the scroll at 674.
    Vec2 at{770, 210};
    for (Slot& slot : slots_) {
        // The callback refers to the element of `slots_` itself, so this object must stay where it
        // was built.
        slot.button = &menu.add<ControlObject>({.at = at}, "btskillcontrol12.png", [this, &slot] { press(slot); });
        slot.button->setSize({40, 40});
        slot.button->add<Sprite>({.at = {20, 20}, .z = -10, .color = kBackdropColor}, "btskillcontrol12_non_ct.png");
        slot.count = &addLabel(*slot.button, {.at = {20, 2}, .z = 20}, "", font::kNumber);
        at.x -= 48;
    }
    refresh();
}

void ConsumableButtons::refresh() {
    const PlayerClass& player = scene_.player();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const std::span<const int> choices = kChoices[index];
        const auto best = std::ranges::find_if(choices, [&](int itemId) { return countInBag(player, itemId) > 0; });
        // With no large healing potion but three small ones, the button takes the small one and
        // shows 3. With nothing suitable in the bag it shows the first choice with a count of 0
        // and is not filled.
        const int itemId = best != choices.end() ? *best : choices.front();

        ControlObject& button = *slots_[index].button;
        button.controlId = itemId;
        button.setIcon(formatText("itemicon%d.png", itemId));
        showCount(slots_[index], countInBag(player, itemId));
        // Reads the count that showCount has just stored, so it has to come after that call.
        button.isFilled = button.controlIndex > 0;
    }
}

bool ConsumableButtons::updateHpMp(AutoUse what) {
    const std::vector<HotroObject>& potions = scene_.player().itemHotros;
    switch (what) {
        // A healing potion that is at work and still leaves HP low means retreat; low mana can wait for its potion.
        case AutoUse::HpButton: return !isPetrified() && !isRunning(potions, kHealing) && use(slots_[Healing]);
        // Petrified, or with a mana potion at work, this reports success without using anything.
        // The healing case above reports failure in the same situations.
        case AutoUse::MpButton: return isPetrified() || isRunning(potions, kMana) || use(slots_[Mana]);
        case AutoUse::ThirdButton: return use(slots_[Scroll]);
        case AutoUse::ExpBooster: keepBoosterRunning(kExpBooster); break;
        case AutoUse::LuckBooster: keepBoosterRunning(kLuckBooster); break;
    }
    return true;
}

void ConsumableButtons::press(const Slot& slot) {
    // Being petrified blocks only ids in the potion range; other items can still be pressed.
    if (!isPetrified() || !isBetween(slot.button->controlId, kFirstPotion, kLastPotion)) use(slot);
}

bool ConsumableButtons::use(const Slot& slot) {
    // The id is copied before the item is used, so the count and the matching below concern the
    // item that was used even if the button has been given another meanwhile.
    const int itemId = slot.button->controlId;
    const ItemPtr item = slot.button->isFilled ? findUsable(itemId) : nullptr;
    if (!item) return false;
    scene_.useConsumable(item);

    const int left = countInBag(scene_.player(), itemId);
    if (left == 0) {
        // When the last large healing potion is gone, this moves the button on to the small ones,
        // and the pulse then depends on the new count.
        refresh();
        pulse(*slot.button);
        return true;
    }
    // A mixed potion may stand on both buttons.
    for (const Slot& same : slots_) {
        if (same.button->controlId != itemId) continue;
        showCount(same, left);
        pulse(*same.button);
    }
    return true;
}

void ConsumableButtons::keepBoosterRunning(int itemId) {
    // Boosters are looked up among the skill effects, whereas potions are looked up among the item
    // effects.
    if (isRunning(scene_.player().skillHotros, std::array{itemId})) return;
    if (const ItemPtr booster = findUsable(itemId)) scene_.useConsumable(booster);
}

ItemPtr ConsumableButtons::findUsable(int itemId) const {
    const ItemList& bag = scene_.player().bagItems;
    const auto found = std::ranges::find_if(bag, [&](const ItemPtr& item) {
        return item->itemId == itemId && item->itemLocation == Location::Bag &&
               !scene_.drag().getItemMove(item->idrd) && scene_.game().isSealed(*item);
    });
    return found != bag.end() ? *found : nullptr;
}

bool ConsumableButtons::isPetrified() const {
    return scene_.world().map.heroActor->statusType == Element::Earth;
}

void ConsumableButtons::showCount(const Slot& slot, int count) {
    slot.button->controlIndex = count;
    slot.count->setText(std::to_string(count));
}

}  // namespace velor
