/*
 * Sends single touches to a running scene and checks who takes them: the joystick, the ground, an
 * NPC, a portal or an item being dragged. Points on the map are turned into screen points with
 * onScreen(), which depends on where the camera stands. The drag tests add a small window with one
 * item, whose callbacks record whether the item is shown in its place or is out with the finger.
 */
#include <gmock/gmock.h>

#include "core/ids/items.h"
#include "core/ids/npcs.h"
#include "scene/hud/control_move_play.h"
#include "scene/input/item_drag.h"
#include "support/world_journey.h"
#include "views/item_window.h"
#include "world/world.h"

namespace velor {
namespace {

using enum TouchPhase;

/// The hero stands in the middle of a town that has been emptied of its people.
class Touching : public WorldJourney {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        while (!map().npcs.empty()) map().removeNpc(*map().npcs.front());
        // A known place with nobody nearby, so a touch on the ground does not hit an NPC; the
        // short wait lets the scene catch up.
        hero().teleport(map().centre());
        driver.wait(0.1f);
    }

    MapClass& map() const { return scene().world().map; }
    MonterObject& hero() const { return *map().heroActor; }
    // Holds for the present camera only, so call it after the camera has moved.
    Vec2 onScreen(Vec2 mapPoint) const { return mapPoint - map().toMap({0, 0}); }
};

TEST_F(Touching, TheJoystickSteersForAsLongAsItsOwnFingerHoldsIt) {
    const ControlMovePlay& joystick = scene().joystick();
    const Vec2 centre = ControlMovePlay::kCentre;
    const Vec2 from = hero().position();

    // Finger 1 lands 80 points above the centre and takes the joystick; finger 2 must not pull the
    // knob away. The knob stops 40 points out, so it stands at centre.y + 40.
    driver.touch(Began, centre + Vec2{0, 80}, 1);
    driver.touch(Began, centre + Vec2{-30, 0}, 2);
    EXPECT_NEAR(joystick.knobPosition().y, centre.y + 40, 0.01);

    // Far outside the joystick, but still the finger that holds it, so the hero goes on walking to
    // the right.
    driver.touch(Moved, centre + Vec2{300, 0}, 1);
    driver.wait(0.3f);
    EXPECT_GT(hero().position().x, from.x + 15);
    EXPECT_NEAR(hero().position().y, from.y, 1);

    driver.touch(Ended, centre + Vec2{300, 0}, 1);
    EXPECT_EQ(joystick.knobPosition(), centre);
    EXPECT_FALSE(hero().moving);

    // Just past the 80 points within which a new touch may take hold.
    driver.touch(Began, centre + Vec2{80.5f, 0}, 3);
    EXPECT_FALSE(joystick.isHeld());
}

TEST_F(Touching, ATouchThatTheDeviceTakesAwayFreesTheJoystick) {
    driver.touch(Began, ControlMovePlay::kCentre + Vec2{40, 0});
    // Without handling for Cancelled the joystick would stay held and the hero would walk on, as
    // no Ended follows.
    driver.touch(Cancelled, ControlMovePlay::kCentre + Vec2{40, 0});
    driver.wait(0.1f);
    EXPECT_FALSE(hero().moving);
}

TEST_F(Touching, ATouchOnTheGroundEndsTheRestAndWalksThere) {
    ASSERT_TRUE(play("tap @btoption6.png"));
    ASSERT_TRUE(map().relaxing);
    const Vec2 target = hero().position() + Vec2{150, 0};

    driver.tap(onScreen(target));
    driver.wait(3);
    EXPECT_FALSE(map().relaxing);
    EXPECT_TRUE(driver.sees("@btoption6.png"));
    // The walk starts 150 points away and need not end on the exact point; stopping about 50 short
    // is close enough.
    EXPECT_LT(glm::distance(hero().position(), target), 51);
}

TEST_F(Touching, OnlyASteadyTapWithinReachOpensAWaystone) {
    map().world->opened = false;
    const Vec2 stone = map().centre();
    map().addNPCToMap(npcid::kWaystone, stone);
    // Touches down slide points above the stone and lifts on the stone itself, with the hero
    // distance points to its left.
    const auto tapFrom = [&](float distance, float slide) {
        hero().teleport(stone - Vec2{distance, 0});
        map().centreCamera();
        driver.touch(Began, onScreen(stone) + Vec2{0, slide});
        driver.touch(Ended, onScreen(stone));
        return map().world->opened;
    };

    // The limits lie between 119 and 121 points for the reach and between 19 and 21 for the slide.
    // The refused taps come first, because opened stays true once it is set.
    EXPECT_FALSE(tapFrom(121, 0));
    EXPECT_FALSE(tapFrom(119, 21));
    EXPECT_TRUE(tapFrom(119, 19));
    // The tap that opens the waystone must not bring up the travel window as well.
    EXPECT_FALSE(isOpen(WindowTag::Teleport));
}

TEST_F(Touching, ATapOnAPortalLeadsThroughIt) {
    const Vec2 portal = hero().position() + Vec2{60, 0};
    map().addPlaceToMap(mapid::kForestTown, portal);

    driver.tap(onScreen(portal));
    EXPECT_EQ(map().id(), mapid::kForestTown);
    EXPECT_TRUE(driver.sees("1." + map().world->name));
}

/// A window on the left that holds one item.
class Tray : public Sprite, public ItemWindow {
public:
    static constexpr Vec2 kIconAt{200, 250};

