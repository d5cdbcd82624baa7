/*
 * Runs five skill buttons through which both the player's presses and auto-play attack. A button
 * stores just a hotkey; the skill behind it, with its cooldown, is looked up in the player when
 * needed. Attacks go through plainAttack() or cast(), which pulse the button and so block it for a
 * while. It is filled again by the end of the pulse or, for a cooling skill, by
 * updateTimeControl(). Assigning changes the button, and the saved hotkey too if the character's
 * seal holds.
 */
#include "scene/hud/control_skill_play.h"

#include <algorithm>
#include <utility>

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "scene/hud/ring_button.h"
#include "scene/input/input_locks.h"
#include "world/combat/casting.h"
#include "world/combat/support_skills.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr std::array<Vec2, ControlSkillPlay::kButtons> kPlaces{Vec2{725, 85}, Vec2{675, 35}, Vec2{656, 97},
                                                               Vec2{695, 148}, Vec2{760, 145}};
constexpr std::size_t kAuraButton = CharObject::kAuraHotkey;
constexpr float kSlowedPulse = 1.5f;

bool isAura(const SkillObjectOpen* skill) {
    return skill && skill->skillType == SkillType::Aura;
}

}  // namespace

// The header declares menu_ before consumables_, and members are built in that order, so the
// consumables receive a menu that exists. Keep the two in that order.
ControlSkillPlay::ControlSkillPlay(city& scene, InputLocks& locks)
    : scene_(scene), menu_(addMenu(scene, 100)), consumables_(scene, menu_) {
    locks.menus.ring = menu_;
    for (std::size_t index = 0; index < kButtons; ++index) {
        RingButton& button = menu_.add<RingButton>({.at = kPlaces[index]}, index == 0);
        button.setCallback([this, index] { menuSkillCallback(index); });
        showHotkey(button, scene.character().controls[index]);
        buttons_[index] = &button;
    }
}

// Presses

void ControlSkillPlay::menuSkillCallback(std::size_t index) {
    // Must be set before the picker opens, since updateControl() gives the chosen hotkey to this
    // button.
    lastPressed_ = index;
    const RingButton& button = *buttons_[index];
    if (settingMode_) {
        // The main button takes attacks only, and of the other four just the one at kAuraButton
        // may take an aura.
        const PickerKind kind = button.isMain()        ? PickerKind::AttacksOnly
                                : index == kAuraButton ? PickerKind::Any
                                                       : PickerKind::NoAuras;
        return scene_.actionDelegate(Action::OpenSkillPicker, kind);
    }
    if (!button.isFilled || scene_.world().map.heroActor->isHeld()) return;
    if (button.controlId == 0 && button.isMain()) return plainAttack(nullptr);
    // A press does not cast an aura; assign() deals with it when the button's hotkey changes.
    if (SkillObjectOpen* skill = readySkill(button); skill && !isAura(skill)) cast(*skill, nullptr);
}

void ControlSkillPlay::plainAttack(MonterObject* target) {
    beginAtk(scene_.world(), nullptr, 0, target);
    pulse(*buttons_[0]);
}

ControlSkillPlay::Cast ControlSkillPlay::cast(SkillObjectOpen& skill, MonterObject* target) {
    const SkillObject* learned = findLearnedSkill(scene_.player(), skill.id);
    if (!learned || scene_.hasLeft()) return Cast::Unlearned;
    // Started before the cast, which may by luck end it at once.
    const int cooldownBefore = std::exchange(skill.cooldownLeft, skill.cooldown);
    const bool began = beginAtk(scene_.world(), &skill, learned->totalLevel(), target);
    // A refused cast gets its old cooldown back, so the skill can be tried again once the pulse
    // ends.
    if (!began) skill.cooldownLeft = cooldownBefore;
    for (RingButton* button : buttons_) {
        // Each button that holds this skill pulses, even after a refusal, which keeps auto-play
        // from trying it again at once.
        if (button->controlId != skill.id) continue;
        button->showCooldown(skill.cooldownLeft);
        pulse(*button);
    }
    return began ? Cast::Began : Cast::Refused;
}

