/*
 * Lets the player pick a class and a name, and makes the hero in the slot that the character list
 * left as current. Choosing a class button stores the class and replaces the figure in the middle;
 * the create button checks the name and hands both to createHero. The button callbacks share the
 * selected class and the name box, both of which are set up in the constructor. Leaving by any
 * route goes back to the list.
 */
#include "screens/createchar.h"

#include "core/figures/hero_gear.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "engine/nodes/edit_box.h"
#include "engine/numbers.h"
#include "save/save_game.h"
#include "screens/characters/slots.h"
#include "screens/screen_parts.h"

namespace velor {
namespace {

constexpr ButtonLook kClassButton{"btpackage_dis.png", "btpackage.png", {71, 23}, 124, 0.57f};
constexpr Vec2 kHeroFeet{400, 220};
/// The first class button; each next one stands a step lower, even where a class is missing.
constexpr Vec2 kFirstClassButton{80, 380};
constexpr float kClassButtonStep = 50;

}  // namespace

createchar::createchar(GameplayDelegate& game, PlayerClass& player) : GameLayer(game, player) {
    addBackdrop(*this);
    add<Sprite>({.at = kHeroFeet, .z = 4, .anchor = Vec2{0.5f, 0.75f}}, "heroplinth.png");
    auto& plate = add<Sprite>({.at = {100, 450}}, "mvtitle.png");
    addLabel(plate, {.at = plate.size() / 2.0f}, game.getText(Text::Create));
    addButtons();
    addNameBox();
    addClassButtons();
    setBackKeyEnabled(true);
}

void createchar::addButtons() {
    Menu& buttons = addMenu(*this, 100);
    buttons.add<Button>({.at = {550, 30}}, game_.getText(Text::Create), [this] { createCallback(); });
    addMusicToggle(buttons, game_, player_);
    buttons.add<MenuItem>({.at = kCloseButtonAt}, "close.png", [this] { onBackKey(); });
    buttons.add<Button>({.at = {660, 28}, .scale = 0.8f}, game_.getText(Text::Close), [this] { onBackKey(); })
        .setCaptionScale(0.75f);
}

void createchar::addNameBox() {
    // The box is shown at 0.6, its text at the full 18 points.
    constexpr float kScale = 0.6f;
    nameBox_ = &add<EditBox>({.at = {400, 30}, .z = 300}, "mvtxt.png", Vec2{273, 43} * kScale);
    nameBox_->setPlaceholder(game_.getText(Text::CharacterName));
    // Beginning to edit empties the box, so touching it again discards a name already typed.
    nameBox_->onBegan = [this] { nameBox_->setText(""); };
}

void createchar::addClassButtons() {
    Menu& buttons = addMenu(*this, 100);
    for (const HeroClass heroClass : kHeroClasses) {
        const HeroObjectOpen* definition = player_.heroOpens.find(heroClass);
        if (!definition) continue;

        // The place follows the class's value and not the count of buttons: value 3 stands at 380
        // - 50 * 2 = 280, whether or not value 2 has a definition.
        const Vec2 at = kFirstClassButton - Vec2{0, kClassButtonStep * static_cast<float>(raw(heroClass) - 1)};
        // Made without a callback, since the callback needs a reference to the finished button. It
        // is set once choose exists.
        Button& button = classButtons_.add(buttons.add<Button>({.at = at}, definition->name, nullptr, kClassButton));
        button.setCaptionColor({240, 240, 240}).setScaleY(player_.uiScale);
        const auto choose = [this, &button, heroClass] {
            game_.openSound(sound::kClick);
            classButtons_.choose(button);
            updateUI(heroClass);
        };
        button.setCallback(choose);
        // The first class that has a definition is chosen at once, with the click sound, so the
        // screen opens with a figure and a class to create. Were there no definitions at all, the
        // class would stay None.
        if (selectedClass_ == HeroClass::None) choose();
    }
}

void createchar::updateUI(HeroClass heroClass) {
    constexpr float kDropSeconds = 0.15f;
    selectedClass_ = heroClass;
    // The figure of the previous class goes first, so that two never stand on the plinth.
    preview_.remove();

    // The figure starts at height 500, unseen, and falls to 220 while fading in. Both actions last
    // 0.15 seconds and run side by side.
    const auto figure = makePortrait(player_, heroClass, {400, 500});
    // The hands hold what the new character will wear, as on its card in the list.
    changeWeporn(player_, heroClass, *figure, startingWeapon(heroClass));
    figure->setOpacity(0);
    figure->run(act::moveTo(kDropSeconds, kHeroFeet));
    figure->run(act::fadeTo(kDropSeconds, 255));
    addChild(figure, 5, kPreviewTag);
    preview_ = *figure;
}

void createchar::createCallback() {
    game_.openSound(sound::kClick);
    // A bad name keeps the player here to correct it. Every other outcome, including a failure
    // that shows a message, ends at the list.
    if (!isValidHeroName(nameBox_->text())) {
        game_.openMessage("Tên nhân vật không hợp lệ (5-20 ký tự)");
        return;
    }
    // createHero makes the same test; it is made here too so that leftover files get a message of
    // their own.
    if (player_.currentChar && game_.saves().holdsFilesOf(player_.currentChar->slotId)) {
        game_.openMessage(player_.inLanguage("Ô này còn giữ dữ liệu của một nhân vật khác",
                                             "This slot still holds the files of another hero"));
    } else if (!createHero(game_, player_, selectedClass_, nameBox_->text())) {
        game_.openMessage(player_.inLanguage("Dữ liệu trò chơi không hợp lệ. Hãy cài lại trò chơi.",
                                             "The game's data is not valid. Install the game again."));
    }
    returnToList();
}

void createchar::onBackKey() {
    game_.openSound(sound::kClick);
    returnToList();
}

void createchar::returnToList() {
    game_.switchModel(ScreenType::CharacterCreation, ScreenType::CharacterList);
}

}  // namespace velor