    explicit Tray(ItemPtr item) : item_(std::move(item)) {
        setAnchor(anchor::kBottomLeft);
        setSize({300, 300});
    }

    // Offers the item to a touch less than 15 points from the icon, and nothing elsewhere.
    ItemPtr setTouchBegin(Vec2 point) override { return glm::distance(point, kIconAt) < 15 ? item_ : nullptr; }
    void updateItemTouchBegin(const ItemPtr&) override { showsItem = false; }
    void resetTouch(const ItemPtr&) override { showsItem = true; }
    // Names no place for a drop, so an item let go over the tray has to return to where it came
    // from.
    std::optional<ItemPlace> setTouchEnd(const ItemPtr&, Vec2) override { return std::nullopt; }

    bool showsItem = true;

private:
    ItemPtr item_;
};

class Dragging : public Touching {
protected:
    void SetUp() override {
        Touching::SetUp();
        // The tray holds the same item object as the bag, so a change to it is seen by both.
        item = give(item::kLargeHpPotion);
        tray = std::make_shared<Tray>(item);
        scene().windows().attach(WindowTag::Smith, tray);
    }

    // Leaves the finger down, so that a test can go on moving it or lift it. The result tells
    // whether this very item is now being dragged.
    bool pullsOut(float distance, int finger = 0) {
        driver.touch(Began, Tray::kIconAt, finger);
        driver.touch(Moved, Tray::kIconAt + Vec2{distance, 0}, finger);
        return scene().drag().getItemMove(item->idrd);
    }

    ItemPtr item;
    std::shared_ptr<Tray> tray;
};

TEST_F(Dragging, BeginsBeyondSevenPointsAndNeverMovesTheHero) {
    // Exactly 7 points is still a tap; 7.1 from where the finger went down starts the drag.
    EXPECT_FALSE(pullsOut(7));
    EXPECT_TRUE(tray->showsItem);

    driver.touch(Moved, Tray::kIconAt + Vec2{7.1f, 0});
    EXPECT_TRUE(scene().drag().getItemMove(item->idrd));
    EXPECT_FALSE(tray->showsItem);

    // The finger is now beyond the tray, which is 300 wide, but it still belongs to the drag and
    // must not send the hero there.
    driver.touch(Moved, {500, 300});
    driver.step();
    EXPECT_FALSE(hero().moving);

    driver.touch(Ended, {100, 250});
    EXPECT_FALSE(scene().drag().isDragging());
    EXPECT_TRUE(tray->showsItem);
}

TEST_F(Dragging, ASecondFingerDragsNothing) {
    // The first finger rests on the tray away from the icon, so it holds no item, yet it keeps a
    // second finger from starting a drag.
    driver.touch(Began, {20, 280}, 0);
    EXPECT_FALSE(pullsOut(50, 1));
    EXPECT_TRUE(tray->showsItem);
}

TEST_F(Dragging, AnEditedItemStaysWhereItIs) {
    // The count is changed by hand with nothing to seal it, so the item may not be picked up; it
    // is set back at the end.
    ++item->count;
    EXPECT_FALSE(pullsOut(50));
    EXPECT_TRUE(tray->showsItem);
    --item->count;
}

TEST_F(Dragging, AnotherWindowOpeningPutsTheItemBack) {
    ASSERT_TRUE(pullsOut(50));
    // Preparing a window is enough to end the drag, with the finger still down.
    scene().windows().prepare(WindowTag::SkillTree);
    EXPECT_FALSE(scene().drag().isDragging());
    EXPECT_TRUE(tray->showsItem);
}

}  // namespace
}  // namespace velor
