#include "views/misc/catalogue/hoangkim_view.h"

#include <algorithm>

#include "core/definitions/static_checks.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/control_object.h"
#include "core/widgets/list_app.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "views/inventory/equipment_panels.h"
#include "views/item_icons.h"
#include "views/misc/catalogue/catalogue.h"

namespace velor {
namespace {

/// From where the bag has the hero's slots to where they are here.
constexpr Vec2 kSlotShift{205, -120};
constexpr Vec2 kPreviewShift{160, 30};
constexpr int kIconTag = 21;
constexpr Color kHeaderColor{255, 174, 0};

}  // namespace

HoangkimView::HoangkimView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    setWidePanel();
    addTitle(Text::GoldenItem);
    iniView();
    openViewUI();
    updateVinhdu();
    addCloseButton([this] {
        closeInfo();
        close();
    });
}

void HoangkimView::iniView() {
    addSprite({.at = {240, 430}, .z = 100}, "mvvinhdu.png");
    addSprite({.at = {310, 430}, .z = 50}, "mvmoneyct.png");
    honour_ = &addNumber({.at = {310, 430}, .z = 110}, "");
    setName_ = &addLabel({.at = {225, 390}, .z = 100, .anchor = anchor::kLeft, .color = color::kGreen}, "");

    Menu& slots = addMenu(*this, 100);
    for (const Slot& slot : heroSlots()) {
        const SlotLook look = SlotLook::of(slot.kind);
        auto& cell = slots.add<ControlObject>({.at = slot.at + kSlotShift, .scale = look.scale}, look.frame);
        cell.setSize(look.size);
        cell.setCallback([this, &cell] { menuItemCallback(cell); });
        cell.setEnabled(false);
        cell.controlIndex = raw(slot.kind);
        addSlotOutline(cell, slot.kind);
        cells_.push_back(&cell);
    }
}

void HoangkimView::openViewUI() {
    add<Sprite>({.at = {108, 266}}, "formview3.png", Vec2{210, 368});
    auto& list = add<ListApp>({.at = {10, 100}, .z = 10}, Vec2{200, 345}, Vec2{200, 30});
    const std::vector<CatalogueRow> entries = listCatalogue(player());
    for (const CatalogueRow& entry : entries) addShopItem(list, entry);
    list.setPro();

    const auto firstSet = std::ranges::find(entries, CatalogueRow::Kind::Set, &CatalogueRow::kind);
    if (firstSet != entries.end()) setGroupView(firstSet->id);
}

void HoangkimView::addShopItem(ListApp& list, const CatalogueRow& entry) {
    AppObject& row = list.addRow();
    row.value1 = entry.id;
    Label& label = velor::addLabel(row, {.at = {2, 15}, .scale = 0.5f, .anchor = anchor::kLeft}, entry.text);
    switch (entry.kind) {
        case CatalogueRow::Kind::Header:
            label.setColor(kHeaderColor);
            label.setScale(font::kScale);
            if (entry.id == 0) break;
            row.add<Sprite>({.at = {20, 15}, .z = 5, .scale = 0.75f}, formatText("heroimg%d.png", entry.id));
            label.setX(45);
            break;
        case CatalogueRow::Kind::Set:
            label.setColor(color::kGreen);
            row.addButton({.at = {180, 15}}, "btadd.png", "btadd_dis.png");
            row.setDelegate(owner(), Action::GoldenItems);
            break;
        case CatalogueRow::Kind::Piece: label.shrinkToWidth(190); break;
    }
}

void HoangkimView::setGroupView(int setId) {
    closeInfo();
    setName_->setText(setNameOf(setId));
    for (ControlObject* cell : cells_) {
        cell->setEnabled(false);
        cell->removeChild(kIconTag);
    }
    for (const ItemObjectOpen& piece : player().itemOpens) {
        if (piece.setId != setId) continue;
        if (!isSealed(piece)) return;
        showPiece(piece);
    }
}

void HoangkimView::showPiece(const ItemObjectOpen& piece) {
    const auto vacant = std::ranges::find_if(
        cells_, [&](const ControlObject* cell) { return cell->controlIndex == raw(piece.kind) && !cell->enabled(); });
    if (vacant == cells_.end()) return;
    ControlObject& cell = **vacant;
    cell.setEnabled(true);
    cell.controlId = piece.id;

    const bool isHeld = isOneOf(piece.kind, ItemKind::Weapon, ItemKind::Shield);
    const auto icon = getBagItemObject(cell, piece, isHeld ? IconPlate::HandSlot : IconPlate::Footprint);
    icon->setPosition(cell.size() / 2.0f);
    // The plate fills the slot; the picture keeps its full size.
    icon->setScale(1 / cell.scale().x);
    setPlateScale(*icon, cell.scale().x);
    cell.addChild(icon, 10, kIconTag);
}

void HoangkimView::updateVinhdu() {
    honour_->setText(std::to_string(player().currentChar->honour));
}

void HoangkimView::menuItemCallback(const ControlObject& cell) {
    closeInfo();
    const ItemObjectOpen* piece = player().itemOpens.find(cell.controlId);
    if (piece && isSealed(*piece)) owner().viewItemOpen(*piece, cell.position() + kPreviewShift, PreviewMode::Ranges);
}

}  // namespace velor
