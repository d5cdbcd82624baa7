/*
 * Opens the world's dialogs and handles their answers. An offer locks the HUD, and either answer
 * closes the dialog and releases that lock; a confirmation then verifies the character and hands
 * over to carryOut.
 */
#include "scene/services/dialogs.h"

#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "engine/numbers.h"
#include "scene/city.h"
#include "scene/input/input_locks.h"
#include "scene/services/confirmed_actions.h"
#include "scene/windows/window_stack.h"
#include "views/misc/open_dialog.h"

namespace velor {
namespace {

/// A notice has locked nothing, so it unlocks nothing under the windows that are open.
void removeDialog(city& scene, DialogType type) {
    scene.game().openSound(sound::kClick);
    scene.windows().close(WindowTag::Info);
    scene.windows().close(WindowTag::Dialog);
    if (!isOneOf(type, DialogType::Notice, DialogType::EventCount)) scene.locks().unlock();
}

}  // namespace

void openDialog(city& scene, const DialogRequest& request) {
    OpenDialog::open(scene, scene.game(), scene.player(), scene, request);
}

void offer(city& scene, const DialogRequest& request) {
    // Pairs with the unlock in removeDialog, which passes over Notice and EventCount; offering one
    // of those types would leave the HUD locked.
    scene.locks().lock();
    scene.viewDialog(request);
}

void confirmDialog(city& scene, DialogType type, int kind, int /*itemId*/) {
    // The dialog goes first, so that a window opened by the action is not closed with it.
    removeDialog(scene, type);
    if (scene.verifyCharacter("kill 27", "....Check data (bt)....")) carryOut(scene, type, kind);
}

void cancelDialog(city& scene, DialogType type) {
    removeDialog(scene, type);
}

}  // namespace velor
