#pragma once

#include <optional>

#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "save/check_values.h"
#include "support/loaded_dice.h"
#include "support/world_journey.h"
#include "world/combat/casting.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {

/// The real game on a map with no monsters but those that the test puts there.
class Arena : protected WithLoadedDice, public WorldJourney {
protected:
    static constexpr int kEndlessHp = 1'000'000'000;
    /// With this draw nothing misses, and nothing that is less likely than not happens.
    static constexpr float kPlainDraw = 0.5f;

    Arena() : WorldJourney({.random = &dice}) {}

    void SetUp() override {
        ASSERT_TRUE(start(HeroClass::Mage, 100));
        heroActor().teleport(world().map.centre());
    }

    World& world() { return scene().world(); }
    MonterObject& heroActor() { return *world().map.heroActor; }
    Gauge hp() { return world().host.bars().hp(); }
    Gauge mp() { return world().host.bars().mp(); }
    SkillObjectOpen& skillOf(int id) { return *player().skillOpens.find(id); }

    /// A monster at an offset from the hero, with no defences and HP enough for anything.
    MonterObject& spawn(int kind, Vec2 offset, Variant variant = Variant::Plain, Side side = Side::Enemy) {
        // Uids are drawn, and must differ.
        const std::optional<float> fixed = std::exchange(dice.fixed, std::nullopt);
        MonterObject& actor = *world().map.addMonter({kind, 10, heroActor().position() + offset, variant, side});
        dice.fixed = fixed;
        actor.hp = actor.maxHp = kEndlessHp;
        actor.defencePct = actor.evasion = actor.hpRegen = actor.critPct = actor.statusVuln = 0;
        actor.isChampion = false;
        return actor;
    }
    /// One that neither moves nor strikes back.
    MonterObject& dummy(Vec2 offset) { return spawn(monsterid::kStatue, offset); }
    static int damageTo(const MonterObject& actor) { return actor.maxHp - actor.hp; }

    bool cast(int skillId, int level = 1, MonterObject* target = nullptr) {
        changeVital(world(), Vital::Mp, mp().max);
        return beginAtk(world(), &skillOf(skillId), level, target);
    }

    /// Changes the hero's totals until they are next recomputed.
    template <class Change>
    void tune(Change change) {
        change(player().hero());
        player().heroUpcCk = getUpcCk(player().hero());
        world().game.resealCharacter();
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) driver.step();
    }
};

}  // namespace velor
