/*
 * Adds experience to the hero and carries out what follows a new level. gainExperience() reports
 * the new level in its result; celebrateLevelUp() is a separate call that refreshes the display
 * before it saves.
 */
#include "world/loot/hero_experience.h"

#include "core/action_delegate.h"
#include "core/gameplay_delegate.h"
#include "core/ids/achievements.h"
#include "core/ids/sounds.h"
#include "core/player_class.h"
#include "engine/numbers.h"
#include "world/world.h"

namespace velor {

ExpGain gainExperience(World& world, int amount) {
    GameplayDelegate& game = world.game;
    HeroObject& hero = world.hero();
    const int needed = game.getExp(hero.level);
    if (!game.isCharacterSealed() || !game.checkLevel(world.character(), hero.level, needed)) return ExpGain::Refused;

    // Summed in 64 bits, so a huge gain cannot wrap. With 100 needed, 90 held and 250 gained, the
    // hero rises one level and keeps 240.
    hero.exp = saturate(std::int64_t{hero.exp} + amount);
    const bool levelUp = hero.exp >= needed;
    if (levelUp) {
        ++hero.level;
        hero.exp -= needed;
        game.openSound(sound::kPowerUp);
    }
    // Level and experience have changed, so the seal is renewed before the next check.
    game.resealCharacter();
    world.host.chat().addExp(amount);
    world.host.bars().showExp(hero.exp, game.getExp(hero.level));
    return levelUp ? ExpGain::LevelUp : ExpGain::Gained;
}

void levelChanged(World& world) {
    const HeroObject& hero = world.hero();
    world.host.bars().showExp(hero.exp, world.game.getExp(hero.level));
    world.hub.actionDelegate(Action::RefreshLabel, HudLabel::Level);
    world.hub.updateHeroUpc(true);
}

void celebrateLevelUp(World& world, int lastGain) {
    levelChanged(world);
    if (world.hasLeft()) return;
    const int level = world.hero().level;
    world.game.saveAll();
    world.host.chat().addLv(level, lastGain);
    // Goes through all milestones at or below the level, not just the newest.
    for (const achievement::Milestone& milestone : achievement::kLevelMilestones) {
        if (level >= milestone.goal) world.game.checkArchi(milestone.id, true, true);
    }
}

}  // namespace velor
