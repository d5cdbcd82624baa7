/*
 * Lists the learned skills that suit a kind of button and lays them out in a grid, ten to a row,
 * with one more cell for no skill. Each choice, closing included, goes through pick, which reports
 * it.
 */
#include "views/misc/setting_select_view.h"

#include <algorithm>

#include "core/game_layer.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/skills.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace velor {
namespace {

constexpr int kColumns = 10;
constexpr int kCellPitch = 36;
constexpr int kRowHeight = 72;
constexpr Vec2 kCellSize{30, 30};
constexpr int kDimmed = 99;

bool suits(SkillType type, PickerKind kind) {
    if (kind == PickerKind::AttacksOnly) return isAttack(type);
    if (kind == PickerKind::NoAuras && type == SkillType::Aura) return false;
    // Rests on the order of SkillType: only the values strictly between these two pass.
    return type > SkillType::Passive && type < SkillType::TimedAttack;
}

bool isOfAnotherFaction(int skillId, const CharObject& character) {
    // The fragments' ids are treated as one range, in which only that of the character's own
    // faction is let through.
    return isBetween(skillId, skill::ofFactionFragment(mapid::kFirstFaction),
                     skill::ofFactionFragment(mapid::kLastFaction)) &&
           skillId != skill::ofFactionFragment(character.thelucChoice);
}

}  // namespace

SkillList pickableSkills(const PlayerClass& player, PickerKind kind) {
    SkillList listed;
    for (const SkillPtr& skill : player.learnedSkills) {
        const SkillObjectOpen* definition = player.skillOpens.find(skill->skillId);
        if (!definition || !suits(definition->skillType, kind)) continue;
        // A skill whose maxLevel is 0 is listed at any level; the others need at least one.
        if (definition->maxLevel != 0 && skill->level < 1) continue;
        if (isOfAnotherFaction(skill->skillId, *player.currentChar)) continue;
        // A repeated skill is listed once, at its first place.
        if (std::ranges::count(listed, skill->skillId, &SkillObject::skillId) == 0) listed.push_back(skill);
    }
    return listed;
}

SettingSelectView::SettingSelectView(ActionDelegate& owner, PickerKind kind) : WorldPopup(owner, kTag) {
    const SkillList skills = pickableSkills(player(), kind);
    // The base height holds one row. 7 skills add none and 8 add one, while the empty cell first
    // needs a second row at 10 skills, so the window is high enough for every cell.
    const int extraRows = (static_cast<int>(skills.size()) + 2) / kColumns;
    setWindow("formview3.png", {380, 152 + kRowHeight * extraRows}, kDesignCentre);
    addLabel({.at = {190, size().y - 20}}, Text::Select);

    int index = 0;
    for (const SkillPtr& skill : skills) addSkill(cellPlace(index++), skill);
    // After the loop, index is the first free cell. It reports 0, while closing reports
    // kNothingPicked.
    addCell(cellPlace(index), [this] { pick(0); });
    addCloseButton({365, size().y - 20}, [this] { pick(kNothingPicked); });
}

Vec2 SettingSelectView::cellPlace(int index) const {
    const Vec2 first{30, size().y - 60};
    // Index 12 is column 2 of row 1: x is 30 + 72 = 102, and y is 72 below the first row.
    return first + Vec2(kCellPitch * (index % kColumns), -kRowHeight * (index / kColumns));
}

MenuItem& SettingSelectView::addCell(Vec2 at, Callback pressed) {
    MenuItem& cell = addIconButton({.at = at}, "mvitembag1.png", std::move(pressed));
    cell.setSize(kCellSize);
    return cell;
}

void SettingSelectView::addSkill(Vec2 at, const SkillPtr& skill) {
    // The window's position is its middle and `at` counts from its corner, hence the half size
    // taken off for the card's place.
    MenuItem& cell =
        addCell(at, [this, at, skill] { owner().viewSkill(skill, true, at + position() - size() / 2.0f); });
    Sprite& icon = cell.add<Sprite>({.at = kCellSize / 2.0f, .z = 5}, formatText("skillicon%d.png", skill->skillId));
    // One pitch below the icon; a row is two pitches high, which leaves room for both.
    MenuItem& button = addIconButton({.at = at - Vec2{0, kCellPitch}}, "btadd.png", "btadd_dis.png",
                                     [this, skillId = skill->skillId] { pick(skillId); });
    // A skill that does not pass the seal check stays in sight, dimmed, but neither shows its card
    // nor can be picked.
    if (game().isSealed(*skill)) return;
    icon.setOpacity(kDimmed);
    cell.setEnabled(false);
    button.setEnabled(false);
}

void SettingSelectView::pick(int skillId) const {
    // An open card goes first. The picker is not closed here: that is left to the receiver of the
    // report.
    closeInfo();
    report(skillId);
}

}  // namespace velor
