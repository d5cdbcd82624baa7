/*
 * Shows the pet's worn items in slots around its figure, with a row of five skill cells below.
 * Equipment is set up once in the constructor, and setTouchEnd() later judges where a dragged item
 * may land. The skill row is different: updateView() throws it away and rebuilds it from
 * petSkills() each time. A press on a plus button reaches menuItemBtCallback(), which spends the
 * point on the item, reseals it and calls updatePetUpc().
 */
#include "views/hero/pet_view_item.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/definitions/static_checks.h"
#include "core/figures/figures.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "rules/items/requirements.h"
#include "rules/stats/pet_stats.h"
#include "views/common/design_point.h"
#include "views/common/slot_panel.h"
#include "views/hero/pet_sheet.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

// In the order of core/ids/slots.h.
constexpr std::array<Slot, pet_slot::kCount> kPetSlots{{
    {ItemKind::Weapon, {216, 355}},
    {ItemKind::Helmet, {50, 420}},
    {ItemKind::Armour, {50, 355}},
    {ItemKind::Boots, {50, 290}},
    {ItemKind::Ring, {91.5f, 320}},
    {ItemKind::Ring, {174.5f, 320}},
    {ItemKind::Amulet, {91.5f, 395}},
    {ItemKind::Gloves, {216, 290}},
    {ItemKind::Wings, {204, 420}},
}};

// Multiplies the scale that the monster's own definition gives.
constexpr float kFigureScale = 1.3f;
constexpr Vec2 kSkillIconAt{21, 33};
/// Of the icon of a skill that a higher level unlocks.
constexpr Color kLockedTint{119, 119, 119};

}  // namespace

PetViewItem::PetViewItem(ActionDelegate& owner, ItemPtr pet) : WorldPopup(owner, WindowTag::Pet), pet_(std::move(pet)) {
    setWindow("", {266, 480}, {133, 240});
    slots_ = &add<SlotPanel>({.z = 10}, player(), kPetSlots);
    // Before warnOfWrongClass(), which looks only at items that have an icon in the panel.
    slots_->showAll(player().petItems, Location::WornByPet);
    warnOfWrongClass();
    addFigure();
    freePoints_ = &addLabel({.at = {30, 192}, .anchor = anchor::kLeft}, "");
    updateView();
}

// Equipment

bool PetViewItem::checkValid(const ItemObjectOpen& definition) const {
    // The class asked about is the pet's, not the hero's. Both the warning and the drop test rely
    // on this.
    return admitsClass(definition, petClass(player(), *pet_));
}

void PetViewItem::warnOfWrongClass() const {
    const bool isAllValid = std::ranges::all_of(player().petItems, [this](const ItemPtr& worn) {
        // Items without an icon here count as valid, so they cannot set off the warning.
        return !slots_->iconOf(*worn) || checkValid(*player().itemOpens.find(worn->itemId));
    });
    if (isAllValid) return;
    const char* warning = player().inLanguage("Trang bị của %s không đúng Class %s không có tác dụng. Cần thay thế",
                                              "%s - Equipping the wrong class %s has no effect. Need replacement");
    game().openMessage(formatText(warning, itemName(player(), pet_->itemId), petClassName(player(), *pet_)));
}

void PetViewItem::addFigure() {
    const MonterObjectOpen* shape = petShape(player(), *pet_);
    // Without a shape there is no model to draw, and the panel goes on without a figure.
    if (!shape) return;
    const auto figure = getAnimation(player(), FigureKind::Monster, shape->model, {133, 300});
    // A definition may carry a negative scale, which would mirror the figure; only its size is
    // used.
    figure->setScale(std::abs(shape->scale * kFigureScale));
    addChild(figure, 5);
}

// Tells where the item may go and leaves the move to the caller. A miss, an unsealed definition, a
// wrong kind or a taken slot is refused silently; only the wrong class brings a message.
std::optional<ItemPlace> PetViewItem::setTouchEnd(const ItemObject& item, Vec2 point) {
    const std::optional<int> cell = slots_->slotAt(point);
    const ItemObjectOpen* definition = player().itemOpens.find(item.itemId);
    if (!cell || !definition || !isSealed(*definition)) return std::nullopt;
    // Tested before the kind, so an item for another class explains itself over any of the pet's
    // slots.
    if (!checkValid(*definition)) {
        game().openMessage(player().inLanguage("Class triệu hồi không phù hợp", "The summoning class does not match"));
        return std::nullopt;
    }
    if (definition->kind != slots_->kindOf(*cell)) return std::nullopt;
    if (isSlotTaken(player().petItems, Location::WornByPet, *cell)) return std::nullopt;
    return ItemPlace{Location::WornByPet, *cell};
}

