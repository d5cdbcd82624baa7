/*
 * Builds a popup from a DialogRequest and passes the player's answer to a DialogDelegate. The
 * static open replaces the dialog on the screen; the constructor then adds the message, the item,
 * the time and the buttons, leaving out what the request does not ask for. The buttons copy the
 * values that they send, but keep the owner by reference, so it must outlive the dialog.
 */
#include "views/misc/open_dialog.h"

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/ids/windows.h"
#include "core/player_class.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr float kMargin = 11;
constexpr float kLineWidth = 250;
constexpr float kTopOfButtons = 50;

}  // namespace

OpenDialog& OpenDialog::open(Node& screen, GameplayDelegate& game, PlayerClass& player, DialogDelegate& owner,
                             const DialogRequest& request) {
    game.openSound(sound::kClick);
    // The old dialog goes first, so that the tag belongs to one dialog at a time.
    screen.removeChild(WindowTag::Dialog);
    return addPopup<OpenDialog>(screen, 2000, WindowTag::Dialog, game, player, owner, request);
}

OpenDialog::OpenDialog(GameplayDelegate& game, PlayerClass& player, DialogDelegate& owner, const DialogRequest& request)
    : Popup(game, player) {
    popIn(player.uiScale);
    showBanner(Banner::Dialog);
    addMessage(request);
    if (request.itemId > 0) addItemLine(request.itemId);
    if (request.count > 0) {
        addLabel({.at = {kMargin, 120}, .anchor = anchor::kLeft, .color = color::kRed},
                 formatText("%s: %d %s", text(Text::Time), request.count, text(Text::Minutes)));
    }
    addButtons(owner, request);
}

void OpenDialog::addMessage(const DialogRequest& request) {
    const auto addText = [this](std::string_view message, float top, float bottom, Color color) {
        // The height is the distance between the two edges: a text from 150 down to 50 has 100 to
        // fit into.
        fitParagraph(addParagraph({.at = {kMargin, top}, .color = color}, message, kLineWidth), kLineWidth,
                     top - bottom);
    };
    // The notice shares the space with a fixed warning: its own text ends at 100, or at 128 above
    // the line of the time, and the warning fills 100 down to 50.
    if (request.kind == kPrisonNotice) {
        addText(request.text, 155, request.count > 0 ? 128 : 100, color::kWhite);
        addText(player().inLanguage("*Tài khoản sẽ bị khóa nếu tăng tốc hoặc chỉnh thời gian không đúng",
                                    "*Account will be locked if acceleration or timing is not correct"),
                100, kTopOfButtons, color::kRed);
        return;
    }
    // The message may reach down to the first thing below it.
    const float bottom = request.count > 0 ? 128 : request.itemId > 0 ? 100 : kTopOfButtons;
    // The count is tested before the item because its line, at 120, stands higher than the item's
    // at 80. The message thus gets a height of 22 with a count, 50 with an item alone and 100 with
    // neither.
    addText(request.text, 150, bottom, color::kWhite);
}

void OpenDialog::addItemLine(int itemId) {
    constexpr float kIconRoom = 50;
    const ItemObjectOpen* definition = player().itemOpens.find(itemId);
    // An unknown item costs the dialog only this line; the message and the buttons stay.
    if (!definition) return;

    Sprite& icon = addSprite({.at = {35, 80}}, formatText("itemicon%d.png", definition->icon));
    // Only icons higher than 50 shrink: one of 80 is scaled by 50 / 80 = 0.625.
    if (icon.size().y > kIconRoom) icon.setScale(kIconRoom / icon.size().y);
    addParagraph({.at = {150, 80}, .anchor = anchor::kCentre},
                 formatText("%s: %d %s", text(Text::Requires), 1, definition->name), 200);
}

void OpenDialog::addButtons(DialogDelegate& owner, const DialogRequest& request) {
    const DialogType type = request.type;
    if (request.confirm) {
        // The owner receives 0 for a prison notice, since that kind only changes the layout here.
        const int kind = request.kind == kPrisonNotice ? 0 : request.kind;
        addButton({.at = {73, 30}}, request.confirmCaption, [this, &owner, type, kind, itemId = request.itemId] {
            // The dialog stays until its owner removes it, so it is switched off first to keep a
            // second tap from answering again.
            setEnable(false);
            owner.buttonDelegate(type, kind, itemId);
        });
    }
    // A lone close button stands at 133, midway between the two places 73 and 193. The inner
    // callback captures the owner and the type but not the dialog.
    addButton({.at = {request.confirm ? 193 : 133, 30}}, request.closeCaption,
              [this, &owner, type] { popOut([&owner, type] { owner.closeDelegate(type); }); });
}

}  // namespace velor
