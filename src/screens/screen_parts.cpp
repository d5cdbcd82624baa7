/*
 * Adds ready-made nodes to the screen or menu it is given, except for the portrait, which goes
 * back to the caller unattached. It keeps no state between calls; the music button reads the
 * player's setting anew whenever it needs its picture.
 */
#include "screens/screen_parts.h"

#include "core/figures/figures.h"
#include "core/gameplay_delegate.h"
#include "core/ids/sounds.h"
#include "core/ids/texts.h"
#include "core/player_class.h"
#include "core/sound_settings.h"
#include "core/widgets/controls.h"
#include "engine/numbers.h"

namespace velor {

void addBackdrop(Node& screen) {
    screen.add<Armature>({.scale = 0.63f}, "beijingdonghua").play(0);
}

Sprite& addLogo(Node& screen, const PlayerClass& player, int z) {
    Sprite& logo = screen.add<Sprite>({.at = kLogoAt, .z = z}, "logogame.png");
    logo.setScaleY(player.uiScale);
    return logo;
}

void addDataFailure(Node& screen, const GameplayDelegate& game) {
    addLabel(screen, {.at = {400, 150}, .z = 100, .color = color::kRed}, game.getText(Text::InvalidData));
}

void addMusicToggle(Menu& buttons, GameplayDelegate& game, PlayerClass& player) {
    const auto frame = [&player] { return player.musicOn ? "sound1.png" : "sound0.png"; };
    auto& toggle = buttons.add<MenuItem>({.at = {770, 410}}, frame());
    // The callback holds references, so the game and the player must outlive the button. The frame
    // is asked for after the switch, because it follows the setting.
    toggle.setCallback([&game, &player, &toggle, frame] {
        game.openSound(sound::kClick);
        switchMusic(player, game.audio(), !player.musicOn);
        toggle.setNormalFrame(frame());
        game.saveConfig();
    });
}

std::shared_ptr<Armature> makePortrait(const PlayerClass& player, HeroClass heroClass, Vec2 at) {
    auto figure = getAnimation(player, FigureKind::Hero, raw(heroClass), at);
    // A class without a definition keeps the figure's own scale. With a scale of 0.5 and a uiScale
    // of 1.2 the figure gets 1.1 across and 1.32 upwards.
    if (const HeroObjectOpen* definition = player.heroOpens.findForeign(heroClass)) {
        figure->setScale(definition->scale * kPortraitScale * Vec2{1, player.uiScale});
    }
    return figure;
}

}  // namespace velor
