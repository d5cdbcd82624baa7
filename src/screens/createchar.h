#pragma once

#include "core/game_layer.h"
#include "core/ids/heroes.h"
#include "core/widgets/controls.h"

namespace velor {

class EditBox;

/// The screen on which a character is made, in the slot that is current.
class createchar final : public GameLayer {
public:
    /// The figure of the chosen class.
    static constexpr int kPreviewTag = 49;

    createchar(GameplayDelegate& game, PlayerClass& player);

    void onBackKey() override;

private:
    void addButtons();
    void addNameBox();
    void addClassButtons();
    /// Chooses the class and shows its figure.
    void updateUI(HeroClass heroClass);
    void createCallback();
    void returnToList();

    HeroClass selectedClass_ = HeroClass::None;
    ChoiceGroup classButtons_;
    EditBox* nameBox_ = nullptr;
    Watch<> preview_;
};

}  // namespace velor
