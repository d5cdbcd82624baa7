#pragma once

#include "core/widgets/popup.h"

namespace velor {

class NaptheDelegate;

/// The title screen's window for the language, the music and the effects. It changes the settings at once and
/// reports each change; its owner saves them.
class OpenLanguge : public Popup {
public:
    // The codes of `OkNap`
    static constexpr int kLanguageChosen = 1;  ///< With the language's code.
    static constexpr int kSoundSwitched = 2;

    OpenLanguge(GameplayDelegate& game, PlayerClass& player, NaptheDelegate& owner);

    /// Takes its captions from the text table again.
    void updateLang();

private:
    void addLanguageButton(int language, float x);

    NaptheDelegate& owner_;
    ChoiceGroup languages_;
    Label* title_ = nullptr;
    Label* musicCaption_ = nullptr;
    Label* effectsCaption_ = nullptr;
};

}  // namespace velor