/// The pulse is what paces the hero's attacks.
void ControlSkillPlay::pulse(RingButton& button) const {
    if (scene_.hasLeft()) return;
    const bool slowed = scene_.world().map.heroActor->statusType == Element::Ice;
    // The argument is the length of each half of the pulse. A factor of 0.4 blocks the button for
    // 0.8 seconds, or 1.2 when slowed.
    button.pulse(scene_.player().intervalFactor * (slowed ? kSlowedPulse : 1));
}

void ControlSkillPlay::updateTimeControl(int skillId, int seconds, bool ready) {
    // Setting mode has cleared the figures and filled the buttons. When it ends, showReadiness()
    // brings the cooldowns back from the skills themselves.
    if (settingMode_) return;
    for (RingButton* button : buttons_) {
        if (button->controlId != skillId) continue;
        button->showCooldown(seconds);
        if (seconds <= 0) button->isFilled = ready;
    }
}

SkillObjectOpen* ControlSkillPlay::skillOf(const RingButton& button) const {
    return button.holdsSkill() ? scene_.player().skillOpens.findForeign(button.controlId) : nullptr;
}

SkillObjectOpen* ControlSkillPlay::readySkill(const RingButton& button) const {
    // Both tests are needed: isFilled covers the pulse, while cooldownLeft covers the skill, which
    // may still be cooling when setting mode has filled its button.
    SkillObjectOpen* skill = button.isFilled ? skillOf(button) : nullptr;
    return skill && skill->cooldownLeft <= 0 ? skill : nullptr;
}

SkillObjectOpen* ControlSkillPlay::readySkill(const RingButton& button, SkillType type) const {
    SkillObjectOpen* skill = readySkill(button);
    return skill && skill->skillType == type ? skill : nullptr;
}

// Auto-play

bool ControlSkillPlay::updateAuto(MonterObject& target) {
    if (settingMode_) return false;
    // The main button comes first. When it is filled and holds the plain attack, the side skills
    // are not reached; they get their turn while it pulses.
    for (const RingButton* button : buttons_) {
        if (button->isFilled && button->controlId == 0) {
            if (button->isMain()) plainAttack(&target);
            return button->isMain();
        }
        SkillObjectOpen* skill = readySkill(*button);
        if (!skill || !isAttack(skill->skillType)) continue;
        // An unlearned skill lets the next button try, but a refused one ends the search with
        // false.
        if (const Cast result = cast(*skill, &target); result != Cast::Unlearned) return result == Cast::Began;
    }
    return false;
}

bool ControlSkillPlay::updateBua(MonterObject& target) {
    const auto carries = [&target](int skillId) {
        return std::ranges::find(target.debuffs, skillId, &Debuff::skillId) != target.debuffs.end();
    };
    // A slot with a skill id of 0 or less is free. Without one the target is not cursed at all.
    const bool hasFreeSlot = std::ranges::any_of(target.debuffs, [](const Debuff& slot) { return slot.skillId <= 0; });
    const bool curses = isBetween(scene_.player().hero().heroClass, HeroClass::Lord, HeroClass::Brawler);
    if (settingMode_ || !curses || !hasFreeSlot) return false;
    for (const RingButton* button : skillButtons()) {
        SkillObjectOpen* curse = readySkill(*button, SkillType::Curse);
        // Unlike in updateAuto(), a refused cast gives true here. A curse the target already
        // carries is passed over for the next.
        if (curse && !carries(curse->id)) return cast(*curse, &target) != Cast::Unlearned;
    }
    return false;
}

void ControlSkillPlay::updateBuff() {
    const std::vector<HotroObject>& running = scene_.player().skillHotros;
    for (const RingButton* button : skillButtons()) {
        SkillObjectOpen* buff = readySkill(*button, SkillType::Buff);
        if (!buff || isOneOf(buff->id, skill::kBlink, skill::kTrapWall)) continue;
        if (std::ranges::find(running, buff->id, &HotroObject::skillId) != running.end()) continue;
        // A refused buff does not stop the loop, so the next one is still tried.
        if (cast(*buff, nullptr) == Cast::Unlearned) return;
    }
}

void ControlSkillPlay::updateSum(int kind) {
    if (settingMode_ || scene_.world().map.heroActor->isHeld()) return;
    for (const RingButton* button : skillButtons()) {
        SkillObjectOpen* summon = readySkill(*button, SkillType::Summon);
        // The base of the first effect tells the kind of summon. One cast, begun or refused, ends
        // the search.
        if (summon && summon->effects[0].base == kind && cast(*summon, nullptr) != Cast::Unlearned) return;
    }
}

