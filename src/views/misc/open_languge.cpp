/*
 * Builds the settings window, writes each choice straight into the player's settings and then
 * tells the owner through OkNap what changed. The captions start empty and updateLang fills them.
 * A language button does not renew them itself, so that is left to a further call of updateLang.
 */
#include "views/misc/open_languge.h"

#include "core/gameplay_delegate.h"
#include "core/ids/texts.h"
#include "core/napthe_delegate.h"
#include "core/player_class.h"
#include "core/sound_settings.h"
#include "engine/strings.h"

namespace velor {

OpenLanguge::OpenLanguge(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner)
    : Popup(game, player), owner_(owner) {
    popIn(player.uiScale);

    // One recipe serves both switches; they differ in the function that applies the change. The
    // callback outlives this constructor, so it refers to the game, the player and the owner
    // themselves, which must outlive the window.
    const auto addSwitch = [&](float y, bool on, void (*change)(PlayerClass&, Audio&, bool)) {
        CheckBox& box = addCheckBox({.at = {23, y}}, on, [&game, &player, &owner, change](bool checked) {
            change(player, game.audio(), checked);
            owner.OkNap(kSoundSwitched, 0);
        });
        return Switch{&box, &addLabel({.at = {45, y}, .anchor = anchor::kLeft}, "")};
    };
    music_ = addSwitch(75, player.musicOn, switchMusic);
    effects_ = addSwitch(50, player.effectsOn, switchEffects);
    title_ = &addTitle("");
    // Writes through title_, music_ and effects_, so all three must be set by now.
    updateLang();

    addLanguageButton(PlayerClass::kEnglish, 73);
    addLanguageButton(PlayerClass::kVietnamese, 193);
    languages_.choose(player.isVietnamese() ? PlayerClass::kVietnamese : PlayerClass::kEnglish);
    addCloseButton({254, 172}, [this] { popOut([this] { owner_.CancelNap(); }); });
}

void OpenLanguge::addLanguageButton(int language, float x) {
    languages_.add(addIconButton({.at = {x, 120}}, formatText("btlanguge%d_dis.png", language),
                                 formatText("btlanguge%d.png", language), [this, language] {
                                     // The code is stored before the report, so that the owner
                                     // already finds the new language in the settings.
                                     player().languageCode = language;
                                     languages_.choose(language);
                                     owner_.OkNap(kLanguageChosen, language);
                                 }));
}

void OpenLanguge::updateLang() {
    title_->setText(text(Text::Settings));
    music_.show(text(Text::Music));
    effects_.show(text(Text::SoundEffects));
}

}  // namespace velor
