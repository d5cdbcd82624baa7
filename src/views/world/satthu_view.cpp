/*
 * Shows the character's current bounty and lets the player give it up for a fee in gold. The
 * bounty is kept in the character's own fields, so closing and reopening the window shows the same
 * target until it is cleared. Each change to those fields is followed by resealCharacter, and
 * drawing or cancelling goes ahead only while the character's seal holds.
 */
#include "views/world/satthu_view.h"

#include <cmath>

#include "core/figures/figures.h"
#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "views/world/tasks.h"

namespace velor {
namespace {

constexpr int kCancelFee = 10000;
constexpr float kLeftEdge = 20;

}  // namespace

SatthuView::SatthuView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(formatText("%s: %d", text(Text::Bounty), player().currentChar->bountyIndex + 1), kLowTitleDrop);
    addCloseButton([this] { menuCloseCallback(); });
    addButton({.at = {73, 105}}, Text::Cancel, [this] { menuCancelCallback(); });
    addButton({.at = {193, 105}}, Text::Ok, [this] { menuCloseCallback(); });

    const Label& fee =
        addLabel({.at = {kLeftEdge, 138}, .anchor = anchor::kLeft}, formatText("%s: %d", text(Text::Cost), kCancelFee));
    // The coin follows the fee text, 4 to the right of its measured width.
    addSprite({.at = {kLeftEdge + fee.boundingBox().size.x + 4, 138}, .scale = 0.8f, .anchor = anchor::kLeft},
              "mvgold.png");
    if (game().isCharacterSealed()) updateSatthu();
}

void SatthuView::updateSatthu() {
    CharObject& character = *player().currentChar;
    if (character.bountyMonster == task::kNotDrawn) {
        const Bounty bounty = drawBounty(player(), game().random());
        character.bountyMonster = bounty.monster;
        character.bountyNode = bounty.mapId;
        game().resealCharacter();
    }
    // A bounty drawn before may come from a save made with other data.
    const MonterObjectOpen* target = player().monterOpens.findForeign(character.bountyMonster);
    const WorldObject* field = player().worldObjects.findForeign(character.bountyNode);
    // Without a known monster and map, the window keeps just its title, fee and buttons.
    if (!target || !field) return;

    const auto figure = getAnimation(player(), FigureKind::Monster, target->model, {133, 275});
    // The sign of the model's scale is dropped: -0.5 gives 1.0.
    figure->setScale(2 * std::abs(target->scale));
    addChild(figure, 10);

    addLabel({.at = {kLeftEdge, 245}, .anchor = anchor::kLeft, .color = color::kGreen}, target->name);
    const Label& place =
        addParagraph({.at = {kLeftEdge, 230}}, formatText("%s: %s", text(Text::Map), field->name), 226);
    // Placed by the height of the paragraph above, so a map name that wraps pushes the level down.
    addLabel({.at = {kLeftEdge, 218 - place.boundingBox().size.y}, .anchor = anchor::kLeft},
             formatText("%s: %d", text(Text::Level), field->requiredLevel));
}

// The fee is taken before anything is cleared, so a failed payment leaves the bounty as it was.
// Exactly 10000 gold is enough. Clearing also sets the bounty count back, so the title starts
// again from 1, and the next opening draws a new target. The save comes after the reseal, so that
// it holds the finished state.
void SatthuView::menuCancelCallback() {
    CharObject& character = *player().currentChar;
    if (!game().isCharacterSealed()) return;
    if (character.gold < kCancelFee) return game().openMessage(Text::NotEnoughFunds);
    if (!game().pay(WalletKind::Gold, kCancelFee)) return;

    character.bountyIndex = 0;
    character.bountyMonster = task::kNotDrawn;
    character.bountyNode = 0;
    game().resealCharacter();
    game().openMessage(formatText("%s %s", text(Text::Cancel), text(Text::Bounty)));
    owner().actionDelegate(Action::BagItemAdded);
    saveAll();
    menuCloseCallback();
}

void SatthuView::menuCloseCallback() {
    closeInfo();
    close();
}

}  // namespace velor