// Assigning

void ControlSkillPlay::updateSetting(bool settingMode) {
    settingMode_ = settingMode;
    for (RingButton* button : buttons_) {
        button->showAssignable(settingMode);
        if (!settingMode) showReadiness(*button);
    }
}

void ControlSkillPlay::assign(std::size_t index, int hotkey) {
    RingButton& button = *buttons_[index];
    if (hotkey == button.controlId) return;
    // Read before showHotkey() replaces the hotkey, after which the old skill could no longer be
    // found from the button.
    const bool hadAura = isAura(skillOf(button));
    updateIdData(index, hotkey);
    showHotkey(button, hotkey);

    if (index != kAuraButton) return;
    const SkillObjectOpen* skill = skillOf(button);
    // A new aura is passed on as it is, and an aura replaced by anything else passes null. With no
    // aura before or after, nothing is called.
    if (isAura(skill) || hadAura) beginVongsang(scene_.world(), isAura(skill) ? skill : nullptr);
}

void ControlSkillPlay::reUpdateSkillControl() {
    for (std::size_t index = 0; index < kButtons; ++index) {
        RingButton& button = *buttons_[index];
        if (!button.holdsSkill() || findLearnedSkill(scene_.player(), button.controlId)) continue;
        // With hotkey 0 the main button goes back to the plain attack and stays filled, while a
        // side button is left unfilled.
        showHotkey(button, 0);
        updateIdData(index, 0);
    }
}

void ControlSkillPlay::resetAllSkill() {
    // The range stops at kItemHotkeys, so buttons that hold items keep them.
    clearHotkeys(0, RingButton::kItemHotkeys);
}

void ControlSkillPlay::resetThelucSkill() {
    clearHotkeys(skill::kFirstFragmentSkill, skill::kLastFragmentSkill);
}

void ControlSkillPlay::clearHotkeys(int first, int last) {
    // Checked before the loop, so a broken seal leaves both the buttons and the saved hotkeys as
    // they were.
    if (!scene_.game().isCharacterSealed()) return;
    for (std::size_t index = 0; index < kButtons; ++index) {
        RingButton& button = *buttons_[index];
        if (!isBetween(button.controlId, first, last)) continue;
        button.hold(0);
        // No cooldown will report to it any more, and the plain attack must not wait for one.
        if (button.isMain()) button.isFilled = true;
        updateIdData(index, 0);
    }
}

void ControlSkillPlay::showHotkey(RingButton& button, int hotkey) const {
    const PlayerClass& player = scene_.player();
    if (hotkey <= RingButton::kItemHotkeys) {
        button.hold(hotkey, hotkey > 0 ? formatText("skillicon%d.png", hotkey) : "");
        // Only a first guess: showReadiness() takes it back for an empty side button or a skill
        // that is still cooling.
        button.isFilled = true;
        return showReadiness(button);
    }
    // Items are numbered above the skills: the hotkey kItemHotkeys + 7 stands for item 7.
    const ItemObjectOpen* item = player.itemOpens.findForeign(hotkey - RingButton::kItemHotkeys);
    const int count = item ? countInBag(player, item->id) : 0;
    button.hold(hotkey, item ? formatText("itemicon%d.png", item->icon) : "");
    // Comes after hold(), which clears the label the count is written on.
    button.showCount(count);
    button.isFilled = count > 0;
}

void ControlSkillPlay::showReadiness(RingButton& button) const {
    if (button.controlId == 0) button.isFilled = button.isMain();
    if (const SkillObjectOpen* skill = skillOf(button)) {
        button.showCooldown(skill->cooldownLeft);
        button.isFilled = skill->cooldownLeft <= 0;
    }
}

void ControlSkillPlay::updateIdData(std::size_t index, int hotkey) {
    if (!scene_.game().isCharacterSealed()) return;
    // The seal is checked before the write and renewed after it. Resealing without the check would
    // accept a record that no longer matched, and writing without resealing would make the next
    // check fail.
    scene_.character().controls[index] = hotkey;
    scene_.game().resealCharacter();
}

}  // namespace velor
