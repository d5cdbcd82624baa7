/*
 * Turns item definitions into sprites for a grid and keeps their plate and count current. Both
 * functions that create an icon share one builder and one positioning step; the one for a carried
 * item then runs the same update that refreshes an existing icon. Plate and count are tagged
 * children, removed and added anew at each change, so an update can be repeated without piling
 * them up.
 */
#include "views/item_icons.h"

#include "core/definitions/item_object_open.h"
#include "core/ids/items.h"
#include "core/records/item_object.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/items/requirements.h"

namespace velor {
namespace {

constexpr int kPlateTag = 5;
constexpr int kCountTag = 6;
/// Between an icon and the border of its cells.
constexpr float kInset = 1;

struct Cells {
    int width;
    int height;
};

Cells cellsOf(const ItemObjectOpen& definition, IconPlate plate) {
    return plate == IconPlate::HandSlot ? Cells{2, 3} : Cells{definition.width, definition.height};
}

std::string gradePlate(const ItemObjectOpen& definition, Cells cells) {
    return formatText("bgitem%d_%d_%d.png", cells.width, cells.height, definition.requiredLevel);
}

// The comparison relies on the declaration order of `ItemKind`: a kind placed after
// `PetSkillToken` has no grade, whatever level it requires.
bool hasGrade(const ItemObjectOpen& definition) {
    using namespace item_level;
    return definition.kind <= ItemKind::PetSkillToken &&
           isOneOf(definition.requiredLevel, kFine, kRare, kMaster, kSocketed);
}

std::shared_ptr<BagItemObject> makeIcon(const ItemObjectOpen& definition, int idrd) {
    const Vec2 size = Vec2(definition.width, definition.height) * kCellSize - 2 * kInset;
    auto icon = std::make_shared<BagItemObject>(formatText("itemicon%d.png", definition.icon), size);
    icon->idrd = idrd;
    return icon;
}

void moveToCell(BagItemObject& icon, const Node& cell) {
    // Takes the cell's position as its centre, with y growing upwards. For a cell of side c, an
    // icon one cell wide gives (c - 2) / 2 - (c / 2 - 1) = 0 and stays centred; one two cells wide
    // gives c / 2 and moves half a cell to the right.
    const Vec2 fromCorner = icon.size() / 2.0f - (kCellSize / 2 - kInset);
    icon.setPosition(cell.position() + Vec2{fromCorner.x, -fromCorner.y});
}

void setPlate(BagItemObject& icon, std::string_view frameName) {
    icon.removeChild(kPlateTag);
    icon.add<Sprite>({.at = icon.size() / 2.0f, .z = -5, .tag = kPlateTag}, frameName);
}

}  // namespace

std::shared_ptr<BagItemObject> getBagItemObject(const Node& cell, const ItemObject& item,
                                                const ItemObjectOpen& definition, const HeroObject& hero,
                                                IconPlate plate) {
    auto icon = makeIcon(definition, item.idrd);
    updateBagItemObject(*icon, cell, item, definition, hero, plate);
    return icon;
}

void updateBagItemObject(BagItemObject& icon, const Node& cell, const ItemObject& item,
                         const ItemObjectOpen& definition, const HeroObject& hero, IconPlate plate) {
    moveToCell(icon, cell);
    if (isStackable(definition.kind)) setIconCount(icon, item.count);

    const Cells cells = cellsOf(definition, plate);
    // A graded item keeps its grade plate even when the hero cannot use it; only an ungraded one
    // is checked.
    setPlate(icon, hasGrade(definition) ? gradePlate(definition, cells)
                                        : formatText("mvitemback%dx%d%s.png", cells.width, cells.height,
                                                     checkValid(hero, definition, item) ? "" : "_dis"));
}

std::shared_ptr<BagItemObject> getBagItemObject(const Node& cell, const ItemObjectOpen& definition, IconPlate plate) {
    auto icon = makeIcon(definition, definition.id);
    moveToCell(*icon, cell);
    if (definition.setId > 0) setPlate(*icon, gradePlate(definition, cellsOf(definition, plate)));
    return icon;
}

void setPlateScale(BagItemObject& icon, float scale) {
    if (Node* plate = icon.child(kPlateTag)) plate->setScale(scale);
}

void setIconCount(BagItemObject& icon, int count) {
    // Removed before the test, so that a stack that shrinks to one loses its old figure.
    icon.removeChild(kCountTag);
    if (count < 2) return;
    addLabel(icon, {.at = {2, 5}, .z = 5, .tag = kCountTag, .scale = 0.5f, .anchor = anchor::kLeft},
             std::to_string(count), font::kNumber);
}

}  // namespace velor
