/*
 * Opens the windows of the hero, the pet, the skills, the meridians and the faction, and carries
 * out the choices made in them. heroAction receives an action code with two numbers, turns the
 * numbers into the choice type of that code and passes them to the matching helper. Windows are
 * looked up again at each answer, since one may have been closed in the meantime. Some choices
 * lead to the bag or the quests, whose openers live with the other window groups.
 */
#include "scene/windows/hero_windows.h"

#include "core/gameplay_delegate.h"
#include "core/ids/items.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"
#include "scene/hero/hero_figure.h"
#include "scene/input/input_locks.h"
#include "scene/services/dialogs.h"
#include "scene/windows/inventory_windows.h"
#include "scene/windows/npc_windows.h"
#include "views/hero/hero_view.h"
#include "views/hero/kinhmach_view.h"
#include "views/hero/list_skill.h"
#include "views/hero/monphai_view.h"
#include "views/hero/pet_view.h"
#include "views/hero/theluc_view.h"
#include "world/world.h"

namespace velor {
namespace {

// Last step of a rebirth, reached through HeroChoice::Reborn after the rebirth has been saved. The
// hero's forms are closed first, and the count announced is already the new one.
void celebrateRebirth(city& scene) {
    scene.windows().removeHeroForm(CloseMode::All);
    flashHero(scene);
    World& world = scene.world();
    world.announce(ChatColour::Yellow, formatText("[HT]%s: %d", world.text(Text::Reset), world.hero().resets));
    // Input is released at the very end, after the forms are gone and the announcement is made.
    scene.locks().unlock();
}

void heroWindowAction(city& scene, HeroChoice choice) {
    switch (choice) {
        case HeroChoice::Close: scene.windows().dismiss(WindowTag::Hero); break;
        case HeroChoice::Bag: cityBagCallback(scene); break;
        case HeroChoice::Pet: openPet(scene); break;
        case HeroChoice::Meridians: cityKinhmachCallback(scene); break;
        case HeroChoice::Reborn: celebrateRebirth(scene); break;
    }
}

void petAction(city& scene, PetChoice choice) {
    switch (choice) {
        case PetChoice::TakenOff: scene.windows().close(WindowTag::Pet); break;
        case PetChoice::Close: scene.windows().dismiss(WindowTag::Pet); break;
        case PetChoice::Bag: cityBagCallback(scene); break;
        case PetChoice::Hero: cityCharCallback(scene); break;
    }
}

void skillTreeAction(city& scene, SkillTreeChoice choice) {
    switch (choice) {
        case SkillTreeChoice::Close: scene.windows().dismiss(WindowTag::SkillTree); break;
        case SkillTreeChoice::MasterSkills: openMasterSkill(scene); break;
        case SkillTreeChoice::QuestLog: cityQuestCallback(scene); break;
    }
}

// Only asks: the dialog carries the skill in its kind and the book as its item, and nothing is
// learned before the player confirms. A skill without a definition brings up no dialog.
void offerSkillBook(city& scene, int skillId) {
    const SkillObjectOpen* skill = scene.player().skillOpens.find(skillId);
    if (!skill) return;
    offer(scene, {.type = DialogType::SkillBook,
                  .kind = skillId,
                  .text = formatText("%s: %s", scene.game().getText(Text::LearnSkill), skill->name),
                  .confirm = true,
                  .itemId = item::kSkillBook});
}

void skillLearnAction(city& scene, int skillId, SkillLearning what) {
    if (what == SkillLearning::ClassSkillRaised) {
        if (auto* tree = scene.windows().find<ListSkill>()) tree->updateSkillLearn(skillId);
    } else if (what == SkillLearning::MasterSkillRaised) {
        if (auto* master = scene.windows().find<MonphaiView>()) master->updateSkillLearn(skillId);
    } else {
        // An offer has not changed the hero yet, so it skips the update below.
        return offerSkillBook(scene, skillId);
    }
    // Runs even when the skill's window is closed, because the raised skill concerns the hero and
    // not just the display.
    scene.updateHeroUpc(true);
}

}  // namespace

void cityCharCallback(city& scene) {
    scene.windows().open<HeroView>();
}

void cityKinhmachCallback(city& scene) {
    scene.windows().open<KinhmachView>();
}

void citySkillCallback(city& scene) {
    scene.windows().open<ListSkill>();
}

void openMasterSkill(city& scene) {
    scene.windows().open<MonphaiView>();
}

void openPet(city& scene) {
    scene.windows().open<PetView>();
}

void openTheluc(city& scene) {
    // A character whose seal does not hold gets no faction window, and no message either.
    if (!scene.game().isCharacterSealed()) return;
    scene.windows().open<ThelucView>(scene.world().map.id());
}

// The meaning of a and b depends on the code: a is mostly the choice made, but a skill for
// SkillLearn, where b tells what was learned. False means that the code belongs to another group;
// true says only that it was recognised, even if the window it concerns is closed.
bool heroAction(city& scene, Action code, int a, int b) {
    switch (code) {
        case Action::Hero: heroWindowAction(scene, static_cast<HeroChoice>(a)); break;
        case Action::Pet: petAction(scene, static_cast<PetChoice>(a)); break;
        case Action::SkillTree: skillTreeAction(scene, static_cast<SkillTreeChoice>(a)); break;
        case Action::SkillLearn: skillLearnAction(scene, a, static_cast<SkillLearning>(b)); break;
        case Action::MasterSkills: scene.windows().dismiss(WindowTag::MasterSkills); break;
        case Action::Meridians: scene.windows().answer(WindowTag::Meridians, a); break;
        case Action::Faction: scene.windows().answer(WindowTag::Faction, a); break;
        case Action::SpendStatPoint:
            if (auto* hero = scene.windows().find<HeroView>()) hero->openTiemnang(a);
            break;
        case Action::OpenRebirth:
            if (auto* hero = scene.windows().find<HeroView>()) hero->openReset();
            break;
        default: return false;
    }
    return true;
}

}  // namespace velor
