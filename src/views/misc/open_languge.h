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
    /// A sound switch and its caption, which a touch on it ticks too.
    struct Switch {
        CheckBox* box = nullptr;
        Label* caption = nullptr;

        void show(const std::string& words) const {
            caption->setText(words);
            box->reachOver(*caption);
        }
    };

    void addLanguageButton(int language, float x);

    NaptheDelegate& owner_;
    ChoiceGroup languages_;
    Label* title_ = nullptr;
    Switch music_;
    Switch effects_;
};

}  // namespace velor
