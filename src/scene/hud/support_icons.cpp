/*
 * Keeps a row of icons in step with the player's running potions and buffs. A refresh walks both
 * lists, potions first, and gives each effect the next place in the row. A place compares what it
 * is given with what it showed last and touches its nodes only where the two differ.
 */
#include "scene/hud/support_icons.h"

#include <string>
#include <utility>

#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr Vec2 kFirstPlace{340, 462};
constexpr float kSpacing = 30;
constexpr float kScale = 0.7f;
constexpr int kMinute = 60;
constexpr Color kMinutesColor{255, 174, 0};

}  // namespace

void SupportIcons::refresh() {
    std::size_t count = 0;
    for (const HotroObject& potion : player_.itemHotros) show(count++, potion.skillId, potion.secondsLeft / 2);
    for (const HotroObject& buff : player_.skillHotros) show(count++, buff.skillId, buff.secondsLeft);
    // When an effect in the middle runs out, those behind it are shown one place further left, so
    // surplus icons are only ever at the end.
    for (; icons_.size() > count; icons_.pop_back()) icons_.back().picture->removeFromParent();
}

void SupportIcons::show(std::size_t place, int effectId, int seconds) {
    // Places are asked for in order from 0, so a missing one can only be the next, and push_back()
    // puts it at exactly this index.
    if (place == icons_.size()) {
        const Vec2 at = kFirstPlace + Vec2{kSpacing * static_cast<float>(place), 0};
        auto& picture = parent_.add<Sprite>({.at = at, .z = 10, .scale = kScale});
        icons_.push_back({&picture, &addLabel(picture, {.at = {17, -15}, .scale = kScale}, "", font::kNumber)});
    }
    Icon& icon = icons_[place];
    if (std::exchange(icon.effectId, effectId) != effectId)
        icon.picture->setFrame(formatText("skillicon%d.png", effectId));
    if (std::exchange(icon.seconds, seconds) == seconds) return;
    const bool inMinutes = seconds >= kMinute;
    // Minutes are rounded down: 125 seconds show as 2 in orange, 59 seconds as 59 in white.
    icon.countdown->setText(std::to_string(inMinutes ? seconds / kMinute : seconds));
    icon.countdown->setColor(inMinutes ? kMinutesColor : color::kWhite);
}

}  // namespace velor
