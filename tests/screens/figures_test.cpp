/*
 * Starts the app as far as the title screen, so that the player's tables are loaded, then checks
 * which skeleton, pose and place the figures get from them. getAnimation() turns a kind and an id
 * into a figure; changeMount() and changeWeporn() then alter that same figure in place. Each test
 * has its own Driver and must reach the title before it touches the player or the assets.
 */
#include "core/figures/figures.h"

#include "app/game_control.h"
#include "core/figures/hero_gear.h"
#include "core/ids/items.h"
#include "core/player_class.h"
#include "drive/setup.h"
#include "engine/assets.h"
#include "engine/stage.h"
#include "support/journey.h"
#include "world/map_class.h"

namespace velor {
namespace {

TEST(Figures, EveryMonsterWalksAndStandsAgainAfterItsAttack) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    // Shared ownership lets the figures be asked for their movement after the wait.
    std::vector<std::shared_ptr<Armature>> figures;
    for (const MonterObjectOpen& monster : driver.control().player().monterOpens) {
        // The reference holds only within this turn of the loop, because the next emplace_back()
        // may move the vector's elements.
        const auto& figure =
            figures.emplace_back(getAnimation(driver.control().player(), FigureKind::Monster, monster.model, {0, 0}));
        driver.stage().scene().addChild(figure);
        // The walk comes first, so a figure that fell back to its earlier movement after the
        // attack would fail the check for kStand. The attack has to be over within the one second
        // waited below.
        figure->play(movement::kMove);
        figure->play(movement::kAttack);
    }
    ASSERT_TRUE(plays(driver, "wait 1"));
    for (const auto& figure : figures) EXPECT_EQ(figure->movement(), movement::kStand) << figure->rigName();
}

TEST(Figures, TheListShowsEachKindAsItsTableSaysAndStandsInForWhatItLacks) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const FigureBook& book = driver.control().player().figures;
    // A rig's name does not tell its kind: Npc 106 shows hero_huanci and Hero 201 shows
    // npc_tiejiang. Only the table decides.
    constexpr struct {
        FigureKind kind;
        int id;
        std::string_view rig;
    } kShown[] = {{FigureKind::Npc, 106, "hero_huanci"},   {FigureKind::Hero, 201, "npc_tiejiang"},
                  {FigureKind::Monster, 11, "mon_julang"}, {FigureKind::Monster, 89, "mon_jierjiadan"},
                  {FigureKind::Monster, 17, "hero_0831"},  {FigureKind::Hero, 0, "hero_ragefighter"},
                  {FigureKind::Npc, 99, "Char_1010"}};
    for (const auto& [kind, id, rig] : kShown) {
        const FigureEntry* figure = book.find(kind, id);
        ASSERT_NE(figure, nullptr) << id;
        EXPECT_EQ(figure->rig, rig) << id;
    }
    for (const FigureEntry& figure : book.entries()) {
        const bool showsAKind =
            !figure.heroClasses.empty() || !figure.npcModels.empty() || !figure.monsterKinds.empty();
        // An entry tied to no hero class, NPC model or monster kind is passed over, so its rig may
        // be missing from the assets without failing here.
        if (!showsAKind) continue;
        EXPECT_NE(driver.stage().assets().rig(figure.rig), nullptr) << figure.rig;
    }

    const std::vector<std::string>& wings = driver.control().player().wingSkeletons;
    ASSERT_EQ(wings.size(), 6u);
    EXPECT_EQ(wings.front(), "spine/wing/chibang05/chibang05");
    for (const std::string& wing : wings) EXPECT_NE(driver.stage().assets().rig(wing), nullptr) << wing;
}

TEST(Figures, TheEffectSkeletonsAreThoseOfTheSheetListWithTheArrivalFirst) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const std::vector<std::string>& effects = driver.control().player().effectSkeletons;
    // With a single entry, the index kArrivalEffect has to be 0. The size is asserted first
    // because the lines below index into the list.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[MapClass::kArrivalEffect], "spine/ui/cocay/buff");
    EXPECT_NE(driver.stage().assets().rig(effects.front()), nullptr);
}

TEST(Figures, AMonsterStandsLowByItsKeyWhicheverTableGivesItsRig) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const PlayerClass& player = driver.control().player();
    constexpr Vec2 kLow{0.5f, 0.1f};
    // Some rows share a rig and differ in the anchor: char_ruong stands low as Monster 215 but not
    // as Npc 15, and hero_ragefighter stands low as Monster 115 but not as Hero 115. So the anchor
    // must follow kind and id together, never the rig alone.
    const struct {
        FigureKind kind;
        int id;
        std::string_view rig;
        bool low;
    } kCases[]{
        {FigureKind::Monster, 24, "hero_0356", true},
        {FigureKind::Monster, 17, "hero_0831", false},
        {FigureKind::Monster, 215, "char_ruong", true},
        {FigureKind::Npc, 15, "char_ruong", false},
        {FigureKind::Monster, 115, "hero_ragefighter", true},
        {FigureKind::Hero, 115, "hero_ragefighter", false},
        {FigureKind::Monster, 230, "b9_1", false},
    };
    for (const auto& c : kCases) {
        const auto figure = getAnimation(player, c.kind, c.id, {0, 0});
        EXPECT_EQ(figure->rigName(), c.rig) << c.id;
        EXPECT_EQ(figure->anchor() == kLow, c.low) << c.id;
    }
}

TEST(Figures, ARiderBendsItsKneesAndStandsAgainOnFoot) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    const auto hero =
        getAnimation(driver.control().player(), FigureKind::Hero, static_cast<int>(HeroClass::Knight), {0, 0});
    // Every call changes the mount of the same hero, so the calls below depend on their order. A
    // mount kind of 0 puts the hero on foot.
    const auto kneeOn = [&](int mountKind) {
        changeMount(driver.control().player(), HeroClass::Knight, *hero, mountKind, false);
        return hero->posedPosition(*hero->bone("near-shin"));
    };
    const Vec2 standing = kneeOn(0);
    // A bent knee lifts the shin by more than five units. The exact comparison after it shows that
    // dismounting leaves nothing of the riding pose behind.
    EXPECT_GT(kneeOn(1).y, standing.y + 5);
    EXPECT_EQ(kneeOn(0), standing);
}

TEST(Figures, EveryClassHoldsItsGearInItsHands) {
    Driver driver;
    ASSERT_TRUE(reachTitle(driver));
    for (const HeroClass heroClass : kHeroClasses) {
        const auto hero =
            getAnimation(driver.control().player(), FigureKind::Hero, static_cast<int>(heroClass), {0, 0});
        // One number carries both hands: the sword's code, plus the shield's code multiplied by
        // kOffHandFactor.
        changeWeporn(driver.control().player(), heroClass, *hero,
                     item::kStarterSword + kOffHandFactor * item::kPlainShield);
        // A bone whose parent is misnamed would lie at the feet.
        for (const std::string_view name : {weaponBones(heroClass)[0], std::string_view("kwvukhi2")}) {
            const Bone* bone = hero->bone(name);
            // The bone must exist and have something to show before its position means anything.
            // The first name depends on the class, the second is the same for all.
            ASSERT_TRUE(bone && bone->display()) << name;
            EXPECT_GT(hero->posedPosition(*bone).y, 40) << hero->rigName() << ' ' << name;
        }
    }
}

}  // namespace
}  // namespace velor
