#include "views/misc/button_view.h"

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "save/check_values.h"

namespace velor {
namespace {

/// The host's mark on a character that may not spend honour.
constexpr int kActWithoutHonour = 99;
constexpr float kButtonSize = 90;
constexpr float kButtonPitch = 120;

struct Service {
    ExtraButton button;
    Text caption;
    bool offered;
};

}  // namespace

ButtonView::ButtonView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setWideDialog(Text::Choose, [this] { close(); });
    const CharObject& character = *player().currentChar;
    if (character.guardSumB != getGuardSumB(character)) return;

    const bool spendsHonour = character.cact != kActWithoutHonour;
    const Service services[]{
        {ExtraButton::HonourShop, Text::HonourShop, spendsHonour},
        {ExtraButton::Rankings, Text::Ranking, true},
        {ExtraButton::GoldenItems, Text::GoldenItem, spendsHonour && player().timeTrusted},
        {ExtraButton::GiftCode, Text::GiftCode, !character.giftCodeUsed},
    };
    Vec2 at{60, 270};
    for (const Service& service : services) {
        if (!service.offered) continue;
        addIconButton({.at = at}, formatText("mvbuttondesicon%d.png", service.button), [this, button = service.button] {
            report(button);
        }).setSize({kButtonSize, kButtonSize});
        addLabel({.at = at - Vec2{0, 57}, .color = Color{100, 255, 168}}, service.caption)
            .shrinkToWidth(kButtonPitch - 8);
        at.x += kButtonPitch;
    }
}

}  // namespace velor
