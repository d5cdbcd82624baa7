/*
 * Switches the hero to another class in a fixed order: checks, clearing of windows and skill ring,
 * rewriting and saving of the record, then the new figure and stats. The record is complete before
 * the figure is built from it.
 */
#include "scene/hero/sect_change.h"

#include "core/gameplay_delegate.h"
#include "core/player_class.h"
#include "rules/skill_points.h"
#include "scene/city.h"
#include "scene/hero/hero_figure.h"
#include "scene/hud/control_skill_play.h"
#include "scene/hud/hud_menu.h"
#include "scene/windows/window_stack.h"
#include "world/world.h"

namespace velor {

void updateMonphai(city& scene, HeroClass newClass, int guard) {
    if (!scene.verifyCharacter("kill 14")) return;
    if (guard != guard::sectChange(newClass)) return scene.cityCloseCallback();

    MapClass& map = scene.world().map;
    scene.windows().removeHeroForm(CloseMode::All);
    scene.ring().resetAllSkill();
    map.heroActor->removeChild(MonterObject::kSkillAuraTag);

    PlayerClass& player = scene.player();
    HeroObject& hero = player.hero();
    hero.heroClass = newClass;
    hero.spentPoints = {};
    // The seal is renewed once the class and the emptied points are both in place.
    scene.game().resealCharacter();
    player.learnedSkills.clear();
    grantClassSkills(player, 0);
    if (hero.masterTier >= kTierOfMasterSkills) grantMasterSkills(player);
    scene.actionDelegate(Action::SaveAll);

    map.reshapeHero();
    dressHero(scene);
    scene.updateHeroUpc(true);
    // The recomputation may have left the scene, in which case the effect and portrait are
    // skipped.
    if (scene.hasLeft()) return;
    flashHero(scene);
    scene.hud().showPortrait();
}

}  // namespace velor