// Skills

void PetViewItem::updateView() {
    // The old row goes first, or its cells and callbacks would stay under the new ones.
    skills_.remove();
    skills_ = addMenu(*this, 100);
    const bool isSound = isPetSound(player(), *pet_);
    // An unsound pet gets an empty list, so its five cells are all blank and the point count is
    // hidden below.
    const std::vector<PetSkill> skills = isSound ? petSkills(player(), *pet_) : std::vector<PetSkill>();

    for (int position = 0; position < kPetSkillCount; ++position) {
        auto& cell = skills_->add<MenuItem>({.at = {45 + 44 * position, 230}}, "mvskilllvct.png");
        cell.setSize({42, 53});
        // Cells past the end of the list are disabled and show an empty slot. A locked skill is in
        // the list, so its cell still opens the description.
        cell.setEnabled(position < std::ssize(skills));
        if (cell.enabled()) {
            showSkill(cell, skills[static_cast<std::size_t>(position)], position);
        } else {
            cell.add<Sprite>({.at = kSkillIconAt}, "mvitemback1x1.png");
        }
    }
    freePoints_->setVisible(isSound);
    showFreePoints(*freePoints_, text(Text::SkillPoints), freePetSkillPoints(*pet_));
}

void PetViewItem::showSkill(MenuItem& cell, const PetSkill& skill, int position) {
    // The skill is copied into the callback because the list it came from is gone once
    // updateView() returns. The cell can be held by reference, as it owns the callback.
    cell.setCallback([this, &cell, skill, position] {
        const int bonus = player().petStats[pet_stat::skillBonusOf(pet_line::kMainSkill + position)];
        // A bonus counts only for a learned skill: level 4 with a bonus of 3 is shown as 7, but
        // level 0 stays 0.
        const SkillObject shown{.skillId = skill.definition->id, .level = skill.level != 0 ? skill.level + bonus : 0};
        owner().viewSkill(std::make_shared<SkillObject>(shown), false, designPointOf(game(), cell));
    });
    auto& icon = cell.add<Sprite>({.at = kSkillIconAt}, formatText("skillicon%d.png", skill.definition->id));
    // Zero means open, so the level and perhaps a plus button follow; a locked skill gets a grey
    // icon and the pet level it waits for.
    if (skill.unlockLevel == 0) return showSkillLevel(cell, skill);

    icon.setColor(kLockedTint);
    velor::addLabel(cell, {.at = {20, 5}, .z = 5, .scale = 0.5f, .color = color::kRed},
                    formatText("Lv.%d", skill.unlockLevel))
        .shrinkToWidth(38);
}

void PetViewItem::showSkillLevel(MenuItem& cell, const PetSkill& skill) {
    // Compares the bought level alone, so a bonus neither uses up the maximum nor blocks a further
    // point.
    const bool canRise = skill.level < skill.definition->maxLevel;
    // Blue for a bonus wins over red, so a skill at its maximum turns red only without one.
    const Color color = skill.bonus > 0 ? color::kBonusBlue : canRise ? color::kWhite : color::kRed;
    // While the skill can rise, the label moves left and narrows to 24 to leave room for the plus
    // button; at the maximum it takes the middle and up to 38. Level 3 with a bonus of 2 reads
    // 3+2.
    velor::addLabel(cell, {.at = {canRise ? 12 : 20, 5}, .z = 5, .scale = 0.5f, .color = color},
                    skill.bonus > 0 ? formatText("%d+%d", skill.level, skill.bonus) : std::to_string(skill.level))
        .shrinkToWidth(canRise ? 24 : 38);
    if (!canRise) return;

    // In a menu of its own, which is asked before that of the cell under it.
    auto& plus = addMenu(cell, 10).add<MenuItem>({.at = {33, 7.5f}, .scale = 0.6f}, "btadd.png", "btadd_dis.png",
                                                 [this, skill] { menuItemBtCallback(*skill.definition); });
    // The button is shown even with no free points, but disabled.
    plus.setEnabled(freePetSkillPoints(*pet_) > 0);
}

void PetViewItem::menuItemBtCallback(const SkillObjectOpen& skill) {
    closeInfo();
    // raisePetSkill() comes second because it writes to the item. It refuses when no point is free
    // or no matching line is below its maximum, and then nothing is resealed.
    if (!isPetSound(player(), *pet_) || !raisePetSkill(*pet_, skill)) return;
    game().reseal(*pet_);
    owner().updatePetUpc();
}

}  // namespace velor
