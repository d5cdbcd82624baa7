/*
 * Checks how the engine keeps time, from schedules and acts on nodes to the pacer that turns
 * display frames into steps. All but the last test use the fixture's stage and advance it by hand,
 * sixty steps to the second, so that each expectation can be counted out in whole steps. The last
 * one feeds the pacer invented clock times and needs no stage.
 */
#include <thread>

#include "engine/nodes/sprite.h"
#include "engine/system/frame_pacer.h"
#include "engine/test_stage.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = StageTest;

TEST_F(Time, SchedulesKeepTheirBeatWithoutDrifting) {
    // Intervals shorter than a step, such as 0.0165 and 0.001, fire once a step, while 0.05 is
    // three steps and gives 200. Each round reuses id 1, which replaces the schedule that still
    // refers to the former round's counter.
    for (const auto& [interval, expected] :
         {std::pair{0.0165f, 600}, {0.001f, 600}, {0.05f, 200}, {0.5f, 20}, {1.0f, 10}}) {
        int ticks = 0;
        scene().schedule(1, interval, [&](float) { ++ticks; });
        step(600);
        EXPECT_EQ(ticks, expected) << interval;
    }
}

TEST_F(Time, SchedulingAgainStartsFromZeroAlsoFromInsideACallback) {
    Node& early = scene().add({});
    Node& late = scene().add({});
    // Both timers of `early` fall due at step 6, and the first cancels the second. It also
    // restarts `late`, which was due at step 9 and now comes at 6 + 6 = 12.
    early.scheduleOnce(1, 0.1f, [&] {
        late.scheduleOnce(1, 0.1f, note("late"));
        early.unschedule(2);
    });
    early.scheduleOnce(2, 0.1f, note("cancelled"));
    late.scheduleOnce(1, 0.15f, note("replaced"));

    step(11);
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("late"));
    EXPECT_FALSE(late.isScheduled(1));
}

TEST_F(Time, TwoActsOfEqualLengthBothArriveThoughTheFirstStopsAll) {
    Node& node = scene().add({});
    // Both moves end at step 18. The call then stops every act of the node, yet the scale has to
    // have arrived too, and the schedule at step 30 is not an act and survives.
    node.run(
        act::sequence(act::moveTo(0.3f, {33.3f, 7}), act::call([&] { node.stopActs(); }), act::call(note("after"))));
    node.run(act::sequence(act::scaleTo(0.3f, 0.7f), act::call(note("pending"))));
    node.scheduleOnce(1, 0.5f, note("schedule"));

    step(30);

    EXPECT_EQ(node.position(), Vec2(33.3f, 7));
    EXPECT_EQ(node.scale(), Vec2(0.7f, 0.7f));
    EXPECT_THAT(events, ElementsAre("schedule"));
}

TEST_F(Time, AnActTakesItsStartValueWhenItsTurnComes) {
    Node& node = scene().add({});
    node.setRotation(350);
    node.run(act::sequence(act::delay(1), act::moveTo(1, {100, 0})));
    node.run(act::rotateTo(3, 10));
    node.setX(60);
    // After 1.5 seconds the move is half done from 60, set after run(), to 100, hence 80. The
    // rotation goes the short way over 360, so half of its 20 degrees ends at 0.
    step(90);
    EXPECT_NEAR(node.position().x, 80, 0.01f);
    EXPECT_NEAR(node.rotation(), 0, 0.01f);
}

TEST_F(Time, ACallbackMayChainTheNextActForEver) {
    int rounds = 0;
    std::function<void()> again = [&] {
        ++rounds;
        scene().stopActs();
        scene().run(act::sequence(act::fadeTo(0.5f, 0), act::call(again)));
    };
    again();
    // One round starts by hand and others follow at steps 30, 60 and 90. Each stops the very
    // sequence that is calling it.
    step(90);
    EXPECT_EQ(rounds, 4);
}

TEST_F(Time, RepeatsCountTheirRoundsAndAnEmptyLoopDoesNotHang) {
    Node& node = scene().add({});
    int calls = 0;
    node.run(act::sequence(act::repeat(3, act::moveBy(0.1f, {5, 0})), act::removeSelf()));
    scene().run(act::forever(act::call([&] { ++calls; })));
    // Keeps the node alive after removeSelf(), so that its last position can still be read.
    const auto held = share(node);

    step(18);

    EXPECT_EQ(held->position(), Vec2(15, 0));
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(calls, 18);
}

TEST_F(Time, AFrameRunShowsItsFirstFrameAtOnceAndStaysOnItsLast) {
    auto& sprite = scene().add<Sprite>({});
    sprite.run(act::sequence(act::animate("run", 3, 0.1f), act::call(note("done"))));
    EXPECT_EQ(sprite.frameName(), "run1.png");
    // A frame lasts six steps: the second shows from step 6, the third from step 12, and the act
    // ends at step 18.
    step(6);
    EXPECT_EQ(sprite.frameName(), "run2.png");
    step(11);
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(sprite.frameName(), "run3.png");
}

TEST_F(Time, APausedStageStillTakesPostedWorkButNoTimePasses) {
    scene().scheduleOnce(1, 0.1f, note("timer"));
    stage.pause();
    std::thread([&] { stage.post(note("posted")); }).join();
    EXPECT_THAT(events, IsEmpty());
    // The timer needs six running steps. The hundred paused ones count for nothing, and five after
    // them leave it one short.
    step(100);
    stage.resume();
    step(5);
    EXPECT_THAT(events, ElementsAre("posted"));
}

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplayAndNoBurstAfterAStall) {
    for (const int hertz : {30, 60, 144}) {
        const FramePacer::Time start;
        FramePacer pacer(start);
        int steps = 0;
        for (int frame = 0; frame < hertz * 10; ++frame) {
            // Multiplying before dividing keeps the rounding of each frame's time from adding up
            // over the ten seconds.
            steps += pacer.takeDueSteps(start + std::chrono::nanoseconds(std::chrono::seconds(frame)) / hertz);
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;

        // Some 17,400 steps have come due by now. The pacer hands out its maximum once and drops
        // the rest, so asking again at the same moment gives none.
        const FramePacer::Time later = start + std::chrono::minutes(5);
        EXPECT_EQ(pacer.takeDueSteps(later), FramePacer::kMostStepsPerFrame);
        EXPECT_EQ(pacer.takeDueSteps(later), 0);
    }
}

}  // namespace
}  // namespace velor
