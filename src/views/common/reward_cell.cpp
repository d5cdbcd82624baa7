/*
 * Keeps one picture sprite inside a square for the cell's whole life; the show methods change only
 * its frame, visibility and scale, so a cell can be filled again and again.
 */
#include "views/common/reward_cell.h"

#include <algorithm>

#include "core/definitions/item_object_open.h"
#include "core/widgets/bag_objects.h"
#include "core/widgets/controls.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr float kPictureSide = 28;
constexpr std::string_view kEmptyPicture = "mvitemback1x1.png";

}  // namespace

RewardCell::RewardCell(Callback pressed) : ControlObject("mvitembag1.png", std::move(pressed)) {
    setSize({kCellSize, kCellSize});
    iconSprite = &add<Sprite>({.at = size() / 2.0f, .z = 5}, kEmptyPicture);
}

void RewardCell::showPicture(std::string_view frameName) {
    setIcon(frameName);
    iconSprite->setVisible(true);
    const float side = std::max(iconSprite->size().x, iconSprite->size().y);
    // The longer side decides, which keeps the proportions: a picture of 56 by 40 gets the scale
    // 0.5 and is shown as 28 by 20.
    if (side > kPictureSide) iconSprite->setScale(kPictureSide / side);
}

void RewardCell::showItem(const ItemObjectOpen* definition) {
    if (definition) return showPicture(formatText("itemicon%d.png", definition->icon));
    setIcon(kEmptyPicture);
    iconSprite->setVisible(true);
    // Undoes the shrinking that a larger picture may have left on the sprite.
    iconSprite->setScale(1);
}

void RewardCell::showNothing() {
    iconSprite->setVisible(false);
}

void RewardCell::addChance(int percent) {
    addLabel(*this, {.at = {kCellSize / 2, -15}, .z = 600}, formatText("%d%%", percent), font::kNumber);
}

}  // namespace velor
