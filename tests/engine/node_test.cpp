/*
 * Checks the tree of nodes: when a removed node stops and when it dies, what moves along to a new
 * parent, and how place, scale and turn lead to window coordinates. step() runs frames, in which
 * schedules and acts fire and removed nodes are freed. Weak pointers show whether a node still
 * lives without keeping it alive.
 */
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/test_stage.h"

namespace velor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Nodes = StageTest;

class Hooked : public Node {
public:
    explicit Hooked(std::function<void()> hook) : hook_(std::move(hook)) {}

private:
    void onRemoved() override { hook_(); }
    std::function<void()> hook_;
};

TEST_F(Nodes, ARemovedNodeStopsAtOnceButLivesUntilTheFrameEnds) {
    Node& window = scene().add({.tag = 0});
    const std::weak_ptr<Node> memory = window.weak_from_this();
    window.schedule(1, 0, [&](float) {
        window.removeFromParent();
        EXPECT_EQ(scene().child(0), nullptr);
        EXPECT_FALSE(memory.expired());
    });
    // Due in this very frame, as is the act below, so their silence shows that removal cuts off
    // both.
    window.scheduleOnce(2, 0, note("own schedule"));
    window.add({}).run(act::call(note("child's act")));

    step();

    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(memory.expired());
}

TEST_F(Nodes, RemovalHooksRunAtOnceParentsFirstAndMayRemoveOthers) {
    Node& panel = scene().add<Hooked>({}, [&] { events.push_back("panel"); });
    panel.add<Hooked>({}, [&] {
        events.push_back("first");
        // Removes the sibling whose turn is still to come, then the panel that is already going:
        // each hook must run once all the same.
        panel.removeChild(2);
        panel.removeFromParent();
    });
    panel.add<Hooked>({.tag = 2}, note("second"));

    panel.removeFromParent();
    panel.removeFromParent();

    EXPECT_THAT(events, ElementsAre("panel", "first", "second"));
}

TEST_F(Nodes, ClosingTheStageRunsTheHooks) {
    // The stage is a temporary that dies at the end of this statement, which is what runs the
    // hook.
    Stage(files, {1, 1}).scene().add({}).add<Hooked>({}, note("saved"));
    EXPECT_THAT(events, ElementsAre("saved"));
    EXPECT_EQ(&Stage::current(), &stage);
}

TEST_F(Nodes, AHeldNodeMovesToAnotherParentWithAllThatItHas) {
    const auto icon = share(scene().add<Sprite>({.scale = 0.5f}, "white.png"));
    const Watch<Sprite> watch = *icon;
    icon->add({.tag = 7});

    icon->removeFromParent();
    step();
    // The watch reads empty while the node is off the tree, though icon keeps it alive.
    EXPECT_FALSE(watch);
    scene().add({}).addChild(icon);

    EXPECT_EQ(watch.get(), icon.get());
    EXPECT_TRUE(icon->child(7)->isRunning());
    EXPECT_EQ(icon->boundingBox().size, Vec2(10, 10));
}

TEST_F(Nodes, AScreenWaitsUntilItIsAttached) {
    const auto screen = std::make_shared<Node>();
    screen->add({}).scheduleOnce(1, 0.5f, note("due"));
    step(100);
    scene().addChild(screen);
    // Half a second is 30 frames at 60 a second; the 100 frames before the attaching do not count.
    step(29);
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("due"));
}

TEST_F(Nodes, TagsFindTheFirstAddedWhateverTheDrawOrder) {
    Node& first = scene().add({.z = 9, .tag = 0});
    Node& second = scene().add({.z = 1, .tag = 0});
    Node& untagged = scene().add({.z = 1});

    EXPECT_THAT(scene().childrenInDrawOrder(), ElementsAre(&second, &untagged, &first));
    EXPECT_EQ(scene().child(0), &first);
    EXPECT_EQ(scene().child(kNoTag), nullptr);
    // At equal z the order of adding decides, not the moment when z was set.
    first.setZ(1);
    EXPECT_THAT(scene().childrenInDrawOrder(), ElementsAre(&first, &second, &untagged));
}

TEST_F(Nodes, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    auto& sprite = scene().add<Sprite>({.at = {100, 50}}, "white.png", Vec2{40, 20});
    EXPECT_EQ(sprite.toWindow({0, 0}), Vec2(80, 40));
    EXPECT_TRUE(sprite.boundingBox().contains({120, 60}));

    sprite.setScaleX(-1);
    EXPECT_EQ(sprite.toWindow({0, 0}), Vec2(120, 40));

    sprite.setScale(1);
    // Kept as given, 450 acts as 90: the point 10 above the centre ends 10 to its right, and the
    // 40 by 20 box becomes 20 by 40.
    sprite.setRotation(450);
    EXPECT_EQ(sprite.rotation(), 450);
    EXPECT_LT(glm::distance(sprite.toWindow({20, 20}), Vec2(110, 50)), 1e-3f);
    EXPECT_LT(glm::distance(sprite.boundingBox().size, Vec2(20, 40)), 1e-3f);

    sprite.setScale(0);
    EXPECT_FALSE(sprite.covers({100, 50}));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    auto& layer = scene().add<Layer>({.at = {10, 0}, .scale = 2.0f});
    // The layer is 200 by 100, so its centre stays at (110, 50). The corner ends at twice its
    // distance from there: 110 - 200 = -90 and 50 - 100 = -50.
    EXPECT_EQ(layer.toWindow({100, 50}), Vec2(110, 50));
    EXPECT_EQ(layer.toWindow({0, 0}), Vec2(-90, -50));
}

}  // namespace
}  // namespace velor
