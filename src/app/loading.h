#pragma once

#include "app/preloading.h"
#include "core/game_layer.h"

namespace velor {

class Label;
class RuneClass;
class Sprite;

/// Where the tip's name and words stand, as the x of their centres, given their widths before scaling: side by side
/// around the middle of the screen, name first.
struct TipPlaces {
    float name;
    float words;
};
TipPlaces placeTip(float nameWidth, float wordsWidth);

/// The first screen. It loads the game one step at a time, growing its bar after each, and then opens the title.
class loading final : public GameLayer {
public:
    static constexpr int kTipNameTag = 75;
    static constexpr int kTipWordsTag = 76;

    loading(GameplayDelegate& game, PlayerClass& player);

    /// The host's answer, which lets the loading go on. False, and ignored, unless the screen is waiting for it.
    bool setLanguge(int language);

private:
    enum class Step {
        EffectSheets,
        Language,
        SavedGame,
        Icons,
        Interface,
        Sounds,
        Heroes,
        Monsters,
        Npcs,
        Gear,
        Scenes,
        Done,
    };

    void stepLoading(Step step);
    /// False when the next step must not follow by itself.
    bool work(Step step);
    void openTip();
    void updatefinish();

    preload::SheetList sheets_;
    Sprite* logo_;
    RuneClass* bar_;
    Label* tipName_;
    Label* tipWords_;
    bool awaitsLanguage_ = false;
};

}  // namespace velor
