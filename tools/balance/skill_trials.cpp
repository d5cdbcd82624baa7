#include "balance/training.h"
#include "balance/trials.h"
#include "core/gameplay_delegate.h"
#include "core/ids/maps.h"
#include "core/ids/monsters.h"
#include "core/ids/skills.h"
#include "core/player_class.h"
#include "drive/driver.h"
#include "rules/belongings.h"
#include "scene/city.h"
#include "world/combat/vitals.h"
#include "world/world.h"
#include "world/world_host.h"

namespace velor {
namespace {

constexpr int kComparedRank = 10;

/// What the hero did in the bouts of a trial.
struct Tally {
    float dealt = 0;
    float lostShares = 0;  ///< Of the most health, summed over the seconds; heals of the same second count against it.
    float seconds = 0;

    float lostPerMinute() const { return 100 * 60 * lostShares / std::max(seconds, 1.0f); }
};

/// A hero alone with monsters that move as any do, but never fall. Unless they are `harmless`, they are bosses, which
/// strike hard enough for a defence to show, and whose blows make the damage dealt beside them too uneven to compare.
class PracticeGround {
public:
    explicit PracticeGround(const Kit& kit) : scene_(kit.enter(driver_, mapid::kEscort)), world_(scene_.world()) {
        std::erase_if(world_.player.wornItems, [](const ItemPtr& item) { return item->cell == slot::kCompanion; });
    }

    /// Of the plain attack, if there is no skill: against one monster, and against three.
    float damageOf(const SkillObjectOpen* skill, int rank) {
        if (skill) setRank(*skill, rank);
        return fightBouts(skill ? Skills{skill} : Skills{}, true).dealt;
    }

    /// Of the attack at its compared rank beside the support at that rank: the damage against harmless monsters, and
    /// the health lost to monsters that strike.
    Tally supportedBy(const SkillObjectOpen& attack, const SkillObjectOpen& support, int rank) {
        setRank(attack, kComparedRank);
        setRank(support, std::min(rank, support.maxLevel));
        const bool isOnRing = !(support.skillType == SkillType::Passive || isAutomatic(support.skillType));
        const Skills ring = isOnRing && rank > 0 ? Skills{&attack, &support} : Skills{&attack};
        Tally tally = fightBouts(ring, false);
        tally.dealt = fightBouts(ring, true).dealt;
        return tally;
    }

    const PlayerClass& player() const { return world_.player; }

private:
    void setRank(const SkillObjectOpen& skill, int rank) {
        SkillObject& learned = *findLearnedSkill(world_.player, skill.id);
        learned.level = rank;
        scene_.game().reseal(learned);
    }

    Tally fightBouts(const Skills& ring, bool harmless) {
        // Blows taken vary more than blows dealt.
        const int bouts = harmless ? 8 : 32;
        world_.player.skillHotros.clear();
        scene_.updateHeroUpc(true);
        for (const SkillObjectOpen* skill : ring) findLearnedSkill(world_.player, skill->id)->bonusLevel = 0;
        layOutRing(scene_, ring);
        Tally tally;
        for (int bout = 0; bout < bouts; ++bout) {
            for (const int monsters : {1, 3}) fightBout(monsters, harmless, tally);
        }
        return tally;
    }

    void fightBout(int monsters, bool harmless, Tally& tally) {
        constexpr int kSeconds = 12;
        constexpr int kEndlessHp = 1'000'000'000;
        constexpr int kArmourPercent = 30;
        constexpr Vec2 kAhead{240, 0};
        constexpr Vec2 kAbreast{0, 70};

        MapClass& map = world_.map;
        world_.goTo(mapid::kEscort);
        for (int i = 0; i < monsters; ++i) {
            const Vec2 place = map.heroActor->position() + kAhead + kAbreast * static_cast<float>(i - monsters / 2);
            const Variant variant = harmless ? Variant::Plain : Variant::Boss;
            MonterObject* monster = map.addMonter({monsterid::kSkeleton, world_.hero().level, place, variant});
            if (!monster) continue;
            monster->hp = monster->maxHp = kEndlessHp;
            monster->defencePct = kArmourPercent;
            if (harmless) monster->attack = 0;
        }
        for (int second = 0; second < kSeconds; ++second) {
            changeVital(world_, Vital::Mp, world_.hero().mpMax);
            const Gauge health = world_.host.bars().hp();
            changeVital(world_, Vital::Hp, health.max - health.value);
            runSoundly(driver_, 1);
            tally.lostShares += static_cast<float>(health.max - world_.host.bars().hp().value) / health.max;
            ++tally.seconds;
        }
        for (const MonterObject* monster : map.enemies) tally.dealt += static_cast<float>(kEndlessHp - monster->hp);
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

/// The share by which `with` exceeds `without`, in percent.
float percentOver(float with, float without) {
    return 100 * (with / std::max(without, 1.0f) - 1);
}

/// Each skill of the class that neither attacks nor is the plain attack, with the newest attack at its level.
void trySupports(const Kits& kits, Findings& findings) {
    const PracticeGround first(kits.front());
    std::vector<int> supports;
    for (const SkillObjectOpen& skill : first.player().skillOpens) {
        const bool isClassSkill = class_code::belongsTo(skill.classCode, kits.front().hero().heroClass);
        if (isClassSkill && !isAttack(skill.skillType) && skill.skillType != SkillType::Basic &&
            skill.requiredLevel <= std::ssize(kits)) {
            supports.push_back(skill.id);
        }
    }
    for (const int id : supports) {
        const Kit& kit = kits[static_cast<std::size_t>(first.player().skillOpens.find(id)->requiredLevel - 1)];
        PracticeGround ground(kit);
        const SkillObjectOpen& support = *ground.player().skillOpens.find(id);
        Skills attacks = attacksOfClass(ground.player());
        std::erase_if(attacks, [&](const SkillObjectOpen* attack) { return attack->requiredLevel > kit.hero().level; });
        const Tally alone = ground.supportedBy(*attacks.back(), support, 0);
        findings.push_back({kit.hero().heroClass, Measure::LossAlone, id, alone.lostPerMinute()});
        for (const auto& [rank, damage, loss] :
             {std::tuple{1, Measure::DamageForFirstPoint, Measure::LossForFirstPoint},
              std::tuple{kComparedRank, Measure::DamageForTenPoints, Measure::LossForTenPoints}}) {
            const Tally supported = ground.supportedBy(*attacks.back(), support, rank);
            findings.push_back({kit.hero().heroClass, damage, id, percentOver(supported.dealt, alone.dealt)});
            findings.push_back({kit.hero().heroClass, loss, id, supported.lostPerMinute()});
        }
    }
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
    trySupports(kits, findings);
}

}  // namespace velor
