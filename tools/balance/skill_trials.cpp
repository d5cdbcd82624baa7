#include "balance/training.h"
#include "balance/trials.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/player_class.h"
#include "drive/driver.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "world/combat/vitals.h"
#include "world/world.h"

namespace velor {
namespace {

constexpr int kComparedRank = 10;

/// A hero alone with monsters that move and strike as any do, but neither hurt nor fall.
class PracticeGround {
public:
    explicit PracticeGround(const Kit& kit) : scene_(kit.enter(driver_, mapid::kEscort)), world_(scene_.world()) {
        std::erase_if(world_.player.wornItems, [](const ItemPtr& item) { return item->cell == slot::kCompanion; });
    }

    /// Of the plain attack, if there is no skill: against one monster, and against three.
    float damageOf(const SkillObjectOpen* skill, int rank) {
        constexpr int kBouts = 8;
        if (skill) {
            SkillObject& learned = *findLearnedSkill(world_.player, skill->id);
            learned.level = rank;
            scene_.game().reseal(learned);
        }
        world_.player.skillHotros.clear();
        scene_.updateHeroUpc(true);
        if (skill) findLearnedSkill(world_.player, skill->id)->bonusLevel = 0;
        layOutRing(scene_, skill ? Skills{skill} : Skills{});
        float damage = 0;
        for (int bout = 0; bout < kBouts; ++bout) damage += fightBout(1) + fightBout(3);
        return damage;
    }

    const PlayerClass& player() const { return world_.player; }

private:
    float fightBout(int monsters) {
        constexpr int kSeconds = 12;
        constexpr int kEndlessHp = 1'000'000'000;
        constexpr int kArmourPercent = 30;
        constexpr Vec2 kAhead{240, 0};
        constexpr Vec2 kAbreast{0, 70};

        MapClass& map = world_.map;
        world_.goTo(mapid::kEscort);
        for (int i = 0; i < monsters; ++i) {
            const Vec2 place = map.heroActor->position() + kAhead + kAbreast * static_cast<float>(i - monsters / 2);
            MonterObject* monster = map.addMonter({monsterid::kSkeleton, world_.hero().level, place});
            if (!monster) continue;
            monster->hp = monster->maxHp = kEndlessHp;
            monster->defencePct = kArmourPercent;
            monster->attack = 0;
        }
        for (int second = 0; second < kSeconds; ++second) {
            changeVital(world_, Vital::Mp, world_.hero().mpMax);
            runSoundly(driver_, 1);
        }
        float damage = 0;
        for (const MonterObject* monster : map.enemies) damage += static_cast<float>(kEndlessHp - monster->hp);
        return damage;
    }

    Driver driver_;
    city& scene_;
    World& world_;
};

/// The level of each of the class's attacks, in their order.
std::vector<int> attackLevels(const Kit& kit) {
    const PracticeGround ground(kit);
    std::vector<int> levels;
    for (const SkillObjectOpen* skill : attacksOfClass(ground.player())) levels.push_back(skill->requiredLevel);
    return levels;
}

}  // namespace

void trySkills(const Kits& kits, Findings& findings) {
    const std::vector<int> levels = attackLevels(kits.front());
    for (std::size_t index = 0; index < levels.size() && levels[index] <= std::ssize(kits); ++index) {
        const Kit& kit = kits[static_cast<std::size_t>(levels[index] - 1)];
        PracticeGround ground(kit);
        const Skills attacks = attacksOfClass(ground.player());
        const SkillObjectOpen* skill = attacks[index];
        const auto note = [&](Measure measure, float value) {
            findings.push_back({kit.hero().heroClass, measure, skill->id, value});
        };
        const float plain = ground.damageOf(nullptr, 0);
        const float damage = ground.damageOf(skill, kComparedRank);
        note(Measure::FirstPointOverPlain, ground.damageOf(skill, 1) / plain);
        note(Measure::OverPlain, damage / plain);

        std::size_t first = index;  // Of the attacks that open at this level.
        while (first > 0 && levels[first - 1] == levels[index]) --first;
        if (first > 0) note(Measure::OverPrevious, damage / ground.damageOf(attacks[first - 1], kComparedRank));
    }
}

}  // namespace velor
