// The homes of the classes and of the factions: friendly to their own, and on a timer for anyone else.
#include "world/maps/all_rules.h"
#include "world/maps/staging.h"

namespace velor {
namespace {

/// As in the battle of the factions, `fix54` makes the enemies stronger and the allies weaker.
void addResident(World& world, Side side, int kind, Stance stance) {
    const int offset = side == Side::Enemy ? world.player.fix54 : -world.player.fix54;
    addFighter(world, side, {kind, levelFrom(world, 70 + offset, 10), scatter(world.map.centre(), 450, world.random)},
               stance);
}

/// Strangers are only watched: the residents never wake.
class ClassHome final : public MapRules {
    void arrive(World& world) const override {
        const int homeClass = world.map.id() - mapid::kClassHomeBase;
        const bool welcome = raw(world.hero().heroClass) == homeClass;
        if (!welcome) world.mapTimer = timeLimit();
        for (int i = 0; i < 5; ++i) {
            addResident(world, welcome ? Side::Ally : Side::Enemy, homeClass,
                        welcome ? Stance::Fighting : Stance::Waiting);
        }
    }
};

/// A member of another faction is attacked by one guard, and by more as time passes.
class FactionHome final : public MapRules {
    static constexpr int kGuards = 10;

    void arrive(World& world) const override {
        const bool welcome = isOneOf(world.character().thelucChoice, 0, world.map.id());
        for (int i = 0; i < kGuards; ++i) {
            addResident(world, welcome ? Side::Ally : Side::Enemy, randomClass(world),
                        welcome || i == 0 ? Stance::Fighting : Stance::Waiting);
        }
        if (welcome) return;
        world.mapTimer = timeLimit();
        world.say(ChatColour::Yellow,
                  formatText(world.player.inLanguage("Xâm nhập [%s] bị tấn công", "Intruders in [%s] are attacked"),
                             world.mapName()));
    }

    void tick(World& world) const override { wakeInTurn(world, 0.65f); }
    void heroDied(World& world) const override { shiftLevelOffset(world, world.player.fix54, -5); }

    KillReward kill(World& world, MonterObject& victim) const override {
        if (!isLastEnemy(world)) return KillReward::nothing();
        if (victim.kind == monsterid::kFactionDragon) {
            world.map.addNPCToMap(npcid::kMapChest, nearCentre(world, 300));
            world.say(ChatColour::Yellow,
                      formatText("%s [%s]", world.text(Text::Activate), world.npcName(npcid::kMapChest)));
        }
        world.player.fix54 += 5;
        return KillReward::nothing();
    }
};

}  // namespace

const MapRules& classHomeRules() {
    return theRules<ClassHome>();
}

const MapRules& factionHomeRules() {
    return theRules<FactionHome>();
}

}  // namespace velor
