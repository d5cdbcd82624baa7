#pragma once

#include "core/ids/actions.h"

namespace velor {

class InputLocks;
class Label;
class Menu;
class MenuItem;
class city;

/// The HUD's three menus (the bottom bar, the left side and the right side) and the name of the map.
class HudMenu {
public:
    HudMenu(city& scene, InputLocks& locks);

    /// Refreshes one of the HUD's labels; that of the map comes with the map's banner.
    void setModel(HudLabel label);
    /// Shows the battle table's button, or else the event button to a character who has earned it.
    void showBattleButton(bool shown);
    void showMounted(bool mounted);
    /// Of the hero's class as it now is.
    void showPortrait();
    void hideVideoButton();

    /// Makes the hero rest, or stand up.
    void menuRelaxCallback();
    void menuRunCallback();
    /// The button that switches auto-play.
    void menuSkillAutoQuickCallback();
    /// Applies the player's `autoPlay`.
    void changeAuto();

private:
    Menu& addBottomMenu();
    Menu& addRightMenu();
    Menu& addLeftMenu();

    /// Switches the skill ring into and out of the mode in which its buttons are assigned.
    void menuSettingCallback();
    void menuWorldCallback();
    /// Tells how far the event draws or the attendances have come.
    void menuMaileCallback();
    void menuMountCallback();

    city& scene_;
    Label* mapLabel_ = nullptr;
    MenuItem* settingButton_ = nullptr;
    MenuItem* videoButton_ = nullptr;
    MenuItem* eventButton_ = nullptr;
    MenuItem* battleTableButton_ = nullptr;
    MenuItem* portraitButton_ = nullptr;
    MenuItem* relaxButton_ = nullptr;
    MenuItem* runButton_ = nullptr;
    MenuItem* mountButton_ = nullptr;
    MenuItem* autoQuickButton_ = nullptr;
};

}  // namespace velor
