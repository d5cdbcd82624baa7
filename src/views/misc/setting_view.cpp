/*
 * Builds the settings window and wires its controls. Renaming, auto-play and leaving are only
 * reported as choices, while a sound switch acts at once and then asks for the settings to be
 * saved.
 */
#include "views/misc/setting_view.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/sound_settings.h"

namespace velor {

SettingView::SettingView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    popIn(player().uiScale);
    showBanner();
    addTitle(Text::Settings);
    addLabel({.at = {15, 135}, .anchor = anchor::kLeft}, player().currentChar->name).shrinkToWidth(150);

    addButton({.at = {220, 133}, .scale = 0.8f}, Text::CharacterName, [this] {
        report(SettingsChoice::Rename);
    }).setCaptionScale(0.65f);
    addButton({.at = {220, 95}, .scale = 0.8f}, "Auto", [this] {
        report(SettingsChoice::AutoPlay);
    }).setCaptionScale(0.65f);
    addSoundSwitch(95, Text::Music, player().musicOn, switchMusic);
    addSoundSwitch(70, Text::SoundEffects, player().effectsOn, switchEffects);
    addButton({.at = {70, 30}}, Text::Exit, [this] { report(SettingsChoice::LeaveWorld); });
    // Closing is popOut's callback, not the next statement, so that the window is not removed
    // during its own closing motion.
    addButton({.at = {190, 30}}, Text::Close, [this] { popOut([this] { close(); }); });
}

void SettingView::addSoundSwitch(float y, Text caption, bool on, void (*change)(PlayerClass&, Audio&, bool)) {
    CheckBox& box = addCheckBox({.at = {23, y}}, on, [this, change](bool checked) {
        // The change comes before the save action, so that the new state is what gets saved. `on`
        // only sets how the box starts.
        change(player(), game().audio(), checked);
        owner().actionDelegate(Action::SaveSettings);
    });
    box.reachOver(addLabel({.at = {45, y}, .anchor = anchor::kLeft}, caption));
}

}  // namespace velor
