/*
 * Lists the maps open to the hero, either with a level and a fee for paid travel or by name alone
 * for waystones. The constructor walks the world's objects, isListed picks those that suit the
 * mode, and addRow gives each a button. A press reports Action::Teleport to the owner, with the
 * map's id and the mode in the row's values; no gold is taken here.
 */
#include "views/misc/port_view.h"

#include "core/definitions/static_checks.h"
#include "core/ids/maps.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "engine/numbers.h"
#include "rules/travel_fee.h"

namespace velor {
namespace {

constexpr Vec2 kRowSize{246, 30};
constexpr Vec2 kListCorner{10, 90};
constexpr float kHeaderY = 430;
/// Left edges of the columns in a row; the header's titles stand over them.
constexpr float kLevelX = 117;
constexpr float kFeeX = 167;
constexpr Color kHereColor{21, 160, 211};

// A node whose seal does not hold is left out in both modes. Paid travel goes by type alone,
// whether or not the map was opened, and relies on the types for sale being numbered up to kField.
// Waystones need an opened map of one of three types.
bool isListed(const WorldObject& node, TeleportMode mode) {
    if (!isSealed(node)) return false;
    if (mode == TeleportMode::Paid) return node.nodeType <= maptype::kField;
    return node.opened && isOneOf(node.nodeType, maptype::kMainTown, maptype::kLesserTown, maptype::kUntimed);
}

/// An entry of the fare table, in letters narrow enough for three columns.
Label& addEntry(Node& parent, Vec2 at, std::string_view text, Color color) {
    Label& label = addLabel(parent, {.at = at, .z = 100, .scale = 0.5f, .anchor = anchor::kLeft, .color = color}, text);
    // The scale of 0.5 applies to both directions, so the height is set again to leave only the
    // width reduced.
    label.setScaleY(font::kScale);
    return label;
}

}  // namespace

PortView::PortView(ActionDelegate& owner, TeleportMode mode, int currentMapId) : WorldPopup(owner, kTag) {
    setSidePanel();
    addTitle(Text::Map, kLowTitleDrop);
    addCloseButton([this] {
        closeInfo();
        close();
    });

    const bool paid = mode == TeleportMode::Paid;
    if (paid) addHeader();
    // The paid list gives up 30 of its height to the header: it ends at 90 + 325 = 415, below the
    // titles at 430.
    auto& list = add<ListApp>({.at = kListCorner, .z = 10}, Vec2{kRowSize.x, paid ? 325 : 355}, kRowSize);
    for (const WorldObject& node : player().worldObjects) {
        if (isListed(node, mode)) addRow(list, node, mode, node.id == currentMapId);
    }
    list.setPro();
}

void PortView::addHeader() {
    addSprite({.at = {133, kHeaderY}}, "barherostat.png");
    addEntry(*this, {15, kHeaderY}, text(Text::Map), color::kGold);
    // The header belongs to the view but the rows to the list, so the list's corner is added: 10 +
    // 117 = 127.
    addEntry(*this, {kListCorner.x + kLevelX, kHeaderY}, text(Text::Level), color::kGold);
    const Label& fee = addEntry(*this, {kListCorner.x + kFeeX, kHeaderY}, text(Text::Price), color::kGold);
    // The coin follows the caption, whose width depends on the language. The size is multiplied by
    // the scale to get the drawn width: 60 at 0.5 takes 30, which puts the coin at 177 + 30 + 17 =
    // 224.
    addSprite({.at = {fee.position().x + fee.size().x * fee.scale().x + 17, kHeaderY}, .scale = 0.6f}, "mvgold.png");
}

void PortView::addRow(ListApp& list, const WorldObject& node, TeleportMode mode, bool isHere) {
    AppObject& row = list.addRow();
    row.value1 = node.id;
    row.value3 = raw(mode);
    row.setDelegate(owner(), Action::Teleport);
    Button& travel = row.addButton({.at = {232, 15}}, "btadd.png", "btadd_dis.png");
    // The colour of the current map wins over red, even where the level or the gold falls short.
    const auto colorOf = [isHere](bool met) { return isHere ? kHereColor : met ? color::kWhite : color::kRed; };

    if (mode == TeleportMode::Waystones) {
        // The class has an addLabel of its own that hides the free function, hence the qualified
        // name.
        velor::addLabel(row, {.at = {0, 15}, .anchor = anchor::kLeft, .color = colorOf(true)}, node.name);
        // Waystones ask for neither level nor gold; only the map where the hero stands is barred.
        return travel.setEnabled(!isHere);
    }
    const int fee = travelFee(node.requiredLevel);
    // Exactly the required level is enough, and so is exactly the fee.
    const bool hasLevel = player().hero().level >= node.requiredLevel;
    const bool hasGold = player().currentChar->gold >= fee;
    addEntry(row, {0, 15}, node.name, colorOf(true));
    addEntry(row, {kLevelX, 15}, std::to_string(node.requiredLevel), colorOf(hasLevel));
    addEntry(row, {kFeeX, 15}, std::to_string(fee), colorOf(hasGold));
    travel.setEnabled(!isHere && hasLevel && hasGold);
}

}  // namespace velor
