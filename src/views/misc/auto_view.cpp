#include "views/misc/auto_view.h"

#include <algorithm>

#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/strings.h"

namespace velor {
namespace {

struct Option {
    bool PlayerClass::*setting;
    Text caption;
};

constexpr Option kOptions[]{
    {&PlayerClass::autoOption1, Text::AutoPickEquipment}, {&PlayerClass::autoOption2, Text::AutoGoToTown},
    {&PlayerClass::autoOption6, Text::AutoSell},          {&PlayerClass::autoOption4, Text::AutoPickGold},
    {&PlayerClass::autoOption5, Text::AutoPickPotions},   {&PlayerClass::autoOption7, Text::AutoKeepBooster},
    {&PlayerClass::autoOption3, Text::AutoBuyPotions},    {&PlayerClass::autoOption8, Text::AutoCastCurses},
};

/// A button is off once its bound is reached; a value between the steps is never clamped.
struct Scale {
    int least;
    int most;
    int step;
    const char* format;
};

constexpr Scale kStock{0, 50, 1, "%d/50"};
constexpr Scale kPercent{20, 80, 5, "<%d%%"};
constexpr Scale kDistance{100, 250, 50, "%d"};
constexpr int kDefaultStock = 3;

/// Gives usable values to the settings that were never made.
void adjustSettings(PlayerClass& player) {
    if (player.autoC1 == 0) player.autoC1 = kDefaultStock;
    if (player.autoC2 == 0 && player.hero().heroClass != HeroClass::Summoner) player.autoC2 = kDefaultStock;
    player.autoB1 = std::max(player.autoB1, kPercent.least);
    player.autoB2 = std::max(player.autoB2, kPercent.least);
    player.autoRange = std::max(player.autoRange, kDistance.least);
}

}  // namespace

struct AutoView::Counter {
    int& value;
    Scale scale;
    float y;
    Text firstWord;
    Text secondWord;
    Color color;
};

AutoView::AutoView(ActionDelegate& owner) : WorldPopup(owner, kTag) {
    PlayerClass& settings = player();
    adjustSettings(settings);
    setWideDialog(settings.inLanguage("Tự động", "Auto"), [this] { close(); });
    addMainSwitch();
    addOptions();
    addCounter({settings.autoC1, kStock, 290, Text::Buy, Text::Hp, {255, 210, 0}});
    addCounter({settings.autoC2, kStock, 260, Text::Buy, Text::Mp, {245, 210, 0}});
    addCounter({settings.autoB1, kPercent, 200, Text::Use, Text::Hp, {0, 168, 255}});
    addCounter({settings.autoB2, kPercent, 170, Text::Use, Text::Mp, {0, 168, 255}});
    addCounter({settings.autoRange, kDistance, 110, Text::Range, Text::Attack, {0, 238, 162}});
}

void AutoView::addMainSwitch() {
    Label& caption = addLabel(
        {.at = {230, 20}, .anchor = anchor::kLeft, .color = color::ofRequirement(player().autoPlay)}, Text::AutoPlay);
    addCheckBox({.at = {205, 20}}, player().autoPlay, [this, &caption](bool on) {
        player().autoPlay = on;
        caption.setColor(color::ofRequirement(on));
        if (on) save();
        report(AutoPlayChoice::Switched);
    }).reachOver(caption);
}

void AutoView::addOptions() {
    float y = 290;
    for (const Option& option : kOptions) {
        CheckBox& box =
            addCheckBox({.at = {325, y}, .scale = 0.7f}, player().*option.setting, [this, &option](bool on) {
                player().*option.setting = on;
                if (on && option.setting == &PlayerClass::autoOption7) report(AutoPlayChoice::UseExperienceCharm);
                save();
            });
        Label& caption = addLabel({.at = {350, y}, .anchor = anchor::kLeft}, option.caption);
        caption.shrinkToWidth(242);
        box.reachOver(caption);
        y -= 30;
    }
}

void AutoView::addCounter(const Counter& counter) {
    addLabel({.at = {15, counter.y}, .anchor = anchor::kLeft, .color = counter.color},
             formatText("%s %s", text(counter.firstWord), text(counter.secondWord)));
    Label& figure = addLabel({.at = {225, counter.y}, .z = 5}, "");
    MenuItem& minus = addIconButton({.at = {180, counter.y}}, "btdown.png", "btdown_dis.png", {});
    MenuItem& plus = addIconButton({.at = {270, counter.y}}, "btadd.png", "btadd_dis.png", {});

    const auto show = [counter, &figure, &minus, &plus] {
        figure.setText(formatText(counter.scale.format, counter.value));
        minus.setEnabled(counter.value > counter.scale.least);
        plus.setEnabled(counter.value < counter.scale.most);
    };
    const auto stepBy = [&](int step) {
        return [this, show, step, &value = counter.value] {
            value += step;
            show();
            save();
        };
    };
    minus.setCallback(stepBy(-counter.scale.step));
    plus.setCallback(stepBy(counter.scale.step));
    show();
}

}  // namespace velor
