/*
 * Checks widgets and hero equipment on a stage without assets, and the figure book on its own. The
 * fixtures share a base that owns the stage; their tests add nodes to its scene, drive them
 * through setters or touches, and step the stage to let time pass. What the nodes then hold or
 * report is compared with fixed numbers. Heights grow upwards, which the touch points of the list
 * tests rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/figures/figures.h"
#include "core/figures/hero_gear.h"
#include "core/player_class.h"
#include "core/widgets/list_app.h"
#include "core/widgets/rune_class.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "support/memory_file_system.h"

namespace velor {
namespace {

/// A stage without assets: everything has its place, nothing its picture.
class BareStage : public testing::Test {
protected:
    void wait(float seconds) {
        for (float left = seconds; left > 0; left -= Stage::kStepSeconds) stage.step();
    }

    void tap(Vec2 point) {
        stage.input().touch(TouchPhase::Began, 0, point);
        stage.input().touch(TouchPhase::Ended, 0, point);
        stage.step();
    }

    // The order of these members matters: files refers to disk and stage to files, so each is
    // built before its user and destroyed after it.
    LogCapture quiet{[](std::string_view, bool) {}};
    MemoryFileSystem disk;
    Files files{disk, "assets/", "saves/"};
    Stage stage{files, {800, 480}};
};

using Bar = BareStage;

TEST_F(Bar, ClampsItsValueAndGlidesAlongItsAxis) {
    auto& bar = stage.scene().add<RuneClass>({}, BarFrames{}, Vec2{10, 100}, RuneClass::Orientation::Upward);
    bar.setValue(150);
    EXPECT_EQ(bar.value(), 150);

    bar.setMax(100);
    // The stencil's height is the kept share of the maximum: 25 of 100 gives 0.25, while -5 and
    // 150 end at 0 and 1. It is read after 0.6 s because it glides there.
    for (const auto& [given, kept] : {std::pair{-5, 0}, {150, 100}, {25, 25}}) {
        bar.setValue(given);
        wait(0.6f);
        EXPECT_EQ(bar.value(), kept);
        EXPECT_EQ(bar.stencil().scale(), Vec2(1, static_cast<float>(kept) / 100));
    }

    bar.setValue(80);
    // This drains only what is shown: the stencil goes to 0 while value() still says 80.
    bar.setEmpty();
    wait(0.6f);
    EXPECT_EQ(bar.value(), 80);
    EXPECT_EQ(bar.stencil().scale(), Vec2(1, 0));
}

class List : public BareStage {
protected:
    void fill(int rows) {
        for (int id = 1; id <= rows; ++id) list.addRow().value1 = id;
    }

    /// Shows three rows.
    ListApp& list = stage.scene().add<ListApp>({.at = {100, 100}}, Vec2{200, 90}, Vec2{200, 30});
    std::vector<int> reported;
};

// The view reaches from y 100 to 190 with rows 30 high, so y 145 hits the middle row and y 115 the
// bottom one. setPro(true) on the filled list reports row 1, and the first tap row 2.
// setPro(false, true) shows the end without a report, so the bottom row is then 10. Once disabled,
// neither setPro(true) nor a tap adds anything, and row 10 stays selected.
TEST_F(List, ReportsRowsOnlyWhileItIsEnabled) {
    list.onSelected = [&](const AppObject& row) { reported.push_back(row.value1); };
    list.setPro(true);
    fill(10);
    list.setPro(true);
    tap({150, 145});
    list.setPro(false, true);
    tap({150, 115});
    list.setEnable(false);
    list.setPro(true);
    tap({150, 145});
    EXPECT_THAT(reported, testing::ElementsAre(1, 2, 10));
    EXPECT_EQ(list.selectedRow()->value1, 10);
}

TEST_F(List, MayBeRebuiltByItsOwnTap) {
    // The row is read after clearRows, so it must stay alive until the callback returns. setPro()
    // must report nothing here, or the callback would call itself without end.
    list.onSelected = [&](const AppObject& row) {
        list.clearRows();
        fill(1);
        list.setPro();
        reported.push_back(row.value1);
    };
    fill(3);
    list.setPro();
    tap({150, 115});
    // Only one row is left, at the top, so the same point now hits nothing.
    tap({150, 115});
    EXPECT_THAT(reported, testing::ElementsAre(3));
    EXPECT_EQ(list.selectedRow(), nullptr);
}

TEST(Figures, AHighIdNamesAHeroOrAnNpcWhateverTheKindAndAnUnnamedIdGetsItsKindsStandIn) {
    // The last three of the nine tab-separated fields hold hero, NPC and monster ids. The line
    // without tabs is skipped, which leaves five entries and puts hero_0831 at index 3.
    const FigureBook book(
        "monphai\tr.plist\tr.json\t\thero_ragefighter\t\t7\t\t\n"
        "monphai\th.plist\th.json\t\thero_huanci\t\t6\t\t\n"
        "a line without every field\n"
        "npc\tt.plist\tt.json\tt1.plist t2.plist\tnpc_tiejiang\t\t\t1\t\n"
        "monter\ts.plist\ts.json\t\thero_0831\tlow\t\t\t13\n"
        "monter\tj.plist\tj.json\t\tmon_julang\t\t\t\t11 26\n");
    const auto rig = [&book](FigureKind kind, int id) {
        const FigureEntry* figure = book.find(kind, id);
        return figure ? figure->rig : "none";
    };
    EXPECT_EQ(rig(FigureKind::Npc, 106), "hero_huanci");
    EXPECT_EQ(rig(FigureKind::Hero, 201), "npc_tiejiang");
    EXPECT_EQ(rig(FigureKind::Monster, 26), "mon_julang");
    EXPECT_EQ(rig(FigureKind::Monster, 17), "hero_0831");
    EXPECT_EQ(rig(FigureKind::Hero, 3), "hero_ragefighter");
    EXPECT_EQ(rig(FigureKind::Npc, 300), "npc_tiejiang");

    ASSERT_EQ(book.entries().size(), 5u);
    EXPECT_TRUE(book.entries()[3].lowAnchor);
    EXPECT_FALSE(book.entries()[4].lowAnchor);
    EXPECT_THAT(book.entries()[2].spareSheets, testing::ElementsAre("t1.plist", "t2.plist"));
    EXPECT_EQ(FigureBook().find(FigureKind::Monster, 11), nullptr);

    // A monster stands low by the entry of its kind, less 100 or 200, whichever entry gives it its rig.
    EXPECT_TRUE(book.standsLow(FigureKind::Monster, 13));
    EXPECT_TRUE(book.standsLow(FigureKind::Monster, 213));
    EXPECT_TRUE(book.standsLow(FigureKind::Monster, 113));
    EXPECT_FALSE(book.standsLow(FigureKind::Npc, 213));
    EXPECT_FALSE(book.standsLow(FigureKind::Monster, 211));
    EXPECT_TRUE(book.standsLow(FigureKind::Monster, 17));
}

class ArcherGear : public BareStage {
protected:
    static std::shared_ptr<const Rig> handsOnly() {
        auto rig = std::make_shared<Rig>();
        for (const std::string_view name : weaponBones(HeroClass::Archer)) rig->bones.push_back({std::string(name)});
        rig->frames.resize(rig->bones.size());
        return rig;
    }

    /// What the bone's holder carries.
    const Node* held(std::string_view boneName) const {
        const Bone* bone = hero.bone(boneName);
        return bone && !bone->display()->children().empty() ? bone->display()->children().front().get() : nullptr;
    }

    PlayerClass player;
    Armature& hero = stage.scene().add<Armature>({}, handsOnly());
};

TEST_F(ArcherGear, WeaponsAreGrippedByTheirIconAndReplaceTheLastOnes) {
    player.itemOpens.put({.id = 728, .icon = 118});
    player.itemOpens.put({.id = 153, .icon = 151});
    const auto [first, second] = weaponBones(HeroClass::Archer);

    // One number carries the weapons of both hands: 728, plus 153 times kOffHandFactor.
    EXPECT_TRUE(changeWeporn(player, HeroClass::Archer, hero, 728 + 153 * kOffHandFactor));
    ASSERT_TRUE(held(first) && held(second) && held("kwvukhi2"));
    EXPECT_EQ(held(first)->rotation(), 110);
    EXPECT_EQ(held(second)->anchor(), Vec2(0.07f, 0.66f));
    EXPECT_EQ(hero.bone("kwvukhi2")->z(), 39);

    // No itemOpens entry has the id 999: the old weapons go, nothing takes their place, and the
    // call still returns true. For 0 it returns false.
    EXPECT_TRUE(changeWeporn(player, HeroClass::Archer, hero, 999));
    EXPECT_FALSE(held(first) || held(second) || held("kwvukhi2"));
    EXPECT_FALSE(changeWeporn(player, HeroClass::Archer, hero, 0));
}

TEST_F(ArcherGear, AMountKeepsItsSizeUnderAnyHeroAndGoesWithoutATrace) {
    player.heroOpens.put({.id = HeroClass::Archer, .scale = -0.5f});
    changeMount(player, HeroClass::Archer, hero, 1, false);
    const Armature* mount = changeMount(player, HeroClass::Archer, hero, 4, true);
    const Bone& saddle = *hero.bone("kwmount");
    EXPECT_EQ(saddle.display(), mount);
    EXPECT_EQ(saddle.position(), Vec2(10, -64));
    EXPECT_EQ(saddle.scale(), Vec2(1.4f));
    EXPECT_EQ(hero.position().y, 72);

    // Mount 0 takes the bone away, so saddle must not be used from here on.
    EXPECT_EQ(changeMount(player, HeroClass::Archer, hero, 0, false), nullptr);
    EXPECT_EQ(hero.bone("kwmount"), nullptr);
    EXPECT_EQ(hero.position().y, 40);
}

}  // namespace
}  // namespace velor
