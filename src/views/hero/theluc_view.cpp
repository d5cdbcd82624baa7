/*
 * Shows a faction's name, the hero's score, a skill and, where the hero has the choice, a button
 * to join or leave. The contents are built once, in the constructor, and are not refreshed
 * afterwards. A press of the button tests the choice again, hands a confirmation dialog to the
 * owner and closes the window; the membership itself is not changed here.
 */
#include "views/hero/theluc_view.h"

#include <array>

#include "core/ids/items.h"
#include "core/ids/maps.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/names.h"
#include "engine/strings.h"
#include "views/common/design_point.h"
#include "views/hero/stat_list.h"

namespace velor {
namespace {

/// In the order of the factions' maps.
constexpr std::array kFactionColors{color::kYellow, color::kGreen, color::kMagenta, Color{0, 138, 255}};

}  // namespace

ThelucView::ThelucView(ActionDelegate& owner, int mapId) : WorldPopup(owner, kTag), mapId_(mapId) {
    setWidePanel();
    addTitle(Text::Faction);
    addCloseButton([this] {
        closeInfo();
        close();
    });
    // `setTheluc` turns the map's number into an index, so it must not run for a map that is no
    // faction's.
    if (mapid::isFaction(mapId) && game().isCharacterSealed()) setTheluc();
}

void ThelucView::setTheluc() {
    const auto addLine = [this](float y, const std::string& line, Color color = color::kWhite) {
        addLabel({.at = {20, y}, .anchor = anchor::kLeft, .color = color}, line).shrinkToWidth(426);
    };
    const std::string& faction = text(Text::Faction);
    const std::string_view battle = nameIn(player().worldObjects, mapid::kFactionBattle);
    // The first faction map takes yellow, the next one green. A fifth faction would need a colour
    // of its own in the table, or the index would run past its end.
    addLine(425, formatText("%s: %s", faction, nameIn(player().worldObjects, mapId_)),
            kFactionColors[static_cast<std::size_t>(mapId_ - mapid::kFirstFaction)]);
    addLine(400, captioned(text(Text::Score), player().currentChar->thelucCount));
    addLine(350, formatText("%s %s:", text(Text::Skill), faction), color::kMagenta);
    addLine(325, formatText("(%s %s %s)", battle, text(Text::Reward), text(Text::Random)));
    addSkill(skill::ofFactionManual(mapId_));

    if (hasChoice())
        addButton({.at = {400, 120}}, isMember() ? Text::Leave : Text::Join, [this] { menuTab2Callback(); });
}

void ThelucView::addSkill(int skillId) {
    MenuItem& cell = addIconButton({.at = {65, 285}}, "mvitembag1.png", {});
    cell.add<Sprite>({.at = {15, 15}, .z = 5}, formatText("skillicon%d.png", skillId));
    // The definition is looked up at the tap, and no card opens if there is none.
    cell.setCallback([this, &cell, skillId] {
        if (const SkillObjectOpen* definition = player().skillOpens.find(skillId)) {
            owner().viewSkillOpen(*definition, designPointOf(game(), cell));
        }
    });
}

void ThelucView::menuTab2Callback() {
    // The hero's choice may have changed since the button was made, so its condition is tested
    // again.
    if (!game().isCharacterSealed() || !hasChoice()) return;
    const std::string question = formatText("%s %s %s?", text(isMember() ? Text::Leave : Text::Join),
                                            text(Text::Faction), nameIn(player().worldObjects, mapId_));
    // `kind` carries the faction's map, and the item depends on whether the hero is leaving or
    // joining.
    owner().viewDialog({.type = DialogType::Faction,
                        .kind = mapId_,
                        .text = question,
                        .confirm = true,
                        .itemId = isMember() ? item::kRebirthMaterial3 : item::kScoreToken});
    close();
}

bool ThelucView::isMember() const {
    return player().currentChar->thelucChoice == mapId_;
}

bool ThelucView::hasChoice() const {
    // A choice below 1 stands for no faction, so with 0 this one can be joined. A choice equal to
    // this map can be left.
    return player().currentChar->thelucChoice < 1 || isMember();
}

}  // namespace velor
