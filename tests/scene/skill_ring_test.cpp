/*
 * Tests the ring of skill buttons by tapping it in a running world and by calling the steps of
 * auto play directly. A skill is learned, then put on a button through the set-up mode, which
 * stores its id in the character's controls; a press then casts it and starts its cooldown. Button
 * 0 falls back to the plain attack, and button 1 is the one where an aura takes effect. Cooldowns
 * run on the driver's time, so the waits between presses are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/monsters.h"
#include "rules/belongings.h"
#include "scene/hud/control_hero_play.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/ring_button.h"
#include "support/world_journey.h"
#include "views/misc/setting_select_view.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr Vec2 kHealingButton{770, 210};
constexpr Vec2 kScrollButton{674, 210};
constexpr int kField = 7;

class Ring : public WorldJourney {
protected:
    World& world() const { return scene().world(); }
    ControlSkillPlay& ring() const { return scene().ring(); }
    void press(std::size_t button) { driver.tap(ring().button(button).position()); }
    // The skill must be in skillOpens, as the result of find() is used unchecked.
    int cooldownLeft(int skillId) const { return player().skillOpens.find(skillId)->cooldownLeft; }
    // An effect counts as running while skillHotros holds an entry with its id.
    bool isRunning(int effectId) const {
        return std::ranges::count(player().skillHotros, effectId, &HotroObject::skillId) > 0;
    }

    /// By touch, but for the picker's answer.
    void assign(std::size_t button, int skillId) {
        // The set-up button rests for a while after use, so without the wait a second assign()
        // soon after the first would not enter the mode.
        ASSERT_TRUE(play("wait 2\ntap @btlocksk.png"));
        press(button);
        // In set-up mode the press chooses which button to fill, and this answer fills it. A
        // skillId of 0 empties the button.
        scene().actionDelegate(Action::SkillPicker, skillId);
        ASSERT_TRUE(play("tap @btlocksk_dis.png"));
    }
    void learnAndAssign(std::size_t button, int skillId) {
        learn(skillId);
        assign(button, skillId);
    }

    /// Stands far enough away not to join in.
    MonterObject& addTarget() const {
        return *world().map.addMonter({monsterid::kWolf, 200, world().map.heroActor->position() + Vec2{200, 0}});
    }
};

TEST_F(Ring, AnAssignedSkillCastsCoolsDownAndSurvivesARestart) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(2, skill::kFlamePillar);
    // Restarting before the first cast shows that the assignment itself was saved.
    ASSERT_TRUE(restart());
    const int cooldown = player().skillOpens.find(skill::kFlamePillar)->cooldown;
    // Guards the step below: the second press comes after 0.9 seconds and has to fall within the
    // cooldown.
    ASSERT_GT(cooldown, 1);

    press(2);
    const int mana = scene().bars().mp().value;
    EXPECT_LT(mana, scene().bars().mp().max);
    EXPECT_EQ(ring().button(2).controlValue, static_cast<unsigned>(cooldown));

    driver.wait(0.9f);
    press(2);
    // A press during the cooldown must cost nothing. Mana may have grown in the meantime, hence
    // "at least" and not "equal".
    EXPECT_GE(scene().bars().mp().value, mana);

    driver.wait(static_cast<float>(cooldown));
    EXPECT_TRUE(ring().button(2).isFilled);
}

TEST_F(Ring, AButtonKeepsItsSkillWhenTheListOfSkillsShifts) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(1, skill::kFlamePillar);
    // Every later skill moves up one place in the list. The button must still hold its skill,
    // which it can do because controls stores a skill id and not a position.
    player().learnedSkills.erase(player().learnedSkills.begin());
    scene().actionDelegate(Action::RefreshRing, RingPart::Skills);
    EXPECT_EQ(character().controls[1], skill::kFlamePillar);

    // Once the skill itself is gone, the refresh has to empty the button and leave the character
    // sealed.
    std::erase_if(player().learnedSkills, [](const SkillPtr& known) { return known->skillId == skill::kFlamePillar; });
    scene().actionDelegate(Action::RefreshRing, RingPart::Skills);
    EXPECT_EQ(character().controls[1], 0);
    EXPECT_TRUE(game().isCharacterSealed());
}

TEST_F(Ring, ThePlainAttackWorksAgainWhenACoolingSkillIsReset) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(0, skill::kFlamePillar);
    press(0);
    driver.wait(0.9f);
    ASSERT_FALSE(ring().button(0).isFilled);

    // Clears button 0 while its skill is still cooling. The button must be filled at once, as the
    // plain attack does not inherit the cooldown.
    ring().resetAllSkill();
    EXPECT_TRUE(ring().button(0).isFilled);
    EXPECT_EQ(character().controls[0], 0);
}

TEST_F(Ring, AnAuraShinesFromTheFirstSkillButtonOnlyAndIsNeverCast) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    // The type is set by hand, so this test does not depend on how the skill is defined. Elsewhere
    // in the suite the same skill keeps its own type and runs as a buff.
    player().skillOpens.find(skill::kMageAura)->skillType = SkillType::Aura;
    // The glow is a child of the hero's node under a fixed tag, so its presence there is the whole
    // test.
    const auto shines = [&] { return world().map.heroActor->child(MonterObject::kSkillAuraTag) != nullptr; };
    learnAndAssign(2, skill::kMageAura);
    EXPECT_FALSE(shines());

    assign(1, skill::kMageAura);
    EXPECT_TRUE(shines());
    press(1);
    // Full mana after the press shows that nothing was cast.
    EXPECT_EQ(scene().bars().mp().value, scene().bars().mp().max);
    // The glow must still be there after a change of map.
    world().goTo(kField);
    EXPECT_TRUE(shines());

    assign(1, 0);
    EXPECT_FALSE(shines());
}

TEST_F(Ring, OnlyTheFirstSkillButtonOffersAnAuraWhichStrengthensTheHeroWhileItHoldsIt) {
    constexpr int kHushOfTheWood = 372;
    constexpr std::string_view kIcon = "@skillicon372.png";
    ASSERT_TRUE(start(HeroClass::Archer, 20));
    learn(kHushOfTheWood, 2);
    const int evasion = character().hero.evasionRating;
    // Leaves the picker open for the caller. An assertion that fails in here ends only the lambda,
    // not the test.
    const auto openPicker = [&](std::size_t button) {
        ASSERT_TRUE(play("wait 2\ntap @btlocksk.png"));
        press(button);
        ASSERT_NE(scene().windows().find<SettingSelectView>(), nullptr);
    };

    openPicker(2);
    EXPECT_FALSE(driver.sees(kIcon));
    // Both the picker and the set-up mode are closed, so that the second openPicker() starts from
    // the same state as the first.
    ASSERT_TRUE(play("tap @close.png\ntap @btlocksk_dis.png"));

    openPicker(1);
    const std::optional<Vec2> icon = driver.find(kIcon);
    ASSERT_TRUE(icon);
    // The tap goes 36 points below the middle of the icon, and the check of controls[1] shows that
    // it chose the skill.
    driver.tap(*icon - Vec2{0, 36});
    ASSERT_TRUE(play("tap @btlocksk_dis.png"));
    EXPECT_EQ(character().controls[1], kHushOfTheWood);
    EXPECT_NE(world().map.heroActor->child(MonterObject::kSkillAuraTag), nullptr);
    EXPECT_GT(character().hero.evasionRating, evasion);

    assign(1, 0);
    // The rating must return to exactly its old value, so the bonus is taken off in full and not
    // left in the hero's numbers.
    EXPECT_EQ(character().hero.evasionRating, evasion);
}

TEST_F(Ring, AnItemsHotkeyCastsNothingAndOutlastsAChangeOfClass) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    // Items and skills share the same control ids: an item's hotkey is its item id raised by
    // kItemHotkeys.
    const int hotkey = RingButton::kItemHotkeys + item::kLargeMixedPotion;
    give(item::kLargeMixedPotion, 3);
    assign(3, hotkey);
    press(3);
    EXPECT_EQ(countInBag(player(), item::kLargeMixedPotion), 3);

    // resetAllSkill() takes skills off their buttons, but a hotkey has to outlast it, the rebuild
    // that follows and a restart.
    ring().resetAllSkill();
    ring().reUpdateSkillControl();
    ASSERT_TRUE(restart());
    EXPECT_EQ(ring().button(3).controlId, hotkey);
}

TEST_F(Ring, TheSetUpButtonRestsAfterUse) {
    ASSERT_TRUE(start());
    // The third tap comes too soon after the first two and is ignored; after two seconds the same
    // tap works.
    ASSERT_TRUE(play("tap @btlocksk.png\ntap @btlocksk_dis.png\ntap @btlocksk.png"));
    EXPECT_FALSE(ring().settingMode());
    ASSERT_TRUE(play("wait 2\ntap @btlocksk.png"));
    EXPECT_TRUE(ring().settingMode());
}

TEST_F(Ring, AutoPlayCastsSkillsBetweenPlainAttacks) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(3, skill::kFlamePillar);
    MonterObject& target = addTarget();

    // The ring remembers its last move between calls. The first call makes a plain attack, which
    // empties button 0 and leaves the skill alone; the second call casts the skill.
    ring().updateAuto(target);
    EXPECT_FALSE(ring().button(0).isFilled);
    EXPECT_EQ(cooldownLeft(skill::kFlamePillar), 0);

    ring().updateAuto(target);
    EXPECT_GT(cooldownLeft(skill::kFlamePillar), 0);
}

TEST_F(Ring, AutoPlayKeepsBuffsUpButNeverBlinks) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(1, skill::kBlink);
    learnAndAssign(2, skill::kMageAura);

    // Switching auto play on is enough to start the buff, while blink, though on a button too,
    // must stay unused.
    ASSERT_TRUE(play("tap @btautoquick_dis.png"));
    EXPECT_TRUE(isRunning(skill::kMageAura));
    EXPECT_EQ(cooldownLeft(skill::kBlink), 0);
    EXPECT_GE(player().autoRange, 100);
}

TEST_F(Ring, AutoPlaySummonsAgainOnlyWhenSetToAndForAKnownKind) {
    ASSERT_TRUE(start(HeroClass::Mage, 50));
    learnAndAssign(2, skill::kFlamePillar);
    SkillObjectOpen& summon = *player().skillOpens.find(skill::kFlamePillar);
    // The flame pillar is turned into a summoning skill for this test; effects[0].base names the
    // kind it brings forth.
    summon.skillType = SkillType::Summon;
    const auto summoned = [&](int kind) { return std::ranges::count(world().map.allies, kind, &MonterObject::kind); };

    // Three calls that must do nothing: with the option on before auto play is switched on, with
    // auto play on but the option off, and with both on but a kind of 0. The skill's base is set
    // to 0 for the last one, so that the two kinds agree and the 0 itself has to be refused.
    player().autoOption8 = true;
    world().autoSum(monsterid::kSummonedGolem);
    player().autoPlay = true;
    player().autoOption8 = false;
    world().autoSum(monsterid::kSummonedGolem);
    summon.effects[0].base = 0;
    player().autoOption8 = true;
    world().autoSum(0);
    EXPECT_EQ(summoned(0), 0);
    EXPECT_EQ(cooldownLeft(skill::kFlamePillar), 0);

    summon.effects[0].base = monsterid::kSummonedGolem;
    // Checked before the last call, so that the golem counted afterwards can only come from that
    // call.
    EXPECT_EQ(summoned(monsterid::kSummonedGolem), 0);
    world().autoSum(monsterid::kSummonedGolem);
    EXPECT_EQ(summoned(monsterid::kSummonedGolem), 1);
}

TEST_F(Ring, AutoPlayCursesATargetOnce) {
    ASSERT_TRUE(start(HeroClass::Lord, 100));
    learnAndAssign(4, skill::kDaunt);
    MonterObject& target = addTarget();

    // A target that already carries the curse in one of its debuff slots is passed over; with the
    // slot cleared, the same call casts.
    target.debuffs[1].skillId = skill::kDaunt;
    EXPECT_FALSE(ring().updateBua(target));
    target.debuffs[1].skillId = 0;
    EXPECT_TRUE(ring().updateBua(target));
}

TEST_F(Ring, TheHealingButtonTakesTheBestPotionAndFallsBackWhenItRunsOut) {
    ASSERT_TRUE(start());
    const int small = countInBag(player(), item::kSmallHpPotion);
    give(item::kLargeHpPotion);
    // Brings full HP down to 1: with a maximum of 200 the change is -199.
    changeVital(world(), Vital::Hp, 1 - scene().bars().hp().max);

    driver.tap(kHealingButton);
    EXPECT_GT(scene().bars().hp().value, 1);
    EXPECT_EQ(countInBag(player(), item::kLargeHpPotion), 0);
    EXPECT_TRUE(driver.sees("@skillicon604.png"));

    // This tap follows the first at once and uses up no potion; after 0.6 seconds the next one
    // takes a small potion, as the large one is gone.
    driver.tap(kHealingButton);
    EXPECT_EQ(countInBag(player(), item::kSmallHpPotion), small);
    driver.wait(0.6f);
    driver.tap(kHealingButton);
    EXPECT_EQ(countInBag(player(), item::kSmallHpPotion), small - 1);

    driver.wait(6);
    EXPECT_FALSE(driver.sees("@skillicon601.png"));
    ASSERT_TRUE(restart());
    EXPECT_EQ(countInBag(player(), item::kSmallHpPotion), small - 1);
}

TEST_F(Ring, AutoPlayRetreatsOverLowHpButWaitsForMana) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(ring().updateHpMp(AutoUse::HpButton));
    EXPECT_TRUE(ring().updateHpMp(AutoUse::MpButton));
    // Counted after the first pair of calls, which may use potions themselves.
    const int mana = countInBag(player(), item::kSmallMpPotion);

    driver.wait(1);
    // One second later the two answers differ: false for HP, which is the signal to retreat, but
    // true for mana, although no mana potion was used up.
    EXPECT_FALSE(ring().updateHpMp(AutoUse::HpButton));
    EXPECT_TRUE(ring().updateHpMp(AutoUse::MpButton));
    EXPECT_EQ(countInBag(player(), item::kSmallMpPotion), mana);
}

TEST_F(Ring, TheReturnScrollIsUsedUpOnTheWayToTown) {
    ASSERT_TRUE(start(HeroClass::Knight, 10, kField));
    const int scrolls = countInBag(player(), item::kReturnScroll);

    driver.tap(kScrollButton);
    EXPECT_TRUE(maptype::isTown(world().map.nodeType()));
    // The scroll must be gone from the saved bag too, not just from the running game.
    ASSERT_TRUE(restart());
    EXPECT_EQ(countInBag(player(), item::kReturnScroll), scrolls - 1);
}

}  // namespace
}  // namespace velor
